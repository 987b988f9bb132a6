// Reading a game pixel back through a smoothing filter whose arithmetic is known: the game
// pixels around it are solved for from the client pixels they feed, rounded to the game's
// 5-6-5 levels and filtered again; the pixel is known only when its solved value lies clearly
// at a level, that picture shows what the client area shows, within rounding, and with the
// pixel at either level beside it, it does not.
#pragma once

#include "picture/PictureFilter.h"
#include "picture/Screen.h"

// How far, in levels of the 0 .. 255 scale, a client pixel may lie from the filter's exact
// value over the game's widened levels. A renderer's texture unit rounds as it samples: its
// weights, and with Mesa (behind both of the wrapper's renderers under Wine) each sample's
// two blends to 8 bits, which alone puts a bilinear pixel up to 1 level off (measured: 1.0).
// The Catmull-Rom filter adds five such samples, partly with negative weights, and rounds the
// result (measured: up to 1.56 off).
double FilterTolerance(TPictureFilter filter);
// How far a client pixel lies off the filter's exact value on average, for judging how
// surely a solved level is the game's: rounding alone spreads it by 0.3.
constexpr double FilterSpread = 0.4;

// The game pixels farthest from game pixel (x, y), in each direction, that a read of it
// through a filter may take in: its client pixels lie within the announced area around it.
constexpr int FilterReach = 10;

// The colour of game pixel (gx, gy) of the picture `window` shows under `placement` through
// `filter` (CatmullRom or Bilinear), widened from its 5-6-5 levels; CLR_UNKNOWN when the
// client pixels do not settle it.
COLORREF ReadThroughFilter(TScreen& window, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy);
