// The window of game pixels a read through a smoothing filter solves around the pixel read:
// which client pixels feed it wholly, each as weights on its game pixels, and how wide the
// first window worth solving is at a factor.
#pragma once

#include <vector>

#include "picture/PictureFilter.h"

// The game pixels farthest from game pixel (x, y), in each direction, that a read of it
// through a filter may take in: its client pixels lie within the announced area around it.
constexpr int FilterReach = 10;

// One direction of a window of game pixels Low .. Low + Count - 1 around the pixel read,
// and the client pixels whose taps all fall inside it.
struct TWindowAxis {
    int Low = 0;
    int Count = 0;
    std::vector<int> Clients;
    std::vector<TAxisTaps> Taps;
};

// The direction `axis` of the window of game pixels g - half .. g + half through `filter`.
TWindowAxis WindowAxis(const TScaledAxis& axis, TPictureFilter filter, int g, int half);

// One client pixel of the window: its kernel as weights on the window's game pixels
// (index row * count + column) and what the client shows there.
struct TSample {
    int Index[16];
    double Weight[16];
    int Taps = 0;
    int Channel[3];
};

// The smallest window worth solving at a factor, as its half: enough client pixels for its
// game pixels. 0 where that is wider than the widest (FilterReach): through the Catmull-Rom
// filter below a factor of about 1.18, through the bilinear one below 1.05, and at 1 or
// less, where there are no more client pixels than game pixels. (The widest window settles
// about half the probes through Catmull-Rom even at 1.1, at some 5 ms a probe: not worth it
// where players' setups do not go.)
int FirstHalf(const TScaledPlacement& placement, TPictureFilter filter);
