// The equipment half of the exchange-screen model: the colours of the seventeen slot
// groups of each hero and the rules of the hand (the item on the cursor).
#pragma once

#include "practice/ExchangeModel.h"

// The colour at (x, y) when it is an equipment probe point; false for any other point.
bool EquipmentPixel(const TExchangeModel& model, int x, int y, COLORREF& colour);
// Applies a press on an equipment slot; false when (x, y) lies on no equipment slot.
bool EquipmentPress(TExchangeModel& model, int x, int y);
