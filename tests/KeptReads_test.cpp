// Reads through a filter kept between looks: a probe read again reads as a fresh read of the
// picture as it is now would, whether the client pixels around it changed or not. Over
// generated smoothed pictures at several factors, through both filters, with client pixels
// changed here and there between the looks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "picture/FilteredRead.h"
#include "picture/KeptReads.h"
#include "tests/SmoothedPictures.h"

namespace {

// The window with some client pixels shown otherwise: one pixel in each square of `step`
// client pixels, placed by `seed`, with its blue changed by one byte step.
class TChangedHereAndThere : public TScreen {
public:
    TChangedHereAndThere(TScreen& window, unsigned seed, int step) : Window(window), Seed(seed), Step(step) {}
    COLORREF PixelAt(int x, int y) override
    {
        COLORREF shown = Window.PixelAt(x, y);
        std::uint32_t h = SmoothedPictures::Hash(Seed, 5000 + y / Step, x / Step);
        bool changed = Step > 0 && x % Step == static_cast<int>(h % Step) && y % Step == static_cast<int>((h >> 8) % Step);
        return changed && shown != CLR_INVALID ? shown ^ 0x010000 : shown;
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

private:
    TScreen& Window;
    unsigned Seed;
    int Step;
};

TEST(KeptReads, ReadAgainAsAFreshReadOfThePictureAsItIsNow)
{
    int differed = 0, known = 0;
    for (int width : {1000, 1600, 1920})
        for (TPictureFilter filter : {TPictureFilter::CatmullRom, TPictureFilter::Bilinear})
            for (unsigned seed = 1; seed <= 12; ++seed) {
                TScaledPlacement placement = FittedPlacement(width, width * 3 / 4, TPixelMapping::Centre);
                TGeneratedPicture picture(seed, static_cast<TArt>(seed % 3), 4);
                TSmoothedWindow window(picture, placement, filter, TRenderer::LevelOff, seed);
                // Looked at as it is, again unchanged, then with pixels changed more and more
                // densely, and once more as it was.
                std::map<int, COLORREF> first;
                for (int step : {0, 0, 37, 11, 3, 0}) {
                    TChangedHereAndThere shown(window, seed, step);
                    for (std::size_t i = 0; i < picture.Probes.size(); ++i) {
                        TGamePoint p = picture.Probes[i];
                        COLORREF fresh = ReadThroughFilter(shown, placement, filter, p.X, p.Y);
                        COLORREF again = KeptReadThroughFilter(shown, placement, filter, p.X, p.Y);
                        ASSERT_EQ(again, fresh) << width << " filter " << static_cast<int>(filter) << " seed " << seed
                                                << " step " << step << " probe (" << p.X << ", " << p.Y << ")";
                        if (step == 0 && first.count(static_cast<int>(i)) == 0)
                            first[static_cast<int>(i)] = fresh;
                        differed += fresh != first[static_cast<int>(i)] ? 1 : 0;
                        known += fresh != CLR_UNKNOWN ? 1 : 0;
                    }
                }
            }
    // The changes must have changed reads, or the test would not tell a stale kept read; and
    // reads that come out as colours, not all unknown.
    EXPECT_GT(differed, 20);
    EXPECT_GT(known, 50);
}

}  // namespace
