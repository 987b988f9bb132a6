// Reading a game pixel back through a smoothing filter whose arithmetic is known: the game
// pixels around it are solved for from the client pixels they feed, rounded to the game's
// 5-6-5 levels and filtered again; the pixel is known only when its solved value lies clearly
// at a level, that picture shows what the client area shows, within rounding, and with the
// pixel at either level beside it, it does not.
#pragma once

#include "picture/FilterWindow.h"
#include "picture/LevelEvidence.h"
#include "picture/PictureFilter.h"
#include "picture/Screen.h"

// The colour of game pixel (gx, gy) of the picture `window` shows under `placement` through
// `filter` (CatmullRom or Bilinear), widened from its 5-6-5 levels; CLR_UNKNOWN when the
// client pixels do not settle it.
COLORREF ReadThroughFilter(TScreen& window, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy);
