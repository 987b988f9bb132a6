// Reading through the wrapper's smoothing filters: every probe of a smoothed picture reads as
// the colour the game drew or as unknown, never as another colour. A property over many
// generated pictures (tests/SmoothedPictures.h) at every factor, fitted and stretched,
// through both filters, with exact, one-level-off and 8-bit arithmetic; the pictures where
// an earlier reader told another colour; and the windows where the reader must give up.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "picture/FilteredRead.h"
#include "practice/FilterRenderer.h"
#include "tests/SmoothedPictures.h"

namespace {

const TRenderer Renderers[] = {TRenderer::Exact, TRenderer::LevelOff, TRenderer::EightBit};
const TPictureFilter Filters[] = {TPictureFilter::CatmullRom, TPictureFilter::Bilinear};

std::string Describe(const TScaledPlacement& placement, TPictureFilter filter, TRenderer renderer, unsigned seed)
{
    return std::to_string(placement.X.Size) + "x" + std::to_string(placement.Y.Size) + " filter " +
           std::to_string(static_cast<int>(filter)) + " renderer " + std::to_string(static_cast<int>(renderer)) +
           " seed " + std::to_string(seed);
}

// Reads every probe of `picture` as `renderer` shows it through `filter`, each after
// announcing it as an action does: none reads as another colour, and every client pixel
// read lies inside the area announced.
void ReadProbes(const TGeneratedPicture& picture, const TScaledPlacement& placement, TPictureFilter filter,
               TRenderer renderer, unsigned seed)
{
    TSmoothedWindow window(picture, placement, filter, renderer, seed);
    TScaledScreen screen(window, placement, filter);
    for (std::size_t i = 0; i < picture.Probes.size(); ++i) {
        TGamePoint p = picture.Probes[i];
        TProbeRead read = ReadProbe(screen, window, picture, i);
        EXPECT_FALSE(read.AnotherColour) << Describe(placement, filter, renderer, seed) << " probe (" << p.X << ", "
                                         << p.Y << ") read " << std::hex << read.Colour << ", drawn "
                                         << picture.ProbeColours[i];
        EXPECT_FALSE(read.Outside) << Describe(placement, filter, renderer, seed) << " probe (" << p.X << ", " << p.Y
                                   << "): client pixels read outside the area announced";
    }
}

class ManySmoothedPictures : public ::testing::TestWithParam<int> {};

// A hundred pictures for each factor, placement, filter and renderer, art of each kind in
// turn; a probe or two of each, so that the run stays short (tests/SmoothedReadSweep.cpp
// reads many more).
TEST_P(ManySmoothedPictures, EveryProbeReadsAsItsColourOrUnknown)
{
    for (bool stretch : {false, true}) {
        TScaledPlacement placement = SweptPlacement(GetParam(), stretch);
        for (TPictureFilter filter : Filters)
            for (TRenderer renderer : Renderers)
                for (unsigned seed = 1; seed <= 100; ++seed) {
                    TGeneratedPicture picture(seed, static_cast<TArt>(seed % 3), filter == TPictureFilter::Bilinear ? 2 : 1);
                    ReadProbes(picture, placement, filter, renderer, seed);
                    if (HasFailure())
                        return;
                }
    }
}

// 880 x 660 (1.1): the widest windows, which take in client pixels up to FilterReach away.
INSTANTIATE_TEST_SUITE_P(Factors, ManySmoothedPictures,
                         ::testing::Values(800, 880, 1000, 1024, 1200, 1280, 1440, 1600, 1920, 2400),
                         [](const auto& info) { return std::to_string(info.param); });

// Generated pictures of ten probes each in which an earlier reader told a probe as another
// colour: a level the solved value did not point at, found by the search for the one level
// that fits; a red level 31 read as 0 in art clipped at black and white; and there, levels
// one or two off where client pixels limited at an end were taken as they stand.
struct TEarlierWrongRead {
    int Width;  // of a fitted 4:3 picture; stretched, 101 pixels wider
    bool Stretch;
    TPictureFilter Filter;
    TRenderer Renderer;
    unsigned Seed;
};

void PrintTo(const TEarlierWrongRead& c, std::ostream* os)
{
    *os << c.Width << (c.Stretch ? " stretched" : " fitted") << " seed " << c.Seed;
}

class EarlierWrongReads : public ::testing::TestWithParam<TEarlierWrongRead> {};

TEST_P(EarlierWrongReads, ReadAsTheirColourOrUnknown)
{
    const TEarlierWrongRead& c = GetParam();
    ReadProbes(TGeneratedPicture(c.Seed, static_cast<TArt>(c.Seed % 3), 10), SweptPlacement(c.Width, c.Stretch),
               c.Filter, c.Renderer, c.Seed);
}

const TPictureFilter CatmullRom = TPictureFilter::CatmullRom, Bilinear = TPictureFilter::Bilinear;

INSTANTIATE_TEST_SUITE_P(Pictures, EarlierWrongReads, ::testing::Values(
    TEarlierWrongRead{1000, false, Bilinear, TRenderer::LevelOff, 40},
    TEarlierWrongRead{1000, false, Bilinear, TRenderer::LevelOff, 85},
    TEarlierWrongRead{1024, false, Bilinear, TRenderer::LevelOff, 79},
    TEarlierWrongRead{1024, true, Bilinear, TRenderer::LevelOff, 73},
    TEarlierWrongRead{1200, false, Bilinear, TRenderer::LevelOff, 70},
    TEarlierWrongRead{1200, false, Bilinear, TRenderer::EightBit, 65},
    TEarlierWrongRead{1200, true, Bilinear, TRenderer::EightBit, 44},
    TEarlierWrongRead{1280, true, Bilinear, TRenderer::LevelOff, 49},
    // Green and blue a level off, where the game's level did not fit within a bilinear
    // tolerance smaller than the one-level-off renderer's 1.5.
    TEarlierWrongRead{1280, true, Bilinear, TRenderer::LevelOff, 3229},
    // A red 0 beside bright art, where the Catmull-Rom sums around it lie far below black:
    // a renderer shows those as 0, not as the 1 a test renderer that limited first made of
    // them, which no level fits but a wrong one.
    TEarlierWrongRead{1280, false, CatmullRom, TRenderer::LevelOff, 7036},
    // Where the pixels around it, solved again, made up for a level beside the game's: a
    // white pixel in art clipped at black and white, smoothed at 3 stretched by a renderer
    // that rounds each sample to a byte, read as red level 30; and green read a level low at
    // 1.6 stretched with a renderer a level off.
    TEarlierWrongRead{2400, true, CatmullRom, TRenderer::EightBit, 15257},
    TEarlierWrongRead{1200, true, CatmullRom, TRenderer::LevelOff, 17277},
    TEarlierWrongRead{1440, false, CatmullRom, TRenderer::EightBit, 97},
    TEarlierWrongRead{1920, false, CatmullRom, TRenderer::Exact, 80},
    TEarlierWrongRead{1600, false, CatmullRom, TRenderer::Exact, 215},
    TEarlierWrongRead{1600, false, CatmullRom, TRenderer::Exact, 287},
    TEarlierWrongRead{1600, false, CatmullRom, TRenderer::EightBit, 290},
    // Green read a level below white at 2 in art clipped at black and white, with a renderer
    // a level off: the pixels solved again around white put a client pixel just past 1.75
    // off, and the level below, which fitted, was read.
    TEarlierWrongRead{1600, false, CatmullRom, TRenderer::LevelOff, 20612},
    // Green read a level low through the bilinear filter at 1.25 x 1.38, in flat art: the
    // game's level, with the pixels around it solved again, missed by 1.62 and was ruled out.
    TEarlierWrongRead{1000, true, Bilinear, TRenderer::LevelOff, 30541},
    // A level at black or white beside client pixels limited there, read where its value,
    // too unsure to settle, lay nearest the end: blue three levels below white read as
    // white, red and green a level off the end.
    TEarlierWrongRead{1024, false, CatmullRom, TRenderer::EightBit, 15201},
    TEarlierWrongRead{1200, true, CatmullRom, TRenderer::EightBit, 15254},
    TEarlierWrongRead{1280, false, CatmullRom, TRenderer::LevelOff, 15179},
    TEarlierWrongRead{1600, false, CatmullRom, TRenderer::EightBit, 15233}),
    [](const auto& info) { return std::to_string(info.index); });

// Client pixels as the filter makes them of texels given per channel as any value, not only
// the game's levels, rounded to bytes and then moved by `Offset` in each channel, up and down
// in turn like the squares of a chessboard.
class THandBuiltWindow : public TScreen {
public:
    THandBuiltWindow(TScaledPlacement placement, TPictureFilter filter, std::function<double(int, int, int)> texel)
        : Placement(placement), Filter(filter), Texel(std::move(texel))
    {
    }
    COLORREF PixelAt(int x, int y) override
    {
        TKernel k = KernelAt(Placement, Filter, x, y);
        COLORREF out = 0;
        for (int ch = 0; ch < 3; ++ch) {
            double v = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i)
                    if (k.Weight[j][i] != 0)
                        v += k.Weight[j][i] * Texel(k.X + i, k.Y + j, ch);
            v = std::floor((v < 0 ? 0 : v > 255 ? 255 : v) + 0.5) + ((x + y) % 2 == 0 ? Offset[ch] : -Offset[ch]);
            out |= static_cast<COLORREF>(v < 0 ? 0 : v > 255 ? 255 : v) << (8 * ch);
        }
        return out;
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

    int Offset[3] = {};

private:
    TScaledPlacement Placement;
    TPictureFilter Filter;
    std::function<double(int, int, int)> Texel;
};

const TScaledPlacement Double = FittedPlacement(1600, 1200, TPixelMapping::Centre);

// Red and blue at level 16, green at level 32, each widened to a byte.
double MiddleLevels(int channel)
{
    return channel == 1 ? 130 : 132;
}

// An even picture whose red and blue lie a byte-step or two off the filter's value, up and
// down in turn: within the renderer's rounding it reads as its colour, a little beyond it as
// unknown, not as the colour a looser tolerance would take it for.
TEST(HandBuiltPictures, OffByMoreThanTheRenderersRoundingReadsUnknown)
{
    for (TPictureFilter filter : Filters)
        for (int off : {1, 2}) {
            THandBuiltWindow window(Double, filter, [](int, int, int channel) { return MiddleLevels(channel); });
            window.Offset[0] = window.Offset[2] = off;
            TScaledScreen screen(window, Double, filter);
            COLORREF read = screen.PixelAt(400, 300);
            if (off < FilterTolerance(filter)) {
                EXPECT_TRUE(SameColour(read, 0x848284)) << "filter " << static_cast<int>(filter) << std::hex << " read " << read;
            } else {
                EXPECT_EQ(read, CLR_UNKNOWN) << "filter " << static_cast<int>(filter) << " off by " << off << std::hex
                                             << " read " << read;
            }
        }
}

// A patch of 5 x 5 game pixels in the blue channel around the pixel read, each black (0),
// white (1) or in the middle of the range (2), in blue `around` elsewhere, smoothed by
// Catmull-Rom at 2.
THandBuiltWindow PatchWindow(const char* patch, double around)
{
    return THandBuiltWindow(Double, TPictureFilter::CatmullRom, [patch, around](int x, int y, int channel) {
        if (channel != 2)
            return MiddleLevels(channel);
        if (std::abs(x - 400) > 2 || std::abs(y - 300) > 2)
            return around;
        char kind = patch[(y - 298) * 5 + (x - 398)];
        return kind == '0' ? 0.0 : kind == '1' ? 255.0 : MiddleLevels(channel);
    });
}

// Patches in black where the solved value settles at the game's level, white (31) in the
// first and black (0) in the second, but beside client pixels limited at the range's ends
// the level beside it fits the picture as well, below it in the first, above it in the
// second (found among many such patches). The evidence does not separate the two: the pixel
// reads as unknown.
const char* const NeighbourFits[] = {
    "00121"
    "00121"
    "01112"
    "10112"
    "10001",
    "01122"
    "20020"
    "20002"
    "02021"
    "00100",
};

TEST(HandBuiltPictures, TwoNeighbouringLevelsThatFitReadUnknown)
{
    for (const char* patch : NeighbourFits) {
        THandBuiltWindow window = PatchWindow(patch, 0);
        TScaledScreen screen(window, Double, TPictureFilter::CatmullRom);
        EXPECT_EQ(screen.PixelAt(400, 300), CLR_UNKNOWN) << patch;
    }
}

// A black pixel read in a patch of black, white and middle blue, in the middle of the range:
// client pixels around it are limited at black. Left out of the equations, they are still
// checked once the pixels under them are settled, and then tell black from the level above,
// which would show in them: the pixel reads as black.
TEST(HandBuiltPictures, PixelsLimitedAtBlackTellBlackFromTheLevelAbove)
{
    THandBuiltWindow window = PatchWindow("12202"
                                          "12022"
                                          "20001"
                                          "20001"
                                          "12222",
                                          MiddleLevels(2));
    TScaledScreen screen(window, Double, TPictureFilter::CatmullRom);
    EXPECT_TRUE(SameColour(screen.PixelAt(400, 300), 0x008284));
}

// A black patch of 3 x 3 game pixels in white or in the middle of the range, and a white one
// in black, in the blue channel, smoothed by Catmull-Rom: the client pixels around the patch
// are limited at the range's end and say nothing of the pixels within; taken as they stand,
// they would put the middle pixel a level or two off the game's. It reads as unknown.
TEST(HandBuiltPictures, SmallPatchesBesideLimitedPixelsReadUnknown)
{
    for (auto [patch, around] : {std::pair{0.0, 255.0}, std::pair{0.0, 132.0}, std::pair{255.0, 0.0}}) {
        THandBuiltWindow window(Double, TPictureFilter::CatmullRom, [patch, around](int x, int y, int channel) {
            if (channel != 2)
                return MiddleLevels(channel);
            return std::abs(x - 400) <= 1 && std::abs(y - 300) <= 1 ? patch : around;
        });
        TScaledScreen screen(window, Double, TPictureFilter::CatmullRom);
        EXPECT_EQ(screen.PixelAt(400, 300), CLR_UNKNOWN) << "patch " << patch << " in " << around;
    }
}

// An even area at the range's end, black or white in a channel, reads as its colour: every
// client pixel of the window shows that end, so none was limited there.
TEST(HandBuiltPictures, EvenBlackOrWhiteReadsAsItsColour)
{
    for (TPictureFilter filter : Filters)
        for (double end : {0.0, 255.0}) {
            THandBuiltWindow window(Double, filter, [end](int, int, int channel) { return channel == 2 ? end : MiddleLevels(channel); });
            TScaledScreen screen(window, Double, filter);
            EXPECT_TRUE(SameColour(screen.PixelAt(400, 300), end == 0 ? 0x008284 : 0xFF8284))
                << "filter " << static_cast<int>(filter) << " blue " << end;
        }
}

}  // namespace
