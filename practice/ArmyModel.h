// The army half of the exchange-screen model: the colours of the fourteen army slots and
// the game's rules for pressing them.
#pragma once

#include "practice/ExchangeModel.h"

// What probes A, B, C, D show at an empty army slot, by slot number 1..7 (row 0 unused);
// the left and the right slot of one number look the same.
extern const COLORREF ArmyEmptyColours[8][4];

// The area of army slot `slot` (1..7) of side `side` (LeftSide or RightSide): 34 by 51
// pixels around the slot's press point. The fourteen areas do not overlap.
TRect ArmySlotRect(int side, int slot);
// Probe `probe` (0 to 3 for A, B, C, D) of army slot `slot` of side `side`.
TPress ArmyProbePoint(int side, int slot, int probe);
// The side and slot whose area holds (x, y); false when none does.
bool ArmySlotAt(int x, int y, int& side, int& slot);

// The colour at (x, y) when it lies in an army slot's area; false for any other point.
// Inside an area, the four probe points show the slot's colours (the creature's, or the
// empty backdrop); the rest of the area shows probe A's colour, framed in yellow
// (0x00FFFF) while the slot's stack is selected. A window can draw the army half by
// asking this for every point of every ArmySlotRect.
bool ArmyPixel(const TExchangeModel& model, int x, int y, COLORREF& colour);
// Applies a press on an army slot; false when (x, y) lies on no army slot.
bool ArmyPress(TExchangeModel& model, int x, int y);
// The four colours (probes A, B, C, D) a creature (1 and up) shows in any slot. Colour A
// is a different colour of the game (SameColour) for any two creatures below 0x8000 and
// never the same as an empty slot's A.
void CreatureColours(int creature, COLORREF colours[4]);
