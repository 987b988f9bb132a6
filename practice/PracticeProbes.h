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

// The probe point whose 3 x 3 patch holds screen point (x, y), where a smoothed picture
// shows the probe's colour over the patch, as art whose colour fills an area does (a lone
// probe pixel blends with its neighbours and reads as unknown); false when there is none.
// The patches of the probe points do not overlap.
bool ProbePatchAt(int x, int y, TPress& probe);
