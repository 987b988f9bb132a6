// The wrapper's smoothing filters as a texture unit that works in 8-bit steps computes them,
// as measured on the wrapper's own pictures under Wine (Mesa's OpenGL, behind both of its
// renderers there): each bilinear sample's weights rounded to 1/256, its blend along x and
// then along y each rounded to a byte; the Catmull-Rom shader adds five such samples, its
// middle one placed between the texels to stand for two taps, and rounds the sum. At 2x the
// measured pictures lie within that rounding of this, where the exact arithmetic of
// FilteredPixel is up to 1.5 levels off.
#pragma once

#include <cmath>

#include "automation/PictureFilter.h"

namespace EightBitSampler {

// The texture as the renderer holds it: each game level widened to a byte, black beyond
// the game's pixels.
template <class GameColour>
int Texel(const TScaledPlacement& picture, int gx, int gy, int shift, GameColour& gameColour)
{
    if (gx < 0 || gy < 0 || gx >= picture.X.Game || gy >= picture.Y.Game)
        return 0;
    return WidenedLevel(LevelOf(gameColour(gx, gy), shift), ChannelBits(shift));
}

// One bilinear sample at (u, v) in texels (their centres at whole numbers and a half).
template <class GameColour>
double Sample(const TScaledPlacement& picture, double u, double v, int shift, GameColour& gameColour)
{
    double x = u - 0.5, y = v - 0.5;
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    double ax = std::floor((x - ix) * 256 + 0.5) / 256, ay = std::floor((y - iy) * 256 + 0.5) / 256;
    auto along = [&](int row) {
        double a = Texel(picture, ix, row, shift, gameColour), b = Texel(picture, ix + 1, row, shift, gameColour);
        return std::floor(a + ax * (b - a) + 0.5);
    };
    double top = along(iy), bottom = along(iy + 1);
    return std::floor(top + ay * (bottom - top) + 0.5);
}

template <class GameColour>
double CatmullRom(const TScaledPlacement& picture, double sx, double sy, int shift, GameColour& gameColour)
{
    double s[2] = {sx, sy}, first[2], w0[2], w12[2], w3[2], middle[2];
    for (int a = 0; a < 2; ++a) {
        first[a] = std::floor(s[a] - 0.5) + 0.5;
        double f = s[a] - first[a];
        w0[a] = f * (-0.5 + f * (1.0 - 0.5 * f));
        double w1 = 1.0 + f * f * (-2.5 + 1.5 * f);
        double w2 = f * (0.5 + f * (2.0 - 1.5 * f));
        w3[a] = f * f * (-0.5 + 0.5 * f);
        w12[a] = w1 + w2;
        middle[a] = first[a] + w2 / w12[a];
    }
    double top = w12[0] * w0[1], left = w0[0] * w12[1], centre = w12[0] * w12[1], right = w3[0] * w12[1],
           bottom = w12[0] * w3[1];
    double sum = Sample(picture, middle[0], first[1] - 1, shift, gameColour) * top +
                 Sample(picture, first[0] - 1, middle[1], shift, gameColour) * left +
                 Sample(picture, middle[0], middle[1], shift, gameColour) * centre +
                 Sample(picture, first[0] + 2, middle[1], shift, gameColour) * right +
                 Sample(picture, middle[0], first[1] + 2, shift, gameColour) * bottom;
    return sum / (top + left + centre + right + bottom);
}

}  // namespace EightBitSampler

// The client pixel (x, y) of a picture smoothed by `filter` (CatmullRom or Bilinear),
// sampled at the pixel's centre: black outside the picture.
template <class GameColour>
COLORREF EightBitFilteredPixel(const TScaledPlacement& picture, TPictureFilter filter, int x, int y, GameColour&& gameColour)
{
    if (GamePixelAt(picture.X, x) < 0 || GamePixelAt(picture.Y, y) < 0 || GamePixelAt(picture.X, x) >= picture.X.Game ||
        GamePixelAt(picture.Y, y) >= picture.Y.Game)
        return 0x000000;
    double sx = (x - picture.X.Start + 0.5) * picture.X.Game / picture.X.Size;
    double sy = (y - picture.Y.Start + 0.5) * picture.Y.Game / picture.Y.Size;
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double v = filter == TPictureFilter::CatmullRom ? EightBitSampler::CatmullRom(picture, sx, sy, shift, gameColour)
                                                        : EightBitSampler::Sample(picture, sx, sy, shift, gameColour);
        v = v < 0 ? 0 : v > 255 ? 255 : v;
        out |= static_cast<COLORREF>(v + 0.5) << shift;
    }
    return out;
}
