// The wrapper's smoothing filters as a texture unit that works in 8-bit steps computes them,
// as measured on the wrapper's own pictures under Wine (Mesa's OpenGL, behind both of its
// renderers there): each bilinear sample's weights rounded to 1/256, its blend along x and
// then along y each rounded to a byte; the Catmull-Rom shader adds five such samples, its
// middle one placed between the texels to stand for two taps, and rounds the sum. At 2x the
// measured pictures lie within that rounding of this, where the exact arithmetic of
// FilteredPixel is up to 1.5 levels off.
#pragma once

#include <cmath>

#include "practice/FilterRenderer.h"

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

// One direction of the shader's sampling, from the filter's taps there (AxisTaps): the
// centre of the texel before the sampling point, the weights of the texels either side of
// the two middle ones and of the middle pair, and where one bilinear sample stands for that
// pair.
struct TShaderAxis {
    double First, Outer0, Middle, Outer3, MiddleAt;

    explicit TShaderAxis(const TAxisTaps& taps)
        : First(taps.First + 1.5), Outer0(taps.Weight[0]), Middle(taps.Weight[1] + taps.Weight[2]),
          Outer3(taps.Weight[3]), MiddleAt(First + taps.Weight[2] / Middle)
    {
    }
};

template <class GameColour>
double CatmullRom(const TScaledPlacement& picture, const TAxisTaps& tx, const TAxisTaps& ty, int shift,
                  GameColour& gameColour)
{
    TShaderAxis x(tx), y(ty);
    double top = x.Middle * y.Outer0, left = x.Outer0 * y.Middle, centre = x.Middle * y.Middle,
           right = x.Outer3 * y.Middle, bottom = x.Middle * y.Outer3;
    double sum = Sample(picture, x.MiddleAt, y.First - 1, shift, gameColour) * top +
                 Sample(picture, x.First - 1, y.MiddleAt, shift, gameColour) * left +
                 Sample(picture, x.MiddleAt, y.MiddleAt, shift, gameColour) * centre +
                 Sample(picture, x.First + 2, y.MiddleAt, shift, gameColour) * right +
                 Sample(picture, x.MiddleAt, y.First + 2, shift, gameColour) * bottom;
    return sum / (top + left + centre + right + bottom);
}

// One channel byte (by the shift of its byte in a colour) of the client pixel inside the
// picture whose taps are `tx` across and `ty` down.
template <class GameColour>
int ChannelByte(const TScaledPlacement& picture, TPictureFilter filter, const TAxisTaps& tx, const TAxisTaps& ty,
                int shift, GameColour& gameColour)
{
    // A bilinear sample at the sampling point: past the centre of texel First + 1 by the
    // weight of the texel after it.
    double v = filter == TPictureFilter::CatmullRom
                   ? CatmullRom(picture, tx, ty, shift, gameColour)
                   : Sample(picture, tx.First + 1.5 + tx.Weight[2], ty.First + 1.5 + ty.Weight[2], shift, gameColour);
    v = v < 0 ? 0 : v > 255 ? 255 : v;
    return static_cast<int>(v + 0.5);
}

}  // namespace EightBitSampler

// The client pixel (x, y) of a picture smoothed by `filter` (CatmullRom or Bilinear),
// sampled at the pixel's centre: black outside the picture.
template <class GameColour>
COLORREF EightBitFilteredPixel(const TScaledPlacement& picture, TPictureFilter filter, int x, int y, GameColour&& gameColour)
{
    if (!InPicture(picture, x, y))
        return 0x000000;
    TAxisTaps tx = AxisTaps(picture.X, x, filter), ty = AxisTaps(picture.Y, y, filter);
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= static_cast<COLORREF>(EightBitSampler::ChannelByte(picture, filter, tx, ty, shift, gameColour)) << shift;
    return out;
}
