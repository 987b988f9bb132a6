// The least-squares systems of a window of game pixels read through a smoothing filter: the
// equations its client pixels give, factored once per set of client pixels left out, solved
// for a channel, and solved again for the pixels not yet settled at a level. Each thread
// keeps the systems it factored last, by the window's shape, since windows that sit alike on
// their game pixels share one. Which levels these solutions mean is picture/FilteredRead's
// business.
#pragma once

#include <memory>
#include <vector>

#include "picture/BandedCholesky.h"
#include "picture/FilterWindow.h"
#include "picture/Screen.h"

// The equations of one window of game pixels: its client pixels, each as weights on the
// window's game pixels (index row * X.Count + column) and what the client shows there.
struct TWindowEquations {
    TPictureFilter Filter = TPictureFilter::CatmullRom;
    TWindowAxis X, Y;
    int Unknowns = 0;
    // The pixel read: its index in the window's order.
    int ReadIndex = 0;
    std::vector<TSample> Samples;
};

// The equations of the window of game pixels gx - half .. gx + half across and gy - half ..
// gy + half down, read from `screen` showing the game under `placement` through `filter`;
// false when a client pixel there cannot be read.
bool ReadWindowEquations(TScreen& screen, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy,
                         int half, TWindowEquations& into);

// Per client pixel of a window (in the order of its samples): whether it is left out of the
// equations of the channel being solved.
using TLeftOut = std::vector<char>;

// Whether any client pixel is left out.
bool LeavesOutAny(const TLeftOut& leftOut);

// A window's factored system, and the spreads of its solved values near the pixel read.
struct TFactored {
    TCholesky Factor;
    // Per game pixel of the window: the variance of its solved value for client pixels that
    // each lie off by 1 at random; huge for those too far from the pixel read to settle.
    std::vector<double> Variance;
};

// Per game pixel of a window: the value it is known to hold in the channel being solved
// (picture/EndProofs), or below 0 where it is free.
using TPins = std::vector<double>;

// The system of the client pixels not left out, and of the pixels pinned, factored, with the
// spreads; nullptr when the factoring fails. Systems with no client pixel left out and no
// pixel pinned are kept by the window's shape.
std::shared_ptr<const TFactored> FactorWindow(const TWindowEquations& window, const TLeftOut& leftOut,
                                              const TPins& pins);

// Channel `ch` (0 red, 1 green, 2 blue) of the window's game pixels solved from the client
// pixels not left out and the pixels pinned, through their factored system.
std::vector<double> SolveWindow(const TFactored& system, const TWindowEquations& window, const TLeftOut& leftOut,
                                const TPins& pins, int ch);

// The factored system of a window's unsettled game pixels in one channel, and the spread of
// the pixel read's solved value when it is one of them.
struct TRefit {
    std::vector<int> Slot;  // per game pixel of the window, its place in the system or -1
    int Count = 0;
    bool Solvable = false;
    TCholesky Factor;
    double ReadSpread = 0;
};

// The system of channel `ch`'s game pixels that are not settled (settled[i * 3 + ch]), the
// settled ones at their levels. It depends only on which pixels are settled: the levels
// tried for one pixel share it.
std::shared_ptr<const TRefit> PrepareRefit(const TWindowEquations& window, const TLeftOut& leftOut,
                                           const std::vector<bool>& settled, int ch);

// The unsettled game pixels of channel `ch` solved again with the settled ones at their
// levels in `windowValues` (pixel i's channel ch at i * 3 + ch), written back there.
void Refit(const TRefit& refit, const TWindowEquations& window, const TLeftOut& leftOut, int ch,
           std::vector<double>& windowValues);

// The filter's value at client pixel `s` over `values`, the window's pixel i's value at
// values[i * stride + offset].
double Filtered(const TSample& s, const std::vector<double>& values, int offset, int stride);
