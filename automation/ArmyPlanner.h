// Plans the exchange of the two armies from one scan, without reading again, and presses
// the plan until the first press the game does not take.
#pragma once

#include "automation/ArmyScanner.h"
#include "automation/ExchangeRun.h"

// The presses of one plan, in order. Each slot number crosses in at most one pair of the
// main phase (7 pairs) and, as a same-creature pair, in at most three more (7 × 3 pairs).
struct TArmyPresses {
    static constexpr int Most = 2 * 7 + 6 * 7;
    TClientPoint Point[Most];
    int Count = 0;
    // The first pair that moves stacks which look different, and so must change what the
    // screen shows: after press number ProofAfter (0-based; -1: no such pair) the probes of
    // its two slots must show the stacks moved.
    int ProofAfter = -1;
    TProof Proof;
};

TArmyPresses PlanArmies(const TArmyScan& scan);

// Appends a press on army slot `slot` of side `side` to the plan.
void PressSlot(TArmyPresses& presses, int side, int slot);
// Adds the four probes of army slot `slot` of side `side` to `proof`, with what they showed
// and what the presses must make them show.
void ProveSlot(TProof& proof, int side, int slot, const COLORREF before[4], const COLORREF made[4]);

// Makes the planned presses through `run`, which tells how many the game took and, when
// one was not, why; after the proof pair it looks whether the screen shows both slots as
// the pair must leave them, and goes no further when it does not. Any plan of army presses
// is made so.
void ExchangeArmies(TExchangeRun& run, const TArmyPresses& presses);
