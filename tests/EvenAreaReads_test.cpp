// A picture smoothed by a filter whose arithmetic Varnhold does not know is read only where
// it is even around a probe: over one-level steps at every level of each channel, blended at
// several factors and phases, no probe reads as another colour, and even areas read in every
// way a screen widens the game's levels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "picture/ScaledScreen.h"
#include "practice/FilterRenderer.h"
#include "practice/ScreenOptions.h"

namespace {

// How the game's levels reach the bytes a smoothing filter blends: as the screen shows them
// in each colour mode, or as a texture unit takes a 16-bit texel, as its fraction of the
// range, filtered in floating point and rounded only at the end.
enum class TTexels { Exact, Shift, True, Fraction };

const char* NameOf(TTexels texels)
{
    switch (texels) {
    case TTexels::Exact: return "exact";
    case TTexels::Shift: return "shift";
    case TTexels::True: return "true colour";
    case TTexels::Fraction: return "fraction";
    }
    return "?";
}

COLORREF GameColour(const int levels[3])
{
    return ColourOfLevels(levels) & GameColourBits;
}

// Channel `ch` of game colour `colour` at game point (gx, gy) as the filter takes it in.
double TexelValue(COLORREF colour, TTexels texels, int gx, int gy, int ch)
{
    int shift = 8 * ch;
    if (texels == TTexels::Fraction)
        return LevelValue(LevelOf(colour, shift), ChannelBits(shift));
    int levels[3] = {LevelOf(colour, 0), LevelOf(colour, 8), LevelOf(colour, 16)};
    TColourMode mode = texels == TTexels::Exact   ? TColourMode::Exact
                       : texels == TTexels::Shift ? TColourMode::Shift
                                                  : TColourMode::True;
    // The screen's colour modes take the game's colours as listed: widened by repeating.
    return (ShownColour(ColourOfLevels(levels), mode, gx, gy) >> shift) & 0xFF;
}

// The smoothing filters standing in for one Varnhold does not know: the wrapper's two, and a
// cubic B-spline, which blurs more than either (no tap of it is ever more than 2/3).
enum class TSmoothing { Bilinear, CatmullRom, BSpline };

const char* NameOf(TSmoothing smoothing)
{
    return smoothing == TSmoothing::Bilinear ? "bilinear" : smoothing == TSmoothing::CatmullRom ? "Catmull-Rom" : "B-spline";
}

TAxisTaps BSplineTaps(const TScaledAxis& axis, int d)
{
    double s = (d - axis.Start + 0.5) * axis.Game / axis.Size;
    double before = std::floor(s - 0.5);
    double f = s - 0.5 - before;
    TAxisTaps taps;
    taps.First = static_cast<int>(before) - 1;
    taps.Weight[0] = (1 - f) * (1 - f) * (1 - f) / 6;
    taps.Weight[1] = (3 * f * f * f - 6 * f * f + 4) / 6;
    taps.Weight[2] = (-3 * f * f * f + 3 * f * f + 3 * f + 1) / 6;
    taps.Weight[3] = f * f * f / 6;
    return taps;
}

// A picture of game colours smoothed by one of those filters, computed exactly and rounded.
class TSmoothedSteps : public TScreen {
public:
    TSmoothedSteps(std::function<COLORREF(int, int)> game, TScaledPlacement placement, TSmoothing smoothing,
                   TTexels texels)
        : Game(std::move(game)), Placement(placement), Smoothing(smoothing), Texels(texels)
    {
    }
    COLORREF PixelAt(int x, int y) override
    {
        std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
        auto known = Rendered.find(key);
        return known != Rendered.end() ? known->second : Rendered[key] = Render(x, y);
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

private:
    std::function<COLORREF(int, int)> Game;
    TScaledPlacement Placement;
    TSmoothing Smoothing;
    TTexels Texels;
    std::unordered_map<std::uint64_t, COLORREF> Rendered;

    COLORREF Render(int x, int y)
    {
        if (!InPicture(Placement, x, y))
            return 0;
        TKernel k;
        if (Smoothing == TSmoothing::BSpline) {
            TAxisTaps tx = BSplineTaps(Placement.X, x), ty = BSplineTaps(Placement.Y, y);
            k.X = tx.First;
            k.Y = ty.First;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i)
                    k.Weight[j][i] = tx.Weight[i] * ty.Weight[j];
        } else {
            k = KernelAt(Placement, Smoothing == TSmoothing::Bilinear ? TPictureFilter::Bilinear : TPictureFilter::CatmullRom,
                         x, y);
        }
        double sum[3] = {};
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                if (k.Weight[j][i] == 0)
                    continue;
                int gx = k.X + i, gy = k.Y + j;
                COLORREF c = Game(gx, gy);
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += k.Weight[j][i] * TexelValue(c, Texels, gx, gy, ch);
            }
        COLORREF out = 0;
        for (int ch = 0; ch < 3; ++ch) {
            double v = sum[ch] < 0 ? 0 : sum[ch] > 255 ? 255 : sum[ch];
            out |= static_cast<COLORREF>(std::floor(v + 0.5)) << (8 * ch);
        }
        return out;
    }
};

// Factors 1.25, 1.28, 1.5, 2, 2.4 and 3 fitted, and 1.71 x 1.28 stretched; the phase of a
// game pixel among the client pixels changes from one probe point to the next.
std::vector<TScaledPlacement> Placements()
{
    std::vector<TScaledPlacement> out;
    for (int width : {1000, 1024, 1200, 1600, 1920, 2400})
        out.push_back(FittedPlacement(width, width * 3 / 4, TPixelMapping::Centre));
    out.push_back(StretchedPlacement(1366, 768, TPixelMapping::Centre));
    return out;
}

const TGamePoint ProbePoints[] = {{200, 150}, {201, 153}, {202, 151}, {203, 152}, {204, 154}};

// The points read around a step: the step's own, those beside it, and along both directions
// out to where the picture is even around the point.
const TGamePoint Around[] = {{0, 0},  {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {-2, 0}, {-3, 0}, {1, 0},
                             {2, 0}, {3, 0},   {0, -1}, {0, -2}, {0, -3}, {0, 1}, {0, 2}, {0, 3}};

// The other two channels of a step: dark, middle and bright levels in turn.
void OtherLevels(int levels[3], int ch, int turn)
{
    for (int other = 0; other < 3; ++other)
        if (other != ch) {
            int top = (1 << ChannelBits(8 * other)) - 1;
            int pick = (turn + other) % 3;
            levels[other] = pick == 0 ? 1 : pick == 1 ? top / 2 : top - 1;
        }
}

struct WideningCase {
    COLORREF Colour;
    bool Widened;
    const char* Why;
};

void PrintTo(const WideningCase& c, std::ostream* os)
{
    *os << std::hex << "0x" << c.Colour << ": " << c.Why;
}

class Widenings : public ::testing::TestWithParam<WideningCase> {};

TEST_P(Widenings, AreTheLevelsRepeatedShiftedOrTheNearestByte)
{
    EXPECT_EQ(ShowsWidenedLevels(GetParam().Colour), GetParam().Widened);
}

INSTANTIATE_TEST_SUITE_P(Colours, Widenings, ::testing::Values(
    WideningCase{0x000000, true, "black"},
    WideningCase{0xFFFFFF, true, "white, repeated"},
    WideningCase{0xF8FCF8, true, "white, shifted"},
    WideningCase{0x213042, true, "a colour of the signature, repeated"},
    WideningCase{0x000019, true, "red level 3 as the nearest byte (24.7)"},
    WideningCase{0x00001A, false, "red 26: no widening of level 3"},
    WideningCase{0x002D00, true, "green level 11 as the nearest byte (44.5)"},
    WideningCase{0x002E00, false, "green 46: no widening of level 11"},
    WideningCase{0x0000E7, true, "red level 28, repeated"},
    WideningCase{0x0000E8, true, "red level 29, shifted, a byte from level 28's"},
    WideningCase{0x0000E9, false, "red 233: no widening of level 29"},
    WideningCase{0x210000, true, "blue level 4, repeated (33)"},
    WideningCase{0x1F0000, false, "blue 31: no widening of level 3"},
    WideningCase{CLR_UNKNOWN, false, "unknown"},
    WideningCase{CLR_INVALID, false, "unreadable"}));

// Every step of one level in each channel, up and down, as a lone game pixel among its
// neighbours and as the edge between two areas: the pixels at and around the step read as
// their own colour or as unknown, never as the colour across the step.
TEST(EvenAreaReads, OneLevelStepsNeverReadAsAnotherColour)
{
    std::vector<TScaledPlacement> placements = Placements();
    long reads = 0, known = 0;
    for (TSmoothing filter : {TSmoothing::Bilinear, TSmoothing::CatmullRom, TSmoothing::BSpline})
        for (TTexels texels : {TTexels::Exact, TTexels::Shift, TTexels::Fraction, TTexels::True})
            for (int ch = 0; ch < 3; ++ch) {
                int top = (1 << ChannelBits(8 * ch)) - 1;
                for (int level = 0; level < top; ++level)
                    for (bool up : {true, false})
                        for (bool lone : {true, false}) {
                            int around[3], step[3];
                            OtherLevels(around, ch, level);
                            OtherLevels(step, ch, level);
                            around[ch] = up ? level : level + 1;
                            step[ch] = up ? level + 1 : level;
                            COLORREF aroundColour = GameColour(around), stepColour = GameColour(step);
                            for (std::size_t p = 0; p < placements.size(); ++p) {
                                TGamePoint at = ProbePoints[(level + p) % 5];
                                auto game = [=](int gx, int gy) {
                                    bool inStep = lone ? gx == at.X && gy == at.Y : gx >= at.X;
                                    return inStep ? stepColour : aroundColour;
                                };
                                TSmoothedSteps window(game, placements[p], filter, texels);
                                TScaledScreen screen(window, placements[p], TPictureFilter::UnknownSmoothing);
                                for (const TGamePoint& d : Around) {
                                        int dx = d.X, dy = d.Y;
                                        COLORREF read = screen.PixelAt(at.X + dx, at.Y + dy);
                                        COLORREF is = game(at.X + dx, at.Y + dy);
                                        ++reads;
                                        if (read == CLR_UNKNOWN)
                                            continue;
                                        ++known;
                                        ASSERT_TRUE(SameColour(read, is))
                                            << NameOf(filter) << ", " << NameOf(texels)
                                            << ", channel " << ch << " level " << level << (up ? " up" : " down")
                                            << (lone ? " lone" : " edge") << ", picture " << placements[p].X.Size
                                            << "x" << placements[p].Y.Size << ", at " << at.X + dx << ","
                                            << at.Y + dy << std::hex << ": read " << read << ", is " << is;
                                    }
                            }
                        }
            }
    // Beside an edge the areas are even: some reads are known.
    EXPECT_GT(known, 0);
    std::cout << known << " of " << reads << " reads around one-level steps known\n";
}

// An area of one colour reads as that colour wherever the screen widens the game's levels
// to bytes in one way (repeated top bits, a plain shift, the nearest byte of the fraction).
// True-colour art, whose low bits differ from pixel to pixel, is no even area to the byte:
// it reads as its colour or as unknown (in fact as unknown: its bytes spread over the level
// as a blend of a one-level step does).
TEST(EvenAreaReads, EvenAreasReadInEveryWidening)
{
    std::vector<TScaledPlacement> placements = Placements();
    for (TSmoothing filter : {TSmoothing::Bilinear, TSmoothing::CatmullRom, TSmoothing::BSpline})
        for (TTexels texels : {TTexels::Exact, TTexels::Shift, TTexels::Fraction, TTexels::True}) {
            int reads = 0, known = 0;
            for (int ch = 0; ch < 3; ++ch) {
                int top = (1 << ChannelBits(8 * ch)) - 1;
                for (int level = 0; level <= top; ++level) {
                    int levels[3];
                    OtherLevels(levels, ch, level);
                    levels[ch] = level;
                    COLORREF colour = GameColour(levels);
                    auto game = [=](int, int) { return colour; };
                    for (std::size_t p = 0; p < placements.size(); ++p) {
                        TSmoothedSteps window(game, placements[p], filter, texels);
                        TScaledScreen screen(window, placements[p], TPictureFilter::UnknownSmoothing);
                        for (const TGamePoint& at : ProbePoints) {
                            COLORREF read = screen.PixelAt(at.X, at.Y);
                            ++reads;
                            if (read == CLR_UNKNOWN)
                                continue;
                            ++known;
                            ASSERT_TRUE(SameColour(read, colour))
                                << NameOf(texels) << std::hex << " read " << read << ", is " << colour;
                        }
                    }
                }
            }
            if (texels == TTexels::True) {
                std::cout << "true colour, " << NameOf(filter) << ": " << known << " of " << reads
                          << " even reads known\n";
            } else {
                EXPECT_EQ(known, reads) << NameOf(texels) << ", " << NameOf(filter);
            }
        }
}

}  // namespace
