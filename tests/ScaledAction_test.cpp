// Whole actions on scaled and smoothed pictures, and on a game whose window's own surface
// does not hold the picture: the same presses, in the game's own coordinates, as on the
// plain 800 x 600 screen, or none at all; never others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "gameview/DisplayScaling.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"
#include "tests/Exchanges.h"
#include "tests/SamplePositions.h"
#include "tests/SmoothedPictures.h"

namespace {

// A picture a wrapper scaled without smoothing: every sample is exchanged.
struct TSetup {
    const char* Name;
    TClientSize Client;
    bool Stretch;
    TPixelMapping Mapping;
    TColourMode Colours;
    // Rows of the client area past the screen's bottom edge and above its top edge, the
    // picture scaled to the rest.
    int RowsPastScreen = 0;
    int RowsAboveScreen = 0;
};

const TPixelMapping Centre = TPixelMapping::Centre;
const TPixelMapping Edge = TPixelMapping::Edge;
const TPictureFilter CatmullRom = TPictureFilter::CatmullRom;
const TPictureFilter Bilinear = TPictureFilter::Bilinear;

const TSetup Setups[] = {
    {"fitted 1000 x 750 (1.25), centre", {1000, 750}, false, Centre, TColourMode::Exact},
    {"fitted 1024 x 768 (1.28), centre", {1024, 768}, false, Centre, TColourMode::Exact},
    {"fitted 1024 x 768 (1.28), edge", {1024, 768}, false, Edge, TColourMode::True},
    {"fitted 1200 x 900 (1.5), edge", {1200, 900}, false, Edge, TColourMode::Exact},
    {"fitted 1366 x 768 (1.28), edge", {1366, 768}, false, Edge, TColourMode::Shift},
    {"fitted 1280 x 960 (1.6), centre", {1280, 960}, false, Centre, TColourMode::Exact},
    {"fitted 1600 x 1200 (2)", {1600, 1200}, false, Centre, TColourMode::Exact},
    {"fitted 1920 x 1440 (2.4), edge", {1920, 1440}, false, Edge, TColourMode::Exact},
    {"fitted 2400 x 1800 (3)", {2400, 1800}, false, Centre, TColourMode::True},
    {"stretched 1280 x 720 (1.6 x 1.2), centre", {1280, 720}, true, Centre, TColourMode::Exact},
    {"stretched 1280 x 720 (1.6 x 1.2), edge", {1280, 720}, true, Edge, TColourMode::Exact},
    {"stretched 1025 x 769, edge", {1025, 769}, true, Edge, TColourMode::Exact},
    // Full screen on 1920 x 1080 and 1920 x 1600 in a window one row taller than the screen.
    {"stretched to a 1920 x 1080 screen, one row past it", {1920, 1081}, true, Centre, TColourMode::Exact, 1},
    {"fitted to a 1920 x 1600 screen, one row past it", {1920, 1601}, false, Edge, TColourMode::Exact, 1},
    // The same a row above the screen's top edge: the part shown does not start at row 0.
    {"stretched to a 1920 x 1080 screen, one row above it", {1920, 1081}, true, Centre, TColourMode::Exact, 0, 1},
    {"fitted to a 1920 x 1600 screen, one row above it", {1920, 1601}, false, Edge, TColourMode::Exact, 0, 1},
};

// A picture the wrapper scaled to the whole client area and smoothed, centre-mapped.
struct TSmoothedSetup {
    const char* Name;
    TClientSize Client;
    bool Stretch;
    TPictureFilter Filter;
    TColourMode Colours;
    // With the filter's exact arithmetic every probe of F10 and F11 reads, so every sample
    // is exchanged; otherwise a sample may be left alone because some probe reads as
    // unknown, but is never pressed otherwise.
    bool Exchanges;
    // The gathers run here too. Each costs about as much as a swap, reading the same probes,
    // so they run at two factors only: 1.8, the commonest screen's, and 2.
    bool Gathers = false;
};

// The wrapper's filters over the practice screen's textured art, its probes lone pixels.
// Below 1.5 through Catmull-Rom, and below 1.6 through the bilinear filter, some probes read
// as unknown (too few client pixels per game pixel to separate a level from the one beside
// it): the actions that need them press nothing.
const TSmoothedSetup SmoothedSetups[] = {
    {"fitted 1000 x 750 (1.25), Catmull-Rom", {1000, 750}, false, CatmullRom, TColourMode::Exact, false},
    {"fitted 1024 x 768 (1.28), Catmull-Rom", {1024, 768}, false, CatmullRom, TColourMode::Exact, false},
    {"fitted 1200 x 900 (1.5), Catmull-Rom", {1200, 900}, false, CatmullRom, TColourMode::Exact, true},
    {"fitted 1280 x 960 (1.6), Catmull-Rom", {1280, 960}, false, CatmullRom, TColourMode::Exact, true},
    {"stretched 1280 x 720 (1.6 x 1.2), Catmull-Rom", {1280, 720}, true, CatmullRom, TColourMode::Exact, false},
    {"fitted 1920 x 1080 (1.8), Catmull-Rom", {1920, 1080}, false, CatmullRom, TColourMode::Exact, true, true},
    {"fitted 1600 x 1200 (2), Catmull-Rom", {1600, 1200}, false, CatmullRom, TColourMode::True, true, true},
    {"fitted 1920 x 1440 (2.4), Catmull-Rom", {1920, 1440}, false, CatmullRom, TColourMode::Exact, true},
    {"fitted 2400 x 1800 (3), Catmull-Rom", {2400, 1800}, false, CatmullRom, TColourMode::Shift, true},
    {"stretched 1920 x 1080 (2.4 x 1.8), Catmull-Rom", {1920, 1080}, true, CatmullRom, TColourMode::Exact, true},
    {"fitted 1000 x 750 (1.25), bilinear", {1000, 750}, false, Bilinear, TColourMode::Exact, false},
    {"fitted 1024 x 768 (1.28), bilinear", {1024, 768}, false, Bilinear, TColourMode::Exact, false},
    {"fitted 1200 x 900 (1.5), bilinear", {1200, 900}, false, Bilinear, TColourMode::Exact, false},
    {"fitted 1280 x 960 (1.6), bilinear", {1280, 960}, false, Bilinear, TColourMode::Exact, true},
    {"fitted 1920 x 1080 (1.8), bilinear", {1920, 1080}, false, Bilinear, TColourMode::True, true, true},
    {"fitted 1600 x 1200 (2), bilinear", {1600, 1200}, false, Bilinear, TColourMode::Exact, true, true},
    {"fitted 1920 x 1440 (2.4), bilinear", {1920, 1440}, false, Bilinear, TColourMode::Exact, true},
    {"fitted 2400 x 1800 (3), bilinear", {2400, 1800}, false, Bilinear, TColourMode::Exact, true},
    {"stretched 1920 x 1080 (2.4 x 1.8), bilinear", {1920, 1080}, true, Bilinear, TColourMode::Exact, true},
    {"stretched 1280 x 720 (1.6 x 1.2), bilinear", {1280, 720}, true, Bilinear, TColourMode::Exact, false},
};

// The sample positions, in the order of their names.
std::vector<std::filesystem::path> SamplePositions()
{
    std::vector<std::filesystem::path> files;
    std::filesystem::path dir = SamplePositionsFolder();
    for (const auto& file : std::filesystem::directory_iterator(dir))
        files.push_back(file.path());
    std::sort(files.begin(), files.end());
    return files;
}

void Show(TStandInWindow& window, const TSetup& s)
{
    window.Client = s.Client;
    window.RowsPastScreen = s.RowsPastScreen;
    window.RowsAboveScreen = s.RowsAboveScreen;
    window.Scaling = {true, s.Stretch, s.Mapping, TPictureFilter::Sharp};
    window.Colours = s.Colours;
}

void Show(TStandInWindow& window, const TSmoothedSetup& s)
{
    window.Client = s.Client;
    window.Scaling = {true, s.Stretch, Centre, s.Filter};
    window.Colours = s.Colours;
}

TEST(ScaledSetups, EverySampleActsAsAt800x600)
{
    int samples = 0;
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
                EXPECT_EQ(window.Model.Presses, plain.Model.Presses) << file.filename() << " F1" << (hotkey - 1)
                                                                     << ", " << s.Name;
                EXPECT_EQ(window.Model.Faults, plain.Model.Faults) << file.filename() << ", " << s.Name;
            }
        }
        ++samples;
    }
    EXPECT_GE(samples, 5);
}

// The stand-in's smoothed picture as `Renderer` computes the filter (tests/SmoothedPictures.h),
// from the game's 800 x 600 picture as the stand-in draws it at each read: the exchange screen
// redraws after each click, for every renderer alike. Inside the picture, the stand-in's
// painted-over and unknown points do not apply.
class TRendererStandIn : public TStandInWindow {
public:
    TRenderer Renderer = TRenderer::Exact;
    // Chooses the one-level-off renderer's offsets, client pixel by client pixel.
    std::uint32_t Seed = 0;

    bool Attach(const char* title) override { return Attached = TStandInWindow::Attach(title); }
    void BeginRead() override
    {
        TStandInWindow::BeginRead();
        Reading = Attached;
        Forget();
    }
    void EndRead() override
    {
        TStandInWindow::EndRead();
        Reading = false;
    }
    COLORREF PixelAt(int x, int y) override
    {
        TScaledPlacement picture = PictureIn(Scaling, Client.Width, Client.Height);
        if (!Reading || !InPicture(picture, x, y))
            return TStandInWindow::PixelAt(x, y);
        auto game = [this, &picture](int gx, int gy) { return DrawnColour(picture, gx, gy); };
        return SmoothedPictures::RenderedPixel(Renderer, picture, Scaling.Filter, x, y, game,
                                               SmoothedPictures::Hash(Seed, x, y));
    }
    TPressResult PressAt(int x, int y) override
    {
        Forget();
        return TStandInWindow::PressAt(x, y);
    }
    bool LookAgain() override
    {
        Forget();
        return TStandInWindow::LookAgain();
    }

private:
    bool Attached = false;
    bool Reading = false;
    // The game's colours as drawn since the last press or look, each worked out once (the
    // 8-bit renderer takes a texel once per channel and sample): a colour counts while its
    // stamp is the current one.
    std::vector<COLORREF> Drawn;
    std::vector<std::uint32_t> Stamps;
    std::uint32_t Stamp = 1;

    COLORREF DrawnColour(const TScaledPlacement& picture, int gx, int gy)
    {
        std::size_t at = static_cast<std::size_t>(gy) * picture.X.Game + gx;
        if (Drawn.empty()) {
            Drawn.assign(static_cast<std::size_t>(picture.X.Game) * picture.Y.Game, 0);
            Stamps.assign(Drawn.size(), 0);
        }
        if (Stamps[at] != Stamp) {
            Drawn[at] = GameColour(gx, gy);
            Stamps[at] = Stamp;
        }
        return Drawn[at];
    }
    void Forget() { ++Stamp; }
};

// Presses as "x,y" in the game's coordinates, in order.
std::string PressList(const std::vector<TPress>& presses)
{
    std::string list;
    for (const TPress& p : presses)
        list += (list.empty() ? "" : " ") + std::to_string(p.X) + "," + std::to_string(p.Y);
    return list;
}

struct TRendererCase {
    TPictureFilter Filter;
    TRenderer Renderer;
    const char* Name;
};

void PrintTo(const TRendererCase& c, std::ostream* os)
{
    *os << c.Name;
}

// An action known to stop part-way: after its first presses a probe they must change reads
// as unknown, so it cannot see them taken and presses no further (Unconfirmed). Its presses
// are the plain screen's first ones, no others.
struct TKnownStop {
    const char* Position;
    const char* Key;
    const char* Setup;
    TRenderer Renderer;
    int Presses;
};

// The 8-bit picture of the item moved to the left hero's first marker slot (300, 200):
// its probe reads as unknown there, while before the presses every probe read.
const TKnownStop KnownStops[] = {
    {"demo.txt", "F8", "fitted 1920 x 1080 (1.8), Catmull-Rom", TRenderer::EightBit, 2},
};

const TKnownStop* KnownStopOf(const std::string& position, const THotkey& action, const TSmoothedSetup& s,
                              TRenderer renderer)
{
    for (const TKnownStop& k : KnownStops)
        if (position == k.Position && std::string(action.Name) == k.Key && std::string(s.Name) == k.Setup &&
            renderer == k.Renderer)
            return &k;
    return nullptr;
}

class SmoothedActions : public ::testing::TestWithParam<TRendererCase> {};

// Every smoothed setup of the filter with the renderer, F10 and F11 (and at some factors the
// four gathers) on every sample position: the presses are the plain screen's, or none at all
// when a probe reads as unknown, and the game sees no other fault.
TEST_P(SmoothedActions, EverySampleActsAsAt800x600OrNotAtAll)
{
    const TRendererCase& c = GetParam();
    std::vector<const TSmoothedSetup*> rows;
    for (const TSmoothedSetup& s : SmoothedSetups)
        if (s.Filter == c.Filter)
            rows.push_back(&s);
    int samples = 0, knownStops = 0;
    // Per row, the actions exchanged of those that press anything on the plain screen (an
    // action with nothing to do there presses nothing on any picture, and tells nothing).
    std::vector<int> swaps(rows.size(), 0), gathers(rows.size(), 0);
    int swapsToDo = 0, gathersToDo = 0;
    for (const auto& file : SamplePositions()) {
        TExchangeModel position;
        std::string error;
        ASSERT_TRUE(LoadPosition(file.string().c_str(), position, error)) << file << error;
        for (const THotkey& action : Hotkeys) {
            bool swap = action.Kind == TActionKind::SwapArmies || action.Kind == TActionKind::SwapArtifacts;
            bool gather = action.Kind == TActionKind::GatherCreatures || action.Kind == TActionKind::GatherArtifacts;
            if (!swap && !gather)
                continue;
            TStandInWindow plain;
            plain.Model = position;
            plain.Logging = false;
            RunHotkeyAction(plain, plain.Title.c_str(), action.Id);
            bool toDo = !plain.Model.Presses.empty();
            (swap ? swapsToDo : gathersToDo) += toDo ? 1 : 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const TSmoothedSetup& s = *rows[i];
                if (gather && !s.Gathers)
                    continue;
                SCOPED_TRACE(file.filename().string() + " " + action.Name + ", " + s.Name + ", " + c.Name);
                TRendererStandIn window;
                window.Model = position;
                window.Logging = false;
                Show(window, s);
                window.Renderer = c.Renderer;
                window.Seed = SmoothedPictures::Hash(samples, action.Id, static_cast<std::uint32_t>(i));
                THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), action.Id);
                const std::vector<TPress>& pressed = window.Model.Presses;
                const TKnownStop* known = KnownStopOf(file.filename().string(), action, s, c.Renderer);
                if (known != nullptr) {
                    ++knownStops;
                    ASSERT_LE(static_cast<std::size_t>(known->Presses), plain.Model.Presses.size());
                    std::vector<TPress> first(plain.Model.Presses.begin(),
                                              plain.Model.Presses.begin() + known->Presses);
                    EXPECT_EQ(PressList(pressed), PressList(first))
                        << "a known stop pressed otherwise: once it presses as the plain screen, its row goes";
                    EXPECT_EQ(outcome.End, TActionEnd::Stopped);
                    EXPECT_EQ(outcome.Stop, TExchangeEnd::Unconfirmed);
                } else if (!pressed.empty() || (s.Exchanges && swap && c.Renderer == TRenderer::Exact)) {
                    EXPECT_EQ(PressList(pressed), PressList(plain.Model.Presses))
                        << "the action ended " << static_cast<int>(outcome.End) << ", stop "
                        << static_cast<int>(outcome.Stop);
                }
                EXPECT_EQ(window.Model.Faults, plain.Model.Faults);
                (swap ? swaps : gathers)[i] += toDo && pressed == plain.Model.Presses ? 1 : 0;
            }
        }
        ++samples;
    }
    EXPECT_GE(samples, 5);
    // Each known stop of these rows was met: none names a position, hotkey or setup that is
    // gone.
    int stops = 0;
    for (const TKnownStop& k : KnownStops)
        for (const TSmoothedSetup* s : rows)
            stops += k.Renderer == c.Renderer && std::string(s->Name) == k.Setup;
    EXPECT_EQ(knownStops, stops);
    // The figures are printed for the docs' tables.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (c.Renderer == TRenderer::Exact && rows[i]->Exchanges) {
            EXPECT_EQ(swaps[i], swapsToDo) << rows[i]->Name;
        }
        std::printf("  %s, %s: %d of %d sample actions exchanged", rows[i]->Name, c.Name, swaps[i], swapsToDo);
        if (rows[i]->Gathers)
            std::printf(", %d of %d sample gathers", gathers[i], gathersToDo);
        std::printf("\n");
    }
}

std::string RendererCaseName(const ::testing::TestParamInfo<TRendererCase>& info)
{
    const char* const renderers[] = {"Exact", "LevelOff", "EightBit"};
    return std::string(info.param.Filter == CatmullRom ? "CatmullRom" : "Bilinear") +
           renderers[static_cast<int>(info.param.Renderer)];
}

INSTANTIATE_TEST_SUITE_P(Renderers, SmoothedActions, ::testing::Values(
    TRendererCase{CatmullRom, TRenderer::Exact, "exact"},
    TRendererCase{CatmullRom, TRenderer::LevelOff, "a level off"},
    TRendererCase{CatmullRom, TRenderer::EightBit, "8-bit"},
    TRendererCase{Bilinear, TRenderer::Exact, "exact"},
    TRendererCase{Bilinear, TRenderer::LevelOff, "a level off"},
    TRendererCase{Bilinear, TRenderer::EightBit, "8-bit"}),
    RendererCaseName);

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
    for (const TSmoothedSetup& s : SmoothedSetups) {
        // Below 1.5 the client pixel beside the probe's own may be the only one that samples
        // its game pixel nearly alone: any colour there is one the filter makes of some game
        // picture, and the probe, which it hardly touches, still reads.
        TScaledPlacement shown = PictureIn({true, s.Stretch, Centre, s.Filter}, s.Client.Width, s.Client.Height);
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
