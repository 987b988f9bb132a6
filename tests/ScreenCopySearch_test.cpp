// The look at the screen copy while the game is in front: made once the window's own surface
// does not show the exchange screen, and finding it where the screen shows it (a picture
// drawn by OpenGL or Direct3D, an overlay, a stale surface), through the same placements and
// filters; where the screen shows the very pixels the window's search read, it fails again.
#include <gtest/gtest.h>

#include <vector>

#include "automation/ExchangeScreen.h"
#include "practice/StandInWindow.h"

namespace {

// The screen over the client area: another stand-in's pixels, with its reads counted.
class TCopyOf : public TScreenCopy {
public:
    explicit TCopyOf(TStandInWindow& shown) : Shown(shown) {}
    TClientSize Size() override { return Shown.ClientSize(); }
    TRect ShownPart() override { return Shown.ShownPart(); }
    void WillRead(const TRect& area) override { Announced.push_back(area); }
    COLORREF PixelAt(int x, int y) override { return Shown.PixelAt(x, y); }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

    TStandInWindow& Shown;
    std::vector<TRect> Announced;
};

// The game's window, in front, with that screen over it.
class TFrontWindow : public TStandInWindow {
public:
    TScreenCopy* Copy = nullptr;
    bool InFront() override { return true; }
    TScreenCopy* ScreenCopy() override { return Copy; }
};

void Show(TStandInWindow& window, bool exchangeScreen, TPictureFilter filter)
{
    window.Logging = false;
    window.Client = {1600, 1200};
    window.Scaling = {true, false, TPixelMapping::Centre, filter};
    window.Model.Showing = exchangeScreen;
    window.Attach(window.Title.c_str());
    window.BeginRead();
}

struct CopyCase {
    const char* Name;
    TPictureFilter Filter;
    bool WindowShowsExchange;
    bool ScreenShowsExchange;
    bool ScreenDiffers;  // the screen differs from the window's surface, if only in one pixel
    bool Found;
    bool FromScreen;
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ScreenCopySearch : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ScreenCopySearch, FindsTheScreenWhereTheScreenShowsIt)
{
    const CopyCase& c = GetParam();
    TFrontWindow window;
    TStandInWindow screen;
    Show(window, c.WindowShowsExchange, c.Filter);
    Show(screen, c.ScreenShowsExchange, c.Filter);
    // One pixel of the signature's strip, in the middle of the fitted picture.
    if (c.ScreenDiffers && c.WindowShowsExchange == c.ScreenShowsExchange)
        screen.Painted[{800, 500}] = 0x123456;
    TCopyOf copy(screen);
    window.Copy = &copy;
    TScreenPlacement where;
    EXPECT_EQ(FindExchangeScreen(window, where), c.Found);
    EXPECT_EQ(where.FromScreen, c.FromScreen);
    // The screen is looked at only after the window's own surface failed.
    EXPECT_EQ(copy.Announced.empty(), c.WindowShowsExchange);
}

using F = TPictureFilter;
INSTANTIATE_TEST_SUITE_P(InFront, ScreenCopySearch, ::testing::Values(
    CopyCase{"AnotherScreenSharpShownAlike", F::Sharp, false, false, false, false, false},
    CopyCase{"AnotherScreenBilinearShownAlike", F::Bilinear, false, false, false, false, false},
    CopyCase{"AnotherScreenCatmullRomShownAlike", F::CatmullRom, false, false, false, false, false},
    CopyCase{"AnotherScreenWithAPixelOtherOnScreen", F::Bilinear, false, false, true, false, false},
    CopyCase{"StaleSurfaceUnderTheExchangeScreen", F::Sharp, false, true, true, true, true},
    CopyCase{"StaleSurfaceUnderTheExchangeScreenSmoothed", F::CatmullRom, false, true, true, true, true},
    CopyCase{"TheExchangeScreenInTheSurface", F::Bilinear, true, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
