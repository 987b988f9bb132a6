// Every client point of the exchange screen whose colour the program reads, taken from the
// model's own layout. The practice screen paints the model's exact colour at each of them
// over its picture, and the Windows tests and the benchmark read them back from the window.
#pragma once

#include <vector>

#include "practice/ExchangeModel.h"

// The ten signature points, then the four probes of each army slot, left slots 1 to 7 and
// right slots 1 to 7: the 66 points an F10 action reads.
std::vector<TPress> ArmyActionProbePoints();

// Those, then every equipment probe point of both heroes, groups 1 to 17.
std::vector<TPress> AllProbePoints();

// Whether screen point (x, y) is one of those points.
bool IsProbePoint(int x, int y);

// The colour a smoothed picture of the screen shows at point (x, y) where the model shows
// `colour`: at a probe point that colour, a lone pixel; elsewhere the colour's levels moved
// a little, differently from pixel to pixel, as the game's art is textured all over, so
// that no probe lies in an even area that a smoothing filter would keep.
COLORREF TexturedColour(int x, int y, COLORREF colour);
