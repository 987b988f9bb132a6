// The areas an action announces before it reads: every read lies inside the area announced
// last since the screen last changed, so a screen that fetches announced areas in one go
// never serves a pixel from before a press, nor misses one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "automation/HotkeyAction.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"
#include "tests/CaseName.h"
#include "tests/SamplePositions.h"
#include "tests/SmoothedPictures.h"

namespace {

// The model behind the game's title, noting each read that no current area covers and each
// area fetched (announced while the last fetch was still good and covered it: no fetch).
class TAreaCheckingWindow : public TStandInWindow {
public:
    std::vector<std::string> Uncovered;
    int Fetches = 0;
    // Sets of reads (each after an announcement) that came after the action's first press,
    // and the pixels each fetch after a press took.
    int ReadsAfterPress = 0;
    std::vector<long> FetchesAfterPress;

    void WillRead(const TRect& area) override
    {
        Announced = true;
        if (Current && Area.Contains(area.Left, area.Top) && Area.Contains(area.Right - 1, area.Bottom - 1))
            return;
        Area = area;
        Current = true;
        ++Fetches;
        if (Presses > 0)
            FetchesAfterPress.push_back(static_cast<long>(area.Right - area.Left) * (area.Bottom - area.Top));
    }
    COLORREF PixelAt(int x, int y) override
    {
        if (!Current || !Area.Contains(x, y))
            Uncovered.push_back(std::to_string(x) + "," + std::to_string(y));
        if (Announced && Presses > 0)
            ++ReadsAfterPress;
        Announced = false;
        COLORREF shown = TStandInWindow::PixelAt(x, y);
        if (Renderer == TRenderer::Exact || !IsSolvedFilter(Scaling.Filter) || Unreadable(shown))
            return shown;
        TScaledPlacement placement = PictureIn(Scaling, Client.Width, Client.Height);
        auto game = [this](int gx, int gy) { return GameColour(gx, gy); };
        return SmoothedPictures::RenderedPixel(Renderer, placement, Scaling.Filter, x, y, game,
                                               SmoothedPictures::Hash(1, x, y));
    }
    TPressResult PressAt(int x, int y) override
    {
        Current = false;
        ++Presses;
        return TStandInWindow::PressAt(x, y);
    }
    int Presses = 0;
    // How a smoothed picture's arithmetic is done (tests/SmoothedPictures.h).
    TRenderer Renderer = TRenderer::Exact;

private:
    TRect Area;
    bool Current = false;
    bool Announced = false;
};

struct TAreaCase {
    const char* Position;
    int Hotkey;
};

class ReadAreas : public testing::TestWithParam<TAreaCase> {};

TEST_P(ReadAreas, EveryReadLiesInTheCurrentArea)
{
    std::filesystem::path dir = SamplePositionsFolder();
    TAreaCheckingWindow window;
    std::string error;
    ASSERT_TRUE(LoadPosition((dir / GetParam().Position).string().c_str(), window.Model, error)) << error;
    window.Logging = false;
    RunHotkeyAction(window, window.Title.c_str(), GetParam().Hotkey);
    EXPECT_TRUE(window.Uncovered.empty()) << "first uncovered read at " << window.Uncovered.front();
    // The signature strip, then the army strip or the equipment area: one fetch each. After
    // a press: F10 one fetch, of the first pair it pressed, to see it taken; F11 one for
    // each group read, no larger than a group's own probes (the widest, a three-probe group,
    // spans 455 x 21 pixels), but for the one that also looks again at the first group
    // pressed, no larger than two groups in a row (the most, groups 7 and 8, 488 x 52).
    int most = GetParam().Hotkey == 1 ? 3 : 2 + window.ReadsAfterPress;
    EXPECT_GE(window.Fetches, 1);
    EXPECT_LE(window.Fetches, most);
    int larger = 0;
    for (long pixels : window.FetchesAfterPress) {
        larger += pixels > 455 * 21;
        EXPECT_LE(pixels, GetParam().Hotkey == 1 ? 800 * 9 : 488 * 52) << "a fetch after a press takes more than it needs";
    }
    EXPECT_LE(larger, 1) << "more than one fetch after a press takes more than the next group";
}

const TAreaCase AreaCases[] = {
    {"single-stacks.txt", 1},      {"full-armies.txt", 1},     {"full-armies-same-pairs.txt", 1},
    {"uneven-armies.txt", 1},      {"same-creature-slot.txt", 1}, {"other-screen.txt", 1},
    {"full-equipment.txt", 2},     {"marker-items.txt", 2},    {"every-artifact-group.txt", 2},
    {"demo.txt", 2},               {"other-screen.txt", 2},
};

INSTANTIATE_TEST_SUITE_P(Positions, ReadAreas, testing::ValuesIn(AreaCases),
    [](const testing::TestParamInfo<TAreaCase>& info) { return PositionCaseName(info.param.Position, info.param.Hotkey); });

// A picture the wrapper smoothed is read through its filter from the same fetches as the
// same picture shown sharp, but for the column through the signature that tells a sharp
// picture, which a smoothed row spares: larger ones (the client pixels around each probe),
// no more, and every client pixel a read through the filter takes in lies inside them, from
// the widest windows at a factor of 1.1 to the smallest at 2, with each renderer's
// arithmetic. An action that reads every probe it needs makes the same presses from one
// fetch fewer; one that meets a probe it cannot read stops there, after the presses before
// it.
struct TSmoothedAreaCase {
    TClientSize Client;
    TRenderer Renderer;
};

void PrintTo(const TSmoothedAreaCase& c, std::ostream* os)
{
    *os << c.Client.Width << " x " << c.Client.Height << ", renderer " << static_cast<int>(c.Renderer);
}

class SmoothedReadAreas : public testing::TestWithParam<TSmoothedAreaCase> {};

TEST_P(SmoothedReadAreas, AsManyFetchesAsTheSharpPicture)
{
    const TSmoothedAreaCase& setup = GetParam();
    std::filesystem::path dir = SamplePositionsFolder();
    for (const TAreaCase& c : AreaCases)
        for (TPictureFilter filter : {TPictureFilter::CatmullRom, TPictureFilter::Bilinear}) {
            TAreaCheckingWindow sharp, smoothed;
            for (TAreaCheckingWindow* window : {&sharp, &smoothed}) {
                std::string error;
                ASSERT_TRUE(LoadPosition((dir / c.Position).string().c_str(), window->Model, error)) << error;
                window->Logging = false;
                window->Client = setup.Client;
                window->Scaling = {true, false, TPixelMapping::Centre,
                                   window == &sharp ? TPictureFilter::Sharp : filter};
                window->Renderer = setup.Renderer;
                RunHotkeyAction(*window, window->Title.c_str(), c.Hotkey);
                EXPECT_TRUE(window->Uncovered.empty())
                    << setup.Client.Width << "x" << setup.Client.Height << " renderer "
                    << static_cast<int>(setup.Renderer) << " filter " << static_cast<int>(filter) << " "
                    << c.Position << " first uncovered read at " << window->Uncovered.front();
            }
            const std::vector<TPress>& pressed = smoothed.Model.Presses;
            bool all = !pressed.empty() && pressed == sharp.Model.Presses;
            ASSERT_TRUE(pressed.size() <= sharp.Model.Presses.size() &&
                        std::equal(pressed.begin(), pressed.end(), sharp.Model.Presses.begin()))
                << c.Position << " filter " << static_cast<int>(filter) << ": other presses than the sharp picture's";
            if (all) {
                EXPECT_EQ(smoothed.Fetches + 1, sharp.Fetches) << c.Position << " F1" << c.Hotkey - 1 << " filter "
                                                           << static_cast<int>(filter);
            }
        }
}

const TSmoothedAreaCase SmoothedAreaCases[] = {
    {{1600, 1200}, TRenderer::Exact},
    {{880, 660}, TRenderer::Exact},
    {{1200, 900}, TRenderer::EightBit},
    {{1280, 960}, TRenderer::LevelOff},
};

std::string SmoothedAreaCaseName(const testing::TestParamInfo<TSmoothedAreaCase>& info)
{
    const char* const renderers[] = {"Exact", "LevelOff", "EightBit"};
    return std::to_string(info.param.Client.Width) + renderers[static_cast<int>(info.param.Renderer)];
}

INSTANTIATE_TEST_SUITE_P(Setups, SmoothedReadAreas, testing::ValuesIn(SmoothedAreaCases), SmoothedAreaCaseName);

}  // namespace
