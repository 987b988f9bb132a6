// The scaled pictures: which client pixels show which game pixel under both mappings, the
// placements tried for a client size, and that a smoothed picture's probes read as the
// game's own colour or as unknown, never as another colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "picture/ScaledScreen.h"
#include "picture/ScreenScaling.h"
#include "practice/ScaledPicture.h"
#include "tests/LoneProbePictures.h"
#include "tests/SmoothedPictures.h"

namespace {

// Picture sizes for the factors 1, 1.25, 1.28, 1.5, 1.6, 2, 2.4 and 3 of the 800 pixels.
const int Sizes[] = {800, 1000, 1024, 1200, 1280, 1600, 1920, 2400};

TEST(PixelMapping, FollowsBothRulesAtEveryFactor)
{
    for (int size : Sizes)
        for (TPixelMapping m : {TPixelMapping::Centre, TPixelMapping::Edge})
            for (int start : {0, 7}) {
                TScaledAxis axis = {start, size, 800, m};
                double s = size / 800.0;
                std::vector<int> first(800, -1), last(800, -1);
                for (int d = start; d < start + size; ++d) {
                    double at = m == TPixelMapping::Centre ? (d - start + 0.5) / s : (d - start) / s;
                    int g = static_cast<int>(std::floor(at + 1e-9));
                    ASSERT_EQ(GamePixelAt(axis, d), g) << size << " d=" << d;
                    if (first[g] < 0)
                        first[g] = d;
                    last[g] = d;
                }
                for (int g = 0; g < 800; ++g) {
                    TPixelSpan span = ClientPixelsOf(axis, g);
                    ASSERT_EQ(span.First, first[g]) << size << " g=" << g;
                    ASSERT_EQ(span.Last, last[g]) << size << " g=" << g;
                    int at = ClientPixelFor(axis, g);
                    ASSERT_TRUE(at >= span.First && at <= span.Last);
                }
            }
}

TEST(PixelMapping, BothMappingsAgreeAtWholeFactors)
{
    for (int size : {800, 1600, 2400})
        for (int d = 0; d < size; ++d)
            ASSERT_EQ(GamePixelAt({0, size, 800, TPixelMapping::Centre}, d),
                      GamePixelAt({0, size, 800, TPixelMapping::Edge}, d));
}

struct PlacementCase {
    int Width;
    int Height;
    // Left, top, width, height and mapping (0 centre, 1 edge) of each placement, in order.
    std::vector<std::vector<int>> Placements;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.Width << " x " << c.Height;
}

class ScaledPlacementRule : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ScaledPlacementRule, FittedThenStretchedEachWithBothMappings)
{
    const PlacementCase& c = GetParam();
    TScaledPlacement placements[MostScaledPlacements];
    int count = ScaledPlacements(c.Width, c.Height, placements);
    std::vector<std::vector<int>> got;
    for (int i = 0; i < count; ++i) {
        const TScaledPlacement& p = placements[i];
        EXPECT_EQ(p.X.Mapping, p.Y.Mapping);
        got.push_back({p.X.Start, p.Y.Start, p.X.Size, p.Y.Size, p.X.Mapping == TPixelMapping::Centre ? 0 : 1});
    }
    EXPECT_EQ(got, c.Placements);
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, ScaledPlacementRule, ::testing::Values(
    // Unscaled: the plain placements cover it.
    PlacementCase{800, 600, {}},
    // 4:3 areas fit and stretch alike.
    PlacementCase{1000, 750, {{0, 0, 1000, 750, 0}, {0, 0, 1000, 750, 1}}},
    PlacementCase{1024, 768, {{0, 0, 1024, 768, 0}, {0, 0, 1024, 768, 1}}},
    PlacementCase{1200, 900, {{0, 0, 1200, 900, 0}, {0, 0, 1200, 900, 1}}},
    PlacementCase{1280, 960, {{0, 0, 1280, 960, 0}, {0, 0, 1280, 960, 1}}},
    // Whole factors: one mapping.
    PlacementCase{1600, 1200, {{0, 0, 1600, 1200, 0}}},
    PlacementCase{2400, 1800, {{0, 0, 2400, 1800, 0}}},
    PlacementCase{1920, 1440, {{0, 0, 1920, 1440, 0}, {0, 0, 1920, 1440, 1}}},
    // Wider areas: bars left and right, then stretched.
    PlacementCase{1280, 720, {{160, 0, 960, 720, 0}, {160, 0, 960, 720, 1}, {0, 0, 1280, 720, 0}, {0, 0, 1280, 720, 1}}},
    PlacementCase{1366, 768, {{171, 0, 1024, 768, 0}, {171, 0, 1024, 768, 1}, {0, 0, 1366, 768, 0}, {0, 0, 1366, 768, 1}}},
    PlacementCase{1920, 1080, {{240, 0, 1440, 1080, 0}, {240, 0, 1440, 1080, 1}, {0, 0, 1920, 1080, 0}, {0, 0, 1920, 1080, 1}}},
    // Stretched beyond 3 in one direction: fitted only.
    PlacementCase{2560, 1440, {{320, 0, 1920, 1440, 0}, {320, 0, 1920, 1440, 1}}},
    PlacementCase{3000, 1800, {{300, 0, 2400, 1800, 0}}},
    // A taller area: bars above and below; odd sizes round down.
    PlacementCase{1025, 769, {{0, 0, 1025, 768, 0}, {0, 0, 1025, 768, 1}, {0, 0, 1025, 769, 0}, {0, 0, 1025, 769, 1}}},
    PlacementCase{1024, 1024, {{0, 128, 1024, 768, 0}, {0, 128, 1024, 768, 1}, {0, 0, 1024, 1024, 0}, {0, 0, 1024, 1024, 1}}},
    // Bars that total an odd number of pixels: the odd one goes right or below.
    PlacementCase{1281, 960, {{0, 0, 1280, 960, 0}, {0, 0, 1280, 960, 1}, {0, 0, 1281, 960, 0}, {0, 0, 1281, 960, 1}}},
    PlacementCase{1923, 1080, {{241, 0, 1440, 1080, 0}, {241, 0, 1440, 1080, 1}, {0, 0, 1923, 1080, 0}, {0, 0, 1923, 1080, 1}}},
    PlacementCase{1024, 1025, {{0, 128, 1024, 768, 0}, {0, 128, 1024, 768, 1}, {0, 0, 1024, 1025, 0}, {0, 0, 1024, 1025, 1},
                               {0, 129, 1024, 768, 0}, {0, 129, 1024, 768, 1}}},
    // Wider than 4:3 at the height of 600: the stretch is 1 high, fitting adds nothing.
    PlacementCase{1024, 600, {{0, 0, 1024, 600, 0}, {0, 0, 1024, 600, 1}}},
    // The wrapper's own rounding of a fitted viewport: half the area less half the picture,
    // each rounded down, puts the picture one pixel further right than the plain rule.
    PlacementCase{1920, 1000, {{293, 0, 1333, 1000, 0}, {293, 0, 1333, 1000, 1}, {0, 0, 1920, 1000, 0},
                               {0, 0, 1920, 1000, 1}, {294, 0, 1333, 1000, 0}, {294, 0, 1333, 1000, 1}}},
    // And OpenGL, counting its viewport's top from the bottom, one pixel lower.
    PlacementCase{1200, 901, {{0, 0, 1200, 900, 0}, {0, 0, 1200, 900, 1}, {0, 0, 1200, 901, 0}, {0, 0, 1200, 901, 1},
                              {0, 1, 1200, 900, 0}, {0, 1, 1200, 900, 1}}},
    // Smaller than the screen, or more than three times it: nothing.
    PlacementCase{700, 500, {}},
    PlacementCase{3300, 2500, {}}));

// The scaled picture as a window shows it.
class TScaledTestWindow : public TScreen {
public:
    TScaledTestWindow(const TTestPicture& picture, TScaledPlacement placement, TPictureFilter filter)
        : Picture(picture), Placement(placement), Filter(filter)
    {
    }
    COLORREF PixelAt(int x, int y) override
    {
        auto game = [this](int gx, int gy) { return Picture.Pixels[gy * 800 + gx]; };
        return SmoothedPictures::RenderedPixel(Renderer, Placement, Filter, x, y, game, TTestPicture::Offsets(x, y));
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

    TRenderer Renderer = TRenderer::Exact;

private:
    const TTestPicture& Picture;
    TScaledPlacement Placement;
    TPictureFilter Filter;
};

struct TReadCase {
    int Width;  // of a fitted 4:3 picture; stretched, 101 pixels wider
    // The fewest of 60 lone probes that read through each filter, fitted and stretched.
    int CatmullRomKnown;
    int BilinearKnown;
};

void PrintTo(const TReadCase& c, std::ostream* os)
{
    *os << c.Width;
}

class ScaledReads : public ::testing::TestWithParam<TReadCase> {};

TEST_P(ScaledReads, SharpPicturesReadExactlySmoothedOnesExactlyOrUnknown)
{
    const TReadCase& c = GetParam();
    int width = c.Width;
    int height = width * 3 / 4;
    // The fewest probes read through each filter, Catmull-Rom and bilinear, for the README.
    int fewest[2] = {60, 60};
    for (unsigned seed : {1u, 2u}) {
        TTestPicture picture(seed);
        for (TPixelMapping m : {TPixelMapping::Centre, TPixelMapping::Edge})
            for (bool stretch : {false, true}) {
                // Stretched: one more factor per direction.
                int w = stretch ? width + 101 : width, h = height;
                TScaledPlacement placement = stretch ? StretchedPlacement(w, h, m) : FittedPlacement(w, h, m);
                for (TPictureFilter shown : {TPictureFilter::Sharp, TPictureFilter::CatmullRom, TPictureFilter::Bilinear}) {
                    // Graphics cards filter at the pixels' centres.
                    if (shown != TPictureFilter::Sharp && m == TPixelMapping::Edge)
                        continue;
                    TScaledTestWindow window(picture, placement, shown);
                    bool sharp = ShowsSharpPixels(window, placement, picture.Probes[0]);
                    // At a factor of 1 no game pixel is two client pixels wide: no evidence of
                    // sharp pixels is to be had, and the picture is read as if smoothed.
                    bool evidence = placement.X.Size > 800 || placement.Y.Size > 600;
                    EXPECT_EQ(sharp, shown == TPictureFilter::Sharp && evidence) << w << "x" << h;
                    // Read through every filter, the one that made the picture and the others:
                    // the game's own colour or unknown, never another colour.
                    for (TPictureFilter read : {TPictureFilter::CatmullRom, TPictureFilter::Bilinear, TPictureFilter::UnknownSmoothing}) {
                        TScaledScreen screen(window, placement, sharp ? TPictureFilter::Sharp : read);
                        int known = 0, wrong = 0;
                        for (std::size_t i = 0; i < picture.Probes.size(); ++i) {
                            COLORREF colour = screen.PixelAt(picture.Probes[i].X, picture.Probes[i].Y);
                            if (colour == CLR_UNKNOWN)
                                continue;
                            ++known;
                            if (!sharp && read != shown && read != TPictureFilter::UnknownSmoothing) {
                                wrong += SameColour(colour, picture.ProbeColours[i]) ? 0 : 1;
                                continue;
                            }
                            ASSERT_TRUE(SameColour(colour, picture.ProbeColours[i]))
                                << w << "x" << h << " shown " << static_cast<int>(shown) << " read "
                                << static_cast<int>(read) << " probe " << i << std::hex << " read " << colour
                                << " is " << picture.ProbeColours[i];
                        }
                        // Nothing is lost on a sharp picture; through its own filter, a smoothed
                        // picture reads at least as the table says.
                        // Through the other filter nearly nothing reads as the game's colour
                        // (at exactly 2 a bilinear picture read as Catmull-Rom gives some wrong
                        // ones), so a signature, which needs eight probes right, never passes
                        // through it: an action reads through the filter that made the picture.
                        if (!sharp && read != shown && read != TPictureFilter::UnknownSmoothing) {
                            EXPECT_LE(known - wrong, 3) << w << "x" << h << " shown " << static_cast<int>(shown)
                                                        << " read " << static_cast<int>(read) << ", " << known
                                                        << " read, " << wrong << " of them wrongly";
                        }
                        if (sharp) {
                            EXPECT_EQ(known, 60) << w << "x" << h;
                        } else if (read == shown) {
                            int& least = fewest[shown == TPictureFilter::CatmullRom ? 0 : 1];
                            least = std::min(least, known);
                            EXPECT_GE(known, shown == TPictureFilter::CatmullRom ? c.CatmullRomKnown : c.BilinearKnown)
                                << w << "x" << h << " filter " << static_cast<int>(shown);
                        }
                    }
                }
            }
    }
    std::printf("  %d wide, exact arithmetic: fewest of 60 read, Catmull-Rom %d, bilinear %d\n", width, fewest[0],
                fewest[1]);
}

// A renderer's arithmetic a level off the model's here and there (the graphics card's own
// filtering weights, a texel stored otherwise): probes read as the game's colour or as
// unknown, never as another colour.
TEST_P(ScaledReads, ArithmeticALevelOffReadsExactlyOrUnknown)
{
    const TReadCase& c = GetParam();
    TScaledPlacement placement = FittedPlacement(c.Width, c.Width * 3 / 4, TPixelMapping::Centre);
    // Seed 6: at 1600 x 1200 an earlier reader took probe 34 through Catmull-Rom for a green
    // level one below the game's.
    int fewest[2] = {60, 60};
    for (unsigned seed : {3u, 6u}) {
        TTestPicture picture(seed);
        for (TPictureFilter filter : {TPictureFilter::CatmullRom, TPictureFilter::Bilinear}) {
            TScaledTestWindow window(picture, placement, filter);
            window.Renderer = TRenderer::LevelOff;
            TScaledScreen screen(window, placement, filter);
            int known = 0;
            for (std::size_t i = 0; i < picture.Probes.size(); ++i) {
                COLORREF colour = screen.PixelAt(picture.Probes[i].X, picture.Probes[i].Y);
                known += colour == CLR_UNKNOWN ? 0 : 1;
                ASSERT_TRUE(colour == CLR_UNKNOWN || SameColour(colour, picture.ProbeColours[i]))
                    << c.Width << " seed " << seed << " filter " << static_cast<int>(filter) << " probe " << i
                    << std::hex << " read " << colour << " is " << picture.ProbeColours[i];
            }
            int& least = fewest[filter == TPictureFilter::CatmullRom ? 0 : 1];
            least = std::min(least, known);
        }
    }
    std::printf("  %d wide, a level off: fewest of 60 read, Catmull-Rom %d, bilinear %d\n", c.Width, fewest[0],
                fewest[1]);
}

// The renderer the wrapper's pictures were measured on, rounding as it samples: probes read
// as the game's colour or as unknown, and nearly as many read as through exact arithmetic.
TEST_P(ScaledReads, EightBitSamplingReadsExactlyOrUnknown)
{
    const TReadCase& c = GetParam();
    int fewest[2] = {60, 60};
    // Seed 1: at 1200 x 900 an earlier reader took probe 38 through the bilinear filter for a
    // green level one above the game's.
    for (unsigned seed : {4u, 1u}) {
        TTestPicture picture(seed);
        for (bool stretch : {false, true}) {
            int w = stretch ? c.Width + 101 : c.Width, h = c.Width * 3 / 4;
            TScaledPlacement placement = stretch ? StretchedPlacement(w, h, TPixelMapping::Centre)
                                                 : FittedPlacement(w, h, TPixelMapping::Centre);
            for (TPictureFilter filter : {TPictureFilter::CatmullRom, TPictureFilter::Bilinear}) {
                TScaledTestWindow window(picture, placement, filter);
                window.Renderer = TRenderer::EightBit;
                TScaledScreen screen(window, placement, filter);
                int known = 0;
                for (std::size_t i = 0; i < picture.Probes.size(); ++i) {
                    COLORREF colour = screen.PixelAt(picture.Probes[i].X, picture.Probes[i].Y);
                    if (colour == CLR_UNKNOWN)
                        continue;
                    ++known;
                    ASSERT_TRUE(SameColour(colour, picture.ProbeColours[i]))
                        << w << "x" << h << " seed " << seed << " filter " << static_cast<int>(filter) << " probe "
                        << i << std::hex << " read " << colour << " is " << picture.ProbeColours[i];
                }
                EXPECT_GE(known, filter == TPictureFilter::CatmullRom ? c.CatmullRomKnown : c.BilinearKnown)
                    << w << "x" << h << " seed " << seed << " filter " << static_cast<int>(filter);
                int& least = fewest[filter == TPictureFilter::CatmullRom ? 0 : 1];
                least = std::min(least, known);
            }
        }
    }
    std::printf("  %d wide, 8-bit sampling: fewest of 60 read, Catmull-Rom %d, bilinear %d\n", c.Width, fewest[0],
                fewest[1]);
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledReads, ::testing::Values(
    // At a factor of 1 there are no more client pixels than game pixels to solve from.
    TReadCase{800, 0, 0},
    // Below about 1.3 Catmull-Rom's smallest window worth solving is the widest or nearly.
    TReadCase{1000, 48, 40}, TReadCase{1024, 48, 42}, TReadCase{1200, 48, 52}, TReadCase{1280, 57, 58},
    TReadCase{1440, 59, 59}, TReadCase{1600, 59, 53}, TReadCase{1920, 59, 59}, TReadCase{2400, 59, 60}),
    [](const auto& info) { return std::to_string(info.param.Width); });

}  // namespace
