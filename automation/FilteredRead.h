// Reading a game pixel back through a smoothing filter whose arithmetic is known: the game
// pixels around it are solved for from the client pixels they feed, rounded to the game's
// 5-6-5 levels and filtered again; the pixel is known only when that picture shows what the
// client area shows, within rounding, and no other colour of the game would fit there.
#pragma once

#include "automation/PictureFilter.h"
#include "automation/Screen.h"

// How far, in levels of the 0 .. 255 scale, a client pixel may lie from the filter's exact
// value: half a level for the rounding of the result, half for the texel's rounding of a
// game level to 8 bits, and a quarter for the renderer's own arithmetic.
constexpr double FilterTolerance = 1.25;
// How far a client pixel lies off the filter's exact value on average, for judging how
// surely a solved level is the game's: rounding alone spreads it by 0.3.
constexpr double FilterSpread = 0.4;

// The game pixels farthest from game pixel (x, y), in each direction, that a read of it
// through a filter may take in: its client pixels lie within the announced area around it.
constexpr int FilterReach = 8;

// The colour of game pixel (gx, gy) of the picture `window` shows under `placement` through
// `filter` (CatmullRom or Bilinear), widened from its 5-6-5 levels; CLR_UNKNOWN when the
// client pixels do not settle it.
COLORREF ReadThroughFilter(TScreen& window, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy);
