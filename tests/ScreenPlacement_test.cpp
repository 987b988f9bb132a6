#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "automation/HotkeyAction.h"
#include "picture/ScreenPlacement.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"
#include "tests/SamplePositions.h"

namespace {

struct OriginCase {
    int Width;
    int Height;
    std::vector<std::pair<int, int>> Origins;
};

void PrintTo(const OriginCase& c, std::ostream* os)
{
    *os << c.Width << " x " << c.Height;
}

class PlacementRule : public ::testing::TestWithParam<OriginCase> {};

TEST_P(PlacementRule, TopLeftThenCentredInALargerArea)
{
    const OriginCase& c = GetParam();
    TScreenOrigin origins[2] = {{-1, -1}, {-1, -1}};
    int count = ScreenOrigins(c.Width, c.Height, origins);
    std::vector<std::pair<int, int>> got;
    for (int i = 0; i < count; ++i)
        got.push_back({origins[i].X, origins[i].Y});
    EXPECT_EQ(got, c.Origins);
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, PlacementRule, ::testing::Values(
    OriginCase{800, 600, {{0, 0}}},
    OriginCase{1024, 768, {{0, 0}, {112, 84}}},
    OriginCase{1366, 768, {{0, 0}, {283, 84}}},
    OriginCase{1280, 1024, {{0, 0}, {240, 212}}},
    OriginCase{1920, 1080, {{0, 0}, {560, 240}}},
    // Odd sizes round down.
    OriginCase{1025, 769, {{0, 0}, {112, 84}}},
    OriginCase{803, 605, {{0, 0}, {1, 2}}},
    // Larger in one direction only.
    OriginCase{1024, 600, {{0, 0}, {112, 0}}},
    OriginCase{800, 768, {{0, 0}, {0, 84}}},
    // One pixel larger: the centred corner is (0, 0) again and is not tried twice.
    OriginCase{801, 601, {{0, 0}}},
    // Smaller in either direction: only the top-left corner.
    OriginCase{640, 480, {{0, 0}}},
    OriginCase{799, 600, {{0, 0}}},
    OriginCase{1024, 599, {{0, 0}}},
    OriginCase{0, 0, {{0, 0}}},
    OriginCase{-5, 700, {{0, 0}}}));

// One action against a window of some client size with the model's screen drawn at a corner:
// how many pixels it reads, and where it presses.
struct ActionCase {
    const char* Name;
    TClientSize Client;
    int OriginX;
    int OriginY;
    bool Showing;
    int Reads;
    bool Found;  // the screen was recognised and pressed
    int ShiftX;  // where the presses land, relative to the screen's own points
    int ShiftY;
};

void PrintTo(const ActionCase& c, std::ostream* os)
{
    *os << c.Name;
}

class PlacedAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(PlacedAction, ReadsAndPressesThroughTheFirstCornerThatShowsTheScreen)
{
    const ActionCase& c = GetParam();
    TStandInWindow window;
    window.Client = c.Client;
    window.OriginX = c.OriginX;
    window.OriginY = c.OriginY;
    window.Model.Showing = c.Showing;
    window.Model.Left[2] = {3, 25};
    window.Model.Right[5] = {8, 4};
    RunHotkeyAction(window, window.Title.c_str(), 1);
    EXPECT_EQ(window.Count("Pixel"), c.Reads);
    std::vector<std::string> presses;
    for (const std::string& entry : window.Log)
        if (entry.rfind("Press", 0) == 0)
            presses.push_back(entry);
    if (!c.Found) {
        EXPECT_TRUE(presses.empty());
        return;
    }
    std::vector<std::string> want = {"Press " + std::to_string(124 + c.ShiftX) + "," + std::to_string(145 + c.ShiftY),
                                     "Press " + std::to_string(650 + c.ShiftX) + "," + std::to_string(145 + c.ShiftY)};
    EXPECT_EQ(presses, want);
    EXPECT_TRUE(window.Model.Faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Corners, PlacedAction, ::testing::Values(
    // 10 signature reads, 56 army reads, and 8 after the pair: both slots' probes, which show
    // the stacks moved.
    ActionCase{"At800x600", {800, 600}, 0, 0, true, 74, true, 0, 0},
    ActionCase{"Centred1024x768", {1024, 768}, 112, 84, true, 84, true, 112, 84},
    ActionCase{"Centred1366x768", {1366, 768}, 283, 84, true, 84, true, 283, 84},
    ActionCase{"CentredOddSize", {1025, 769}, 112, 84, true, 84, true, 112, 84},
    // A larger area with the screen at its top-left corner needs no second signature.
    ActionCase{"TopLeftOfALargerArea", {1024, 768}, 0, 0, true, 74, true, 0, 0},
    ActionCase{"OnePixelLarger", {801, 601}, 0, 0, true, 74, true, 0, 0},
    // Neither corner, nor the picture scaled to 1024 x 768 with either mapping: for each of
    // those a row and a column of the client area (1024 + 768 reads), then the signature
    // read as on a blurred picture (260 reads, each probe's area up to its first pixel of
    // other bytes), and with the centre mapping first through both filters, each given up at its
    // first probe read as another colour or its third unknown: 49 reads of the client pixels
    // around those probes through the bilinear filter, and 324 through the Catmull-Rom
    // filter, whose windows at a factor of 1.28 are wider.
    ActionCase{"NeitherCorner", {1024, 768}, 112, 84, false, 20 + 2 * (1024 + 768 + 260) + 49 + 324, false, 0, 0},
    ActionCase{"OtherScreenAt800x600", {800, 600}, 0, 0, false, 10, false, 0, 0},
    ActionCase{"SmallerArea", {700, 500}, 0, 0, false, 10, false, 0, 0},
    // Drawn off centre in a larger area: neither corner holds it.
    ActionCase{"OffCentre", {1024, 768}, 100, 84, true, 20 + 2 * (1024 + 768 + 260) + 49 + 324, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The whole of every sample position, both hotkeys, on every setup the program knows: the
// same presses, in the screen's own coordinates, as on the plain 800 x 600 screen.
TEST(Setups, EverySampleActsAsAt800x600)
{
    struct Setup { const char* Name; TClientSize Client; TColourMode Colours; };
    const Setup setups[] = {
        {"shift colours", {800, 600}, TColourMode::Shift},
        {"true colours", {800, 600}, TColourMode::True},
        {"1024 x 768", {1024, 768}, TColourMode::Exact},
        {"1366 x 768, true colours", {1366, 768}, TColourMode::True},
        {"1025 x 769, shift colours", {1025, 769}, TColourMode::Shift},
    };
    std::filesystem::path dir = SamplePositionsFolder();
    int samples = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        TExchangeModel position;
        std::string error;
        ASSERT_TRUE(LoadPosition(file.path().string().c_str(), position, error)) << file.path() << error;
        for (int hotkey : {1, 2}) {
            TStandInWindow plain;
            plain.Model = position;
            RunHotkeyAction(plain, plain.Title.c_str(), hotkey);
            for (const Setup& s : setups) {
                TStandInWindow window;
                window.Model = position;
                window.Client = s.Client;
                window.OriginX = (s.Client.Width - 800) / 2;
                window.OriginY = (s.Client.Height - 600) / 2;
                window.Colours = s.Colours;
                RunHotkeyAction(window, window.Title.c_str(), hotkey);
                EXPECT_EQ(window.Model.Presses, plain.Model.Presses) << file.path().filename() << " F1"
                                                                     << (hotkey - 1) << ", " << s.Name;
                EXPECT_EQ(window.Model.Faults, plain.Model.Faults) << file.path().filename() << ", " << s.Name;
            }
        }
        ++samples;
    }
    EXPECT_GE(samples, 5);
}

}  // namespace
