// Plans gathering the giving hero's whole army on the taking hero, from one scan and without
// reading again: each stack merges onto a stack of its creature there, else takes a free slot,
// the one of its own number where it can; the giving hero keeps one stack, as the game
// demands.
#pragma once

#include "automation/ArmyPlanner.h"

struct TArmyGather {
    // A pair of presses per stack that goes, giving slot then taking slot; the proof pair is
    // the first, whose giving slot must then show empty and, when the stack moved into a free
    // slot, whose taking slot must show the stack. Made by ExchangeArmies.
    TArmyPresses Presses;
    // Stacks that go into a free slot, and onto a stack of the same creature.
    int Moved = 0;
    int Merged = 0;
    // Stacks that stay: the one the giving hero keeps (0 or 1), and those with nowhere to go
    // (no free slot, no stack of their creature).
    int LeftBehind = 0;
    int NoRoom = 0;
    // Where each giving slot's stack goes: 0 stays (or empty), else the taking slot.
    int To[8] = {};
};

// Every stack of the giving hero (the other side than `taker`, LeftSide or RightSide), taken
// in two rounds by slot number:
// 1. a stack whose creature the taking hero holds merges onto it (the lowest such slot);
//    else, when the taking hero's slot of its own number is free, it moves there;
// 2. each stack left over merges likewise, else moves into the lowest free slot, else stays.
// A creature's stack that went in first counts for the ones after it. When every stack found
// a place, the one in the giving hero's highest slot stays instead (LeftBehind), and the others go
// as they would without it; when some found none, those stay (NoRoom), and the giving hero
// keeps them.
TArmyGather PlanGather(const TArmyScan& scan, int taker);
