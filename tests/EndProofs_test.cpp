// The game pixels that client pixels limited at black or white prove to lie at that end: a
// pixel pinned there truly lies there, over many generated pictures of every kind of art, at
// every factor, fitted and stretched, with exact, one-level-off and 8-bit arithmetic, every
// client pixel at either end taken as limited. And a dark pixel alone on black, which the
// Catmull-Rom filter rings around with client pixels limited at black, reads as its colour.
#include <gtest/gtest.h>

#include <string>

#include "picture/EndProofs.h"
#include "picture/FilteredRead.h"
#include "tests/SmoothedPictures.h"

namespace {

class PinsOverManyPictures : public ::testing::TestWithParam<int> {};

TEST_P(PinsOverManyPictures, LieAtTheEndTheyAreProvenAt)
{
    const TPictureFilter filter = TPictureFilter::CatmullRom;
    long pinned = 0;
    for (bool stretch : {false, true}) {
        TScaledPlacement placement = SweptPlacement(GetParam(), stretch);
        int half = FirstHalf(placement, filter);
        ASSERT_GT(half, 0);
        for (TRenderer renderer : {TRenderer::Exact, TRenderer::LevelOff, TRenderer::EightBit})
            for (unsigned seed = 1; seed <= 30; ++seed) {
                TGeneratedPicture picture(seed, static_cast<TArt>(seed % 3), 3);
                TSmoothedWindow window(picture, placement, filter, renderer, seed);
                for (TGamePoint p : picture.Probes) {
                    TWindowEquations equations;
                    ASSERT_TRUE(ReadWindowEquations(window, placement, filter, p.X, p.Y, half, equations));
                    for (int ch = 0; ch < 3; ++ch) {
                        TLeftOut limited(equations.Samples.size(), 0);
                        for (std::size_t k = 0; k < limited.size(); ++k)
                            limited[k] = equations.Samples[k].Channel[ch] == 0 || equations.Samples[k].Channel[ch] == 255;
                        std::vector<double> pins = EndEvidence(equations, limited, ch).Pins;
                        int bits = ChannelBits(8 * ch), top = (1 << bits) - 1;
                        for (int i = 0; i < equations.Unknowns; ++i) {
                            if (pins[i] < 0)
                                continue;
                            ++pinned;
                            int gx = equations.X.Low + i % equations.X.Count, gy = equations.Y.Low + i / equations.X.Count;
                            int level = LevelOf(picture.At(gx, gy), 8 * ch);
                            ASSERT_EQ(level, pins[i] == 0 ? 0 : top)
                                << placement.X.Size << "x" << placement.Y.Size << " renderer "
                                << static_cast<int>(renderer) << " seed " << seed << " channel " << ch << " pixel ("
                                << gx << ", " << gy << ") pinned at " << pins[i];
                        }
                    }
                }
            }
    }
    // Many windows of clipped art have pixels proven at an end.
    EXPECT_GT(pinned, 200) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Factors, PinsOverManyPictures, ::testing::Values(1000, 1024, 1200, 1280, 1440, 1600, 1920, 2400),
                         [](const auto& info) { return std::to_string(info.param); });

// A game screen all black but for one dark pixel.
class TDarkPixelOnBlack : public TScreen {
public:
    TDarkPixelOnBlack(TScaledPlacement placement, COLORREF dark) : Placement(placement), Dark(dark) {}
    COLORREF PixelAt(int x, int y) override
    {
        auto game = [this](int gx, int gy) { return gx == 400 && gy == 300 ? Dark : COLORREF(0); };
        return SmoothedPictures::RenderedPixel(TRenderer::Exact, Placement, TPictureFilter::CatmullRom, x, y, game, 0);
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

private:
    TScaledPlacement Placement;
    COLORREF Dark;
};

TEST(DarkPixelOnBlack, ReadsAsItsColourThroughCatmullRom)
{
    for (int width : {1440, 1600, 1920, 2400})
        for (COLORREF dark : {COLORREF(0x000810), COLORREF(0x100400)}) {
            TScaledPlacement placement = FittedPlacement(width, width * 3 / 4, TPixelMapping::Centre);
            TDarkPixelOnBlack screen(placement, dark);
            EXPECT_EQ(ReadThroughFilter(screen, placement, TPictureFilter::CatmullRom, 400, 300), dark)
                << width << std::hex << " dark " << dark;
        }
}

}  // namespace
