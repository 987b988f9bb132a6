/*
 * Selects, per direction, the client pixels fed entirely by a span of game pixels, and works out
 * from the scale how wide that span must first be.
 */
#include "picture/FilterWindow.h"

#include <cmath>

TWindowAxis WindowAxis(const TScaledAxis& axis, TPictureFilter filter, int g, int half)
{
    TWindowAxis w;
    w.Low = g - half;
    w.Count = 2 * half + 1;
    // Searches two game pixels past each edge; the tap test below drops the client pixels that
    // reach outside.
    int first = ClientPixelsOf(axis, g - half - 2).First, last = ClientPixelsOf(axis, g + half + 2).Last;
    for (int d = first; d <= last; ++d) {
        TAxisTaps taps = AxisTaps(axis, d, filter);
        bool inside = true;
        for (int t = 0; t < 4; ++t)
            if (taps.Weight[t] != 0 && (taps.First + t < w.Low || taps.First + t >= w.Low + w.Count))
                inside = false;
        if (inside) {
            w.Clients.push_back(d);
            w.Taps.push_back(taps);
        }
    }
    return w;
}

int FirstHalf(const TScaledPlacement& placement, TPictureFilter filter)
{
    // The direction scaled least has the fewest client pixels per game pixel, so it decides for
    // both.
    double f = std::fmin(static_cast<double>(placement.X.Size) / placement.X.Game,
                         static_cast<double>(placement.Y.Size) / placement.Y.Game);
    if (f <= 1.0)
        return 0;
    // Per direction, a window of n game pixels is fed wholly by the client pixels sampling
    // its inner n - 3 (Catmull-Rom) or n - 1 (bilinear) pixels.
    double inner = filter == TPictureFilter::CatmullRom ? 3.0 : 1.0;
    // From (n - inner) * f >= n, with one to spare: Catmull-Rom at 1.5 gives 9 + 1 = 10, hence
    // half 5, a window of 11.
    double n = std::ceil(inner * f / (f - 1.0)) + 1;
    if (n > 2 * FilterReach + 1)
        return 0;
    int half = (static_cast<int>(n) + 1) / 2;
    return half < 2 ? 2 : half;
}
