#include "picture/PictureFilter.h"

#include <cmath>

TAxisTaps AxisTaps(const TScaledAxis& axis, int d, TPictureFilter filter)
{
    // The sampling point in game pixels, and its place after the centre of the texel before it.
    double s = (d - axis.Start + 0.5) * axis.Game / axis.Size;
    double before = std::floor(s - 0.5);
    double f = s - 0.5 - before;
    TAxisTaps taps;
    taps.First = static_cast<int>(before) - 1;
    if (filter == TPictureFilter::CatmullRom) {
        taps.Weight[0] = f * (-0.5 + f * (1.0 - 0.5 * f));
        taps.Weight[1] = 1.0 + f * f * (-2.5 + 1.5 * f);
        taps.Weight[2] = f * (0.5 + f * (2.0 - 1.5 * f));
        taps.Weight[3] = f * f * (-0.5 + 0.5 * f);
    } else {
        taps.Weight[1] = 1.0 - f;
        taps.Weight[2] = f;
    }
    return taps;
}

TKernel KernelOf(const TAxisTaps& tx, const TAxisTaps& ty)
{
    TKernel k;
    k.X = tx.First;
    k.Y = ty.First;
    double total = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // The shader's five taps cover the middle 2 x 2 and one pair on each side; the
            // kernel's corners are left out and the rest weighted up to make 1 again.
            bool corner = (i == 0 || i == 3) && (j == 0 || j == 3);
            k.Weight[j][i] = corner ? 0.0 : tx.Weight[i] * ty.Weight[j];
            total += k.Weight[j][i];
        }
    for (auto& row : k.Weight)
        for (double& w : row)
            w /= total;
    return k;
}

int ChannelBits(int shift)
{
    return shift == 8 ? 6 : 5;
}

double LevelValue(int level, int bits)
{
    return level * 255.0 / ((1 << bits) - 1);
}

int WidenedLevel(int level, int bits)
{
    return ((level << (8 - bits)) | (level >> (2 * bits - 8))) & 0xFF;
}

COLORREF ColourOfLevels(const int levels[3])
{
    COLORREF out = 0;
    for (int ch = 0; ch < 3; ++ch)
        out |= static_cast<COLORREF>(WidenedLevel(levels[ch], ChannelBits(8 * ch))) << (8 * ch);
    return out;
}

bool ShowsWidenedLevels(COLORREF colour)
{
    if (Unreadable(colour))
        return false;
    for (int shift = 0; shift <= 16; shift += 8) {
        int bits = ChannelBits(shift);
        int byte = static_cast<int>((colour >> shift) & 0xFF);
        int level = byte >> (8 - bits);
        if (byte != WidenedLevel(level, bits) && byte != level << (8 - bits) &&
            byte != static_cast<int>(std::floor(LevelValue(level, bits) + 0.5)))
            return false;
    }
    return true;
}
