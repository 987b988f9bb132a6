/*
 * Finds the level nearest a solved value and measures, in steps between levels, how far off its
 * distance and uncertainty put it, beside the per-filter limits for client pixels; SettlesAt and
 * LiesNear hold that one measure to different limits, so whatever settles also lies near.
 */
#include "picture/LevelEvidence.h"

#include <cmath>

double FilterTolerance(TPictureFilter filter)
{
    return filter == TPictureFilter::Bilinear ? 1.25 : 1.75;
}

double NeighbourTolerance(TPictureFilter filter, TLevelEvidence evidence)
{
    double worst = filter == TPictureFilter::Bilinear ? 1.75 : 1.9;
    return evidence == TLevelEvidence::Unsettled ? worst + 0.5 : worst;
}

double RefitContrastAllowance(TPictureFilter filter)
{
    return filter == TPictureFilter::CatmullRom ? 2.0 : 0.0;
}

int NearestLevel(double value, int bits)
{
    int top = (1 << bits) - 1;
    int level = static_cast<int>(std::floor(value * top / 255.0 + 0.5));
    // A solved value can fall outside 0 .. 255, so the level is clamped; StepsOff still counts the
    // overshoot.
    return level < 0 ? 0 : level > top ? top : level;
}

namespace {

// How far a solved value lies outside the values its nearest level may be held as, plus
// three times its spread (FilterSpread), in steps between levels.
double StepsOff(double value, double spread, int bits, int& level)
{
    int top = (1 << bits) - 1;
    level = NearestLevel(value, bits);
    double exact = LevelValue(level, bits), stored = WidenedLevel(level, bits);
    double low = std::fmin(exact, stored), high = std::fmax(exact, stored);
    double off = value < low ? low - value : value > high ? value - high : 0.0;
    // With 5 bits, value 130 and spread 1, level 16 spans 131.61 to 132: (1.61 + 1.2) / 8.23 is
    // 0.34, which settles; spread 3 gives 0.63, only near.
    return (off + 3 * FilterSpread * spread) / (255.0 / top);
}

}  // namespace

bool SettlesAt(double value, double spread, int bits, int& level)
{
    return StepsOff(value, spread, bits, level) < 0.5;
}

bool LiesNear(double value, double spread, int bits, int& level)
{
    return StepsOff(value, spread, bits, level) < 1.0;
}
