// Whole actions on scaled and smoothed pictures, and on a game whose window's own surface
// does not hold the picture: the same presses, in the game's own coordinates, as on the
// plain 800 x 600 screen, or none at all; never others.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "automation/HotkeyAction.h"
#include "gameview/DisplayScaling.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"
#include "tests/Exchanges.h"
#include "tests/SamplePositions.h"

namespace {

struct TSetup {
    const char* Name;
    TClientSize Client;
    bool Stretch;
    TPixelMapping Mapping;
    TPictureFilter Filter;
    TColourMode Colours;
    // Every probe reads, so every sample is exchanged; otherwise a sample may be left
    // alone because some probe reads as unknown, but is never pressed otherwise.
    bool Exchanges = true;
    // Rows of the client area past the screen's bottom edge and above its top edge, the
    // picture scaled to the rest.
    int RowsPastScreen = 0;
    int RowsAboveScreen = 0;
};

const TPixelMapping Centre = TPixelMapping::Centre;
const TPixelMapping Edge = TPixelMapping::Edge;
const TPictureFilter Sharp = TPictureFilter::Sharp;
const TPictureFilter CatmullRom = TPictureFilter::CatmullRom;
const TPictureFilter Bilinear = TPictureFilter::Bilinear;

const TSetup Setups[] = {
    {"fitted 1000 x 750 (1.25), centre", {1000, 750}, false, Centre, Sharp, TColourMode::Exact},
    {"fitted 1024 x 768 (1.28), centre", {1024, 768}, false, Centre, Sharp, TColourMode::Exact},
    {"fitted 1024 x 768 (1.28), edge", {1024, 768}, false, Edge, Sharp, TColourMode::True},
    {"fitted 1200 x 900 (1.5), edge", {1200, 900}, false, Edge, Sharp, TColourMode::Exact},
    {"fitted 1366 x 768 (1.28), edge", {1366, 768}, false, Edge, Sharp, TColourMode::Shift},
    {"fitted 1280 x 960 (1.6), centre", {1280, 960}, false, Centre, Sharp, TColourMode::Exact},
    {"fitted 1600 x 1200 (2)", {1600, 1200}, false, Centre, Sharp, TColourMode::Exact},
    {"fitted 1920 x 1440 (2.4), edge", {1920, 1440}, false, Edge, Sharp, TColourMode::Exact},
    {"fitted 2400 x 1800 (3)", {2400, 1800}, false, Centre, Sharp, TColourMode::True},
    {"stretched 1280 x 720 (1.6 x 1.2), centre", {1280, 720}, true, Centre, Sharp, TColourMode::Exact},
    {"stretched 1280 x 720 (1.6 x 1.2), edge", {1280, 720}, true, Edge, Sharp, TColourMode::Exact},
    {"stretched 1025 x 769, edge", {1025, 769}, true, Edge, Sharp, TColourMode::Exact},
    // The wrapper's filters over the practice screen's textured art, its probes lone pixels.
    // Through Catmull-Rom an equipment probe in dark art, beside client pixels the filter
    // limited at black, reads as unknown; below 1.6 some probes read as unknown through
    // either filter (too few client pixels per game pixel to separate a level from the one
    // beside it): the actions that need them press nothing.
    {"fitted 1000 x 750 (1.25), Catmull-Rom", {1000, 750}, false, Centre, CatmullRom, TColourMode::Exact, false},
    {"fitted 1024 x 768 (1.28), Catmull-Rom", {1024, 768}, false, Centre, CatmullRom, TColourMode::Exact, false},
    {"fitted 1200 x 900 (1.5), Catmull-Rom", {1200, 900}, false, Centre, CatmullRom, TColourMode::Exact, false},
    {"fitted 1280 x 960 (1.6), Catmull-Rom", {1280, 960}, false, Centre, CatmullRom, TColourMode::Exact, false},
    {"stretched 1280 x 720 (1.6 x 1.2), Catmull-Rom", {1280, 720}, true, Centre, CatmullRom, TColourMode::Exact, false},
    {"fitted 1920 x 1080 (1.8), Catmull-Rom", {1920, 1080}, false, Centre, CatmullRom, TColourMode::Exact, false},
    {"fitted 1600 x 1200 (2), Catmull-Rom", {1600, 1200}, false, Centre, CatmullRom, TColourMode::True, false},
    {"fitted 1920 x 1440 (2.4), Catmull-Rom", {1920, 1440}, false, Centre, CatmullRom, TColourMode::Exact, false},
    {"fitted 2400 x 1800 (3), Catmull-Rom", {2400, 1800}, false, Centre, CatmullRom, TColourMode::Shift, false},
    {"stretched 1920 x 1080 (2.4 x 1.8), Catmull-Rom", {1920, 1080}, true, Centre, CatmullRom, TColourMode::Exact, false},
    {"fitted 1000 x 750 (1.25), bilinear", {1000, 750}, false, Centre, Bilinear, TColourMode::Exact, false},
    {"fitted 1024 x 768 (1.28), bilinear", {1024, 768}, false, Centre, Bilinear, TColourMode::Exact, false},
    {"fitted 1200 x 900 (1.5), bilinear", {1200, 900}, false, Centre, Bilinear, TColourMode::Exact, false},
    {"fitted 1280 x 960 (1.6), bilinear", {1280, 960}, false, Centre, Bilinear, TColourMode::Exact},
    {"fitted 1920 x 1080 (1.8), bilinear", {1920, 1080}, false, Centre, Bilinear, TColourMode::True},
    {"fitted 1600 x 1200 (2), bilinear", {1600, 1200}, false, Centre, Bilinear, TColourMode::Exact},
    {"fitted 1920 x 1440 (2.4), bilinear", {1920, 1440}, false, Centre, Bilinear, TColourMode::Exact},
    {"fitted 2400 x 1800 (3), bilinear", {2400, 1800}, false, Centre, Bilinear, TColourMode::Exact},
    {"stretched 1920 x 1080 (2.4 x 1.8), bilinear", {1920, 1080}, true, Centre, Bilinear, TColourMode::Exact},
    {"stretched 1280 x 720 (1.6 x 1.2), bilinear", {1280, 720}, true, Centre, Bilinear, TColourMode::Exact, false},
    // Full screen on 1920 x 1080 and 1920 x 1600 in a window one row taller than the screen.
    {"stretched to a 1920 x 1080 screen, one row past it", {1920, 1081}, true, Centre, Sharp, TColourMode::Exact, true, 1},
    {"fitted to a 1920 x 1600 screen, one row past it", {1920, 1601}, false, Edge, Sharp, TColourMode::Exact, true, 1},
    // The same a row above the screen's top edge: the part shown does not start at row 0.
    {"stretched to a 1920 x 1080 screen, one row above it", {1920, 1081}, true, Centre, Sharp, TColourMode::Exact, true, 0, 1},
    {"fitted to a 1920 x 1600 screen, one row above it", {1920, 1601}, false, Edge, Sharp, TColourMode::Exact, true, 0, 1},
};

std::vector<std::filesystem::path> SamplePositions()
{
    std::vector<std::filesystem::path> files;
    std::filesystem::path dir = SamplePositionsFolder();
    for (const auto& file : std::filesystem::directory_iterator(dir))
        files.push_back(file.path());
    return files;
}

void Show(TStandInWindow& window, const TSetup& s)
{
    window.Client = s.Client;
    window.RowsPastScreen = s.RowsPastScreen;
    window.RowsAboveScreen = s.RowsAboveScreen;
    window.Scaling = {true, s.Stretch, s.Mapping, s.Filter};
    window.Colours = s.Colours;
}

TEST(ScaledSetups, EverySampleActsAsAt800x600)
{
    int samples = 0;
    std::vector<int> exchanged(std::size(Setups), 0);
    for (const auto& file : SamplePositions()) {
        TExchangeModel position;
        std::string error;
        ASSERT_TRUE(LoadPosition(file.string().c_str(), position, error)) << file << error;
        for (int hotkey : {1, 2}) {
            TStandInWindow plain;
            plain.Model = position;
            RunHotkeyAction(plain, plain.Title.c_str(), hotkey);
            for (const TSetup& s : Setups) {
                TStandInWindow window;
                window.Model = position;
                window.Logging = false;
                Show(window, s);
                RunHotkeyAction(window, window.Title.c_str(), hotkey);
                if (s.Exchanges || !window.Model.Presses.empty()) {
                    EXPECT_EQ(window.Model.Presses, plain.Model.Presses) << file.filename() << " F1" << (hotkey - 1)
                                                                         << ", " << s.Name;
                }
                exchanged[&s - Setups] += window.Model.Presses == plain.Model.Presses ? 1 : 0;
                EXPECT_EQ(window.Model.Faults, plain.Model.Faults) << file.filename() << ", " << s.Name;
            }
        }
        ++samples;
    }
    EXPECT_GE(samples, 5);
    // Where a probe may read as unknown, most samples are still exchanged. The figures of the
    // smoothed setups are printed for the README's table.
    for (const TSetup& s : Setups) {
        EXPECT_GE(exchanged[&s - Setups], s.Exchanges ? 2 * samples : samples / 2) << s.Name;
        if (s.Filter != Sharp)
            std::printf("  %s: %d of %d sample actions exchanged\n", s.Name, exchanged[&s - Setups], 2 * samples);
    }
}

// On a smoothed picture, one uneven client pixel inside the area a probe is read over makes
// that probe unknown: the action that needs it presses nothing at all.
struct UnknownCase {
    const char* Name;
    int Hotkey;
    int GameX, GameY;  // the probe made unknown
};

void PrintTo(const UnknownCase& c, std::ostream* os)
{
    *os << c.Name;
}

class SmoothedUnknown : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(SmoothedUnknown, PressesNothing)
{
    const UnknownCase& c = GetParam();
    std::filesystem::path file = SamplePositionsFolder() / "demo.txt";
    int smoothed = 0;
    for (const TSetup& s : Setups) {
        if (s.Filter == Sharp)
            continue;
        // Below 1.5 the client pixel beside the probe's own may be the only one that samples
        // its game pixel nearly alone: any colour there is one the filter makes of some game
        // picture, and the probe, which it hardly touches, still reads.
        TScaledPlacement shown = PictureIn({true, s.Stretch, s.Mapping, s.Filter}, s.Client.Width, s.Client.Height);
        if (shown.X.Size * 2 < shown.X.Game * 3 || shown.Y.Size * 2 < shown.Y.Game * 3)
            continue;
        TStandInWindow window;
        std::string error;
        ASSERT_TRUE(LoadPosition(file.string().c_str(), window.Model, error));
        // Where the clean picture is exchanged,
        TStandInWindow clean;
        clean.Model = window.Model;
        Show(clean, s);
        RunHotkeyAction(clean, clean.Title.c_str(), c.Hotkey);
        if (clean.Model.Presses.empty())
            continue;
        ++smoothed;
        Show(window, s);
        TScaledPlacement picture = PictureIn(window.Scaling, s.Client.Width, s.Client.Height);
        // one client pixel beside the probe's own that no filter makes of the game's pixels
        // (of a middling colour: a channel at either end of the range could have been limited
        // there, and says less) makes the action press nothing.
        window.Painted[{ClientPixelFor(picture.X, c.GameX) + 1, ClientPixelFor(picture.Y, c.GameY)}] = 0x7F3F9F;
        THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), c.Hotkey);
        EXPECT_TRUE(window.Model.Presses.empty()) << s.Name;
        EXPECT_EQ(outcome.End, TActionEnd::Unreadable) << s.Name;
    }
    // Every setup at 1.8 and up, with both filters.
    EXPECT_GE(smoothed, 8);
}

INSTANTIATE_TEST_SUITE_P(Probes, SmoothedUnknown, ::testing::Values(
    UnknownCase{"F10LeftSlot3ProbeB", 1, 36 * 3 + 52 - 3, 145},
    UnknownCase{"F10RightSlot7ProbeD", 1, 36 * 7 + 470 - 8, 150},
    UnknownCase{"F11LastGroupRightProbe3", 2, 495, 462},
    UnknownCase{"F11FirstMarkerLeft", 2, 250, 200}),
    [](const auto& info) { return std::string(info.param.Name); });

// F11 reads each group again just before pressing it: a group that reads as unknown then
// ends the exchange there, after the groups before it were exchanged, and says so.
struct UnknownGroupCase {
    const char* Name;
    int X, Y;                // the probe that reads as unknown once a press was made
    int FirstUnpressedX, FirstUnpressedY;  // its group's first press in the whole exchange
};

void PrintTo(const UnknownGroupCase& c, std::ostream* os)
{
    *os << c.Name;
}

class UnknownGroup : public ::testing::TestWithParam<UnknownGroupCase> {};

TEST_P(UnknownGroup, EndsTheArtifactExchangeThere)
{
    const UnknownGroupCase& c = GetParam();
    TStandInWindow window;
    std::string error;
    std::filesystem::path file = SamplePositionsFolder() / "full-equipment.txt";
    ASSERT_TRUE(LoadPosition(file.string().c_str(), window.Model, error));
    TExchangeModel whole = window.Model;
    ExchangeArtifactsOn(whole);
    std::vector<TPress> before;
    for (const TPress& p : whole.Presses) {
        if (p.X == c.FirstUnpressedX && p.Y == c.FirstUnpressedY)
            break;
        before.push_back(p);
    }
    ASSERT_FALSE(before.empty());
    ASSERT_LT(before.size(), whole.Presses.size());

    window.UnknownX = c.X;
    window.UnknownY = c.Y;
    window.UnknownAfter = 1;
    window.Attach(window.Title.c_str());
    window.BeginRead();
    TExchangeResult result = ExchangeArtifactsOn(window);
    EXPECT_EQ(window.Model.Presses, before);
    EXPECT_EQ(result.End, TExchangeEnd::Unknown);
    EXPECT_EQ(result.Taken, static_cast<int>(before.size()));
}

INSTANTIATE_TEST_SUITE_P(Groups, UnknownGroup, ::testing::Values(
    UnknownGroupCase{"MarkerGroup2Left", 300, 200, 732, 200},
    UnknownGroupCase{"MarkerGroup3Right", 737, 240, 305, 240},
    UnknownGroupCase{"PlainGroup10Right", 731, 358, 299, 358}),
    [](const auto& info) { return std::string(info.param.Name); });

// The game behind a window whose own surface shows black (a picture presented by OpenGL or
// Direct3D, or drawn by a wrapper's window on top), while the screen shows the picture at
// 1.5 times the window's own pixels (a window that is not DPI-aware on a display at 150 %).
class TTwoSourceWindow : public TStandInWindow {
public:
    bool SurfaceShows = false;
    bool Front = true;
    int CopiesOpened = 0;

    COLORREF PixelAt(int x, int y) override
    {
        COLORREF own = TStandInWindow::PixelAt(x, y);
        return SurfaceShows || own == CLR_INVALID ? own : 0x000000;
    }
    bool InFront() override { return Front; }
    void BeginRead() override
    {
        CopyOpen = false;
        TStandInWindow::BeginRead();
    }
    TScreenCopy* ScreenCopy() override
    {
        CopiesOpened += CopyOpen ? 0 : 1;
        CopyOpen = true;
        return &Copy;
    }

private:
    class TCopy : public TScreenCopy {
    public:
        explicit TCopy(TTwoSourceWindow& window) : Window(window) {}
        TClientSize Size() override { return {Window.Client.Width * 3 / 2, Window.Client.Height * 3 / 2}; }
        TRect ShownPart() override { return {0, 0, Size().Width, Size().Height}; }
        COLORREF PixelAt(int x, int y) override
        {
            TClientSize size = Size();
            return Window.TStandInWindow::PixelAt(WindowPixelOf(x, size.Width, Window.Client.Width),
                                                  WindowPixelOf(y, size.Height, Window.Client.Height));
        }
        TPressResult PressAt(int x, int y) override
        {
            TClientSize size = Size();
            return Window.PressAt(WindowPixelOf(x, size.Width, Window.Client.Width),
                                  WindowPixelOf(y, size.Height, Window.Client.Height));
        }

    private:
        TTwoSourceWindow& Window;
    };
    TCopy Copy{*this};
    bool CopyOpen = false;
};

struct SourceCase {
    const char* Name;
    bool SurfaceShows;
    bool Front;
    bool Exchanged;
    int CopiesOpened;
};

void PrintTo(const SourceCase& c, std::ostream* os)
{
    *os << c.Name;
}

class SourceOrder : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceOrder, TheWindowFirstThenTheScreenWhileTheGameIsInFront)
{
    const SourceCase& c = GetParam();
    std::filesystem::path file = SamplePositionsFolder() / "demo.txt";
    for (int hotkey : {1, 2}) {
        TTwoSourceWindow window;
        std::string error;
        ASSERT_TRUE(LoadPosition(file.string().c_str(), window.Model, error));
        TExchangeModel plain = window.Model;
        TStandInWindow reference;
        reference.Model = plain;
        RunHotkeyAction(reference, reference.Title.c_str(), hotkey);
        window.SurfaceShows = c.SurfaceShows;
        window.Front = c.Front;
        RunHotkeyAction(window, window.Title.c_str(), hotkey);
        EXPECT_EQ(window.CopiesOpened, c.CopiesOpened);
        if (c.Exchanged) {
            EXPECT_EQ(window.Model.Presses, reference.Model.Presses) << hotkey;
        } else {
            EXPECT_TRUE(window.Model.Presses.empty()) << hotkey;
        }
        if (c.SurfaceShows) {
            EXPECT_EQ(window.Count("Pixel"), reference.Count("Pixel")) << "the surface is read as the reference window is";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, SourceOrder, ::testing::Values(
    SourceCase{"SurfaceShowsIt", true, true, true, 0},
    SourceCase{"SurfaceBlackGameInFront", false, true, true, 1},
    SourceCase{"SurfaceBlackGameBehind", false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
