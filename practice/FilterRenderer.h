// The picture a wrapper's smoothing filter makes of the game's, rendered as its shaders
// compute it: what the practice screen shows when smoothed, and what the tests read through
// the filter. Varnhold itself only reads such pictures (picture/FilteredRead.h).
#pragma once

#include "picture/PictureFilter.h"

// The kernel of client pixel (x, y) of `placement` through `filter`.
inline TKernel KernelAt(const TScaledPlacement& placement, TPictureFilter filter, int x, int y)
{
    return KernelOf(AxisTaps(placement.X, x, filter), AxisTaps(placement.Y, y, filter));
}

// The kernel's sums at client pixel (x, y) over the game's colours (`gameColour(gx, gy)`,
// of which only the 5-6-5 bits count), each level first stored as an 8-bit texel (widened),
// before the renderer limits and rounds them: zero outside the picture, as the texture is
// black beyond the game's pixels.
template <class GameColour>
void FilteredSums(const TScaledPlacement& picture, TPictureFilter filter, int x, int y, GameColour&& gameColour,
                  double sum[3])
{
    sum[0] = sum[1] = sum[2] = 0;
    if (!InPicture(picture, x, y))
        return;
    TKernel k = KernelAt(picture, filter, x, y);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            int gx = k.X + i, gy = k.Y + j;
            if (k.Weight[j][i] == 0 || gx < 0 || gy < 0 || gx >= picture.X.Game || gy >= picture.Y.Game)
                continue;
            COLORREF c = gameColour(gx, gy);
            for (int ch = 0; ch < 3; ++ch) {
                double texel = WidenedLevel(LevelOf(c, 8 * ch), ChannelBits(8 * ch));
                sum[ch] += k.Weight[j][i] * texel;
            }
        }
}

// The client pixel (x, y) as the wrapper shows it: the kernel's sums limited to 0 .. 255
// and rounded.
template <class GameColour>
COLORREF FilteredPixel(const TScaledPlacement& picture, TPictureFilter filter, int x, int y, GameColour&& gameColour)
{
    double sum[3];
    FilteredSums(picture, filter, x, y, gameColour, sum);
    COLORREF out = 0;
    for (int ch = 0; ch < 3; ++ch) {
        double v = sum[ch] < 0 ? 0 : sum[ch] > 255 ? 255 : sum[ch];
        out |= static_cast<COLORREF>(v + 0.5) << (8 * ch);
    }
    return out;
}
