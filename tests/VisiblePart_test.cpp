// The part of a window's client area that the monitors show, over layouts of one and two
// monitors: a window clipped to the monitor it is on, not to the box around all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameview/VisiblePart.h"

namespace {

// Two monitors side by side, the secondary one shorter: 1920 x 1080 and 1280 x 1024 right
// of it, tops aligned.
const std::vector<TRect> SideBySide = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
// A 1280 x 1024 monitor with a wider 1920 x 1080 one below it.
const std::vector<TRect> Stacked = {{0, 0, 1280, 1024}, {0, 1024, 1920, 2104}};
// A secondary 1280 x 1024 monitor left of the primary one, and one above it: negative origins.
const std::vector<TRect> LeftOfPrimary = {{-1280, 0, 0, 1024}, {0, 0, 1920, 1080}};
const std::vector<TRect> AbovePrimary = {{0, -1024, 1280, 0}, {0, 0, 1920, 1080}};
const std::vector<TRect> One = {{0, 0, 1920, 1080}};

struct TVisibleCase {
    const char* Name;
    std::vector<TRect> Monitors;
    TRect Area;  // the client area on the screen
    TRect Expected;  // in the area's own coordinates
};

void PrintTo(const TVisibleCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Visible : public testing::TestWithParam<TVisibleCase> {};

TEST_P(Visible, IsWhatTheMonitorsItOverlapsShow)
{
    const TVisibleCase& c = GetParam();
    TRect got = VisiblePart(c.Area, c.Monitors);
    EXPECT_EQ(got.Left, c.Expected.Left);
    EXPECT_EQ(got.Top, c.Expected.Top);
    EXPECT_EQ(got.Right, c.Expected.Right);
    EXPECT_EQ(got.Bottom, c.Expected.Bottom);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Visible, testing::Values(
    TVisibleCase{"InsideOneMonitor", One, {100, 50, 900, 650}, {0, 0, 800, 600}},
    // Full screen in a window a row taller than its monitor.
    TVisibleCase{"OneRowTallerThanTheOnlyMonitor", One, {0, 0, 1920, 1081}, {0, 0, 1920, 1080}},
    TVisibleCase{"OneRowTallerThanTheTallerOfTwo", SideBySide, {0, 0, 1920, 1081}, {0, 0, 1920, 1080}},
    // The box around both monitors is 1080 rows tall: only the window's own monitor clips it.
    TVisibleCase{"OneRowTallerThanTheShorterOfTwo", SideBySide, {1920, 0, 3200, 1025}, {0, 0, 1280, 1024}},
    TVisibleCase{"OneColumnWiderThanTheNarrowerStacked", Stacked, {0, 0, 1281, 1024}, {0, 0, 1280, 1024}},
    TVisibleCase{"OneRowTallerOnTheLowerStacked", Stacked, {0, 1024, 1920, 2105}, {0, 0, 1920, 1080}},
    TVisibleCase{"OnAMonitorLeftOfThePrimary", LeftOfPrimary, {-1280, 0, 0, 1025}, {0, 0, 1280, 1024}},
    TVisibleCase{"OnAMonitorAboveThePrimary", AbovePrimary, {0, -1024, 1281, 0}, {0, 0, 1280, 1024}},
    // A row taller on the upper monitor reaches the lower one, which shows that row.
    TVisibleCase{"OneRowIntoTheMonitorBelow", AbovePrimary, {0, -1024, 1280, 1}, {0, 0, 1280, 1025}},
    // Across two monitors: all of it where both reach, and below the shorter one as far as
    // the taller one shows (one picture over both).
    TVisibleCase{"SpanningTwo", SideBySide, {1600, 100, 2400, 700}, {0, 0, 800, 600}},
    TVisibleCase{"SpanningTwoPastTheShorter", SideBySide, {1600, 500, 2400, 1100}, {0, 0, 800, 580}},
    TVisibleCase{"SpanningTwoPastBoth", SideBySide, {1600, 900, 2400, 1500}, {0, 0, 800, 180}},
    // Starting above or left of the screen: the shown part does not begin at (0, 0).
    TVisibleCase{"PartlyAboveAndLeftOfTheScreen", One, {-10, -20, 790, 580}, {10, 20, 800, 600}},
    TVisibleCase{"FullScreenARowAboveTheScreen", One, {0, -1, 1920, 1080}, {0, 1, 1920, 1081}},
    TVisibleCase{"LeftOfTheLeftmostMonitor", LeftOfPrimary, {-1380, 100, -580, 700}, {100, 0, 800, 600}},
    // Over the gap the shorter monitor leaves below it, which the box around both includes.
    TVisibleCase{"OffEveryMonitorBelowTheShorter", SideBySide, {2000, 1030, 2800, 1630}, {0, 0, 0, 0}},
    TVisibleCase{"OffEveryMonitor", One, {4000, 0, 4800, 600}, {0, 0, 0, 0}},
    TVisibleCase{"NoMonitors", {}, {0, 0, 800, 600}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<TVisibleCase>& info) { return std::string(info.param.Name); });

TEST(ShownPart, IsTheVisiblePartOrTheWholeAreaWhenNoneIsVisible)
{
    TRect part = ShownPart({0, 1, 1920, 1081}, 1920, 1081);
    EXPECT_EQ(part.Top, 1);
    EXPECT_EQ(part.Bottom, 1081);
    TRect whole = ShownPart(VisiblePart({4000, 0, 4800, 600}, One), 800, 600);
    EXPECT_EQ(whole.Left, 0);
    EXPECT_EQ(whole.Top, 0);
    EXPECT_EQ(whole.Right, 800);
    EXPECT_EQ(whole.Bottom, 600);
}

}  // namespace
