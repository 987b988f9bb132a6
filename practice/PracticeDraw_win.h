// Draws the exchange-screen model into an 800 x 600 device context the way a player would
// want to see it, then paints the model's exact colour at every probe point over it.
#pragma once

#include <windows.h>

#include "practice/ExchangeModel.h"

// Draws the whole screen; the model's state, its read counter included, stays as it was.
void DrawExchangeScreen(HDC dc, TExchangeModel& model);
