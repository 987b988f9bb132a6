// The army half of the exchange-screen model: the colours of the fourteen army slots and
// the game's rules for pressing them.
#pragma once

#include "practice/ExchangeModel.h"

// The colour at (x, y) when it is an army probe point; false for any other point.
bool ArmyPixel(const TExchangeModel& model, int x, int y, COLORREF& colour);
// Applies a press on an army slot; false when (x, y) lies on no army slot.
bool ArmyPress(TExchangeModel& model, int x, int y);
// The four colours (probes A, B, C, D) a creature shows in any slot.
void CreatureColours(int creature, COLORREF colours[4]);
