// The scaled pictures: which client pixels show which game pixel under both mappings, the
// placements tried for a client size, and that a smoothed picture's probes read as the
// game's own colour or as unknown, never as another colour.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "automation/ScaledScreen.h"
#include "automation/ScreenScaling.h"
#include "practice/ScaledPicture.h"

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
    TScaledPlacement placements[4];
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
    PlacementCase{1024, 1025, {{0, 128, 1024, 768, 0}, {0, 128, 1024, 768, 1}, {0, 0, 1024, 1025, 0}, {0, 0, 1024, 1025, 1}}},
    // Wider than 4:3 at the height of 600: the stretch is 1 high, fitting adds nothing.
    PlacementCase{1024, 600, {{0, 0, 1024, 600, 0}, {0, 0, 1024, 600, 1}}},
    // Smaller than the screen, or more than three times it: nothing.
    PlacementCase{700, 500, {}},
    PlacementCase{3300, 2500, {}}));

// An 800 x 600 picture of small random shapes, in which chosen points are lone pixels of
// their own colour: what a scaler is given.
struct TTestPicture {
    std::vector<COLORREF> Pixels = std::vector<COLORREF>(800 * 600);
    std::vector<TGamePoint> Probes;
    std::vector<COLORREF> ProbeColours;

    explicit TTestPicture(unsigned seed)
    {
        std::mt19937 random(seed);
        for (int by = 0; by < 600; by += 3)
            for (int bx = 0; bx < 800; bx += 2) {
                COLORREF c = random() & 0xF8FCF8;
                for (int y = by; y < by + 3 && y < 600; ++y)
                    for (int x = bx; x < bx + 2; ++x)
                        Pixels[y * 800 + x] = c;
            }
        for (int i = 0; i < 60; ++i) {
            TGamePoint p = {static_cast<int>(4 + random() % 792), static_cast<int>(4 + random() % 592)};
            COLORREF c = random() & 0xF8FCF8;
            Pixels[p.Y * 800 + p.X] = c;
            Probes.push_back(p);
            ProbeColours.push_back(c);
        }
        // Some in even patches of three by three, where a smoothed picture keeps the colour.
        for (int i = 0; i < 20; ++i)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    Pixels[(Probes[i].Y + dy) * 800 + Probes[i].X + dx] = ProbeColours[i];
    }
};

// The scaled picture as a window shows it.
class TScaledTestWindow : public TScreen {
public:
    TScaledTestWindow(const TTestPicture& picture, TScaledPlacement placement, bool smooth)
        : Picture(picture), Placement(placement), Smooth(smooth)
    {
    }
    COLORREF PixelAt(int x, int y) override
    {
        return ScaledPixel(Placement, Smooth, x, y, [this](int gx, int gy) { return Picture.Pixels[gy * 800 + gx]; });
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

private:
    const TTestPicture& Picture;
    TScaledPlacement Placement;
    bool Smooth;
};

class ScaledReads : public ::testing::TestWithParam<int> {};

TEST_P(ScaledReads, SharpPicturesReadExactlySmoothedOnesExactlyOrUnknown)
{
    int width = GetParam();
    int height = width * 3 / 4;
    for (unsigned seed : {1u, 2u, 3u}) {
        TTestPicture picture(seed);
        for (TPixelMapping m : {TPixelMapping::Centre, TPixelMapping::Edge})
            for (bool stretch : {false, true}) {
                // Stretched: one more factor per direction.
                int w = stretch ? width + 101 : width, h = height;
                TScaledPlacement placement = stretch ? StretchedPlacement(w, h, m) : FittedPlacement(w, h, m);
                for (bool smooth : {false, true}) {
                    TScaledTestWindow window(picture, placement, smooth);
                    bool sharp = ShowsSharpPixels(window, placement, picture.Probes[0]);
                    // At a factor of 1 no game pixel is two client pixels wide: no evidence of
                    // sharp pixels is to be had, and the picture is read as if smoothed.
                    bool evidence = placement.X.Size > 800 || placement.Y.Size > 600;
                    EXPECT_EQ(sharp, !smooth && evidence) << w << "x" << h << " smooth " << smooth;
                    TScaledScreen screen(window, placement, !sharp);
                    int known = 0;
                    for (std::size_t i = 0; i < picture.Probes.size(); ++i) {
                        COLORREF c = screen.PixelAt(picture.Probes[i].X, picture.Probes[i].Y);
                        if (c == CLR_UNKNOWN)
                            continue;
                        ++known;
                        ASSERT_TRUE(SameColour(c, picture.ProbeColours[i]))
                            << w << "x" << h << " smooth " << smooth << " probe " << i << std::hex << " read " << c
                            << " is " << picture.ProbeColours[i];
                    }
                    // Nothing is lost on a sharp picture; on a smoothed one the even patches
                    // still read.
                    EXPECT_GE(known, sharp ? 60 : 20) << w << "x" << h;
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledReads, ::testing::Values(800, 1000, 1024, 1200, 1280, 1600, 1920, 2400));

}  // namespace
