// Draws the exchange-screen model into an 800 x 600 device context the way a player would
// want to see it, then paints the model's colour at every probe point over it, as the
// colour mode shows it.
#pragma once

#include <windows.h>

#include "practice/ExchangeModel.h"
#include "practice/ScreenOptions.h"

// Draws the whole screen; the model's state, its read counter included, stays as it was.
// `textured`: the art around each probe is textured (TexturedColour), so that the probe is
// a lone pixel, as the game's art shows it on a smoothed picture. The footer names each
// action's key in `keys`.
void DrawExchangeScreen(HDC dc, TExchangeModel& model, TColourMode colours = TColourMode::Exact,
                        bool textured = false, const TKeyBindings& keys = DefaultBindings());

// Where the picture of each part lies, for redrawing only what a press changed: an army
// slot (side 1 left, 2 right; slot 1..7) with its frame and count, an equipment group's
// slot, the item in hand, the line with the press and fault counts.
RECT ArmySlotArea(int side, int slot);
RECT GroupArea(int side, int group);
RECT HandArea();
RECT StatusArea();
