// A copy's area clipped to what the screen shows: the rectangle of a window's client area,
// in its own coordinates, within the screen's rectangle given in those coordinates.
#include <gtest/gtest.h>

#include "picture/Screen.h"

namespace {

struct TWithinCase {
    const char* Name;
    TRect Area;
    TRect Bounds;
    TRect Expected;
};

class Within : public testing::TestWithParam<TWithinCase> {};

TEST_P(Within, KeepsThePartInsideTheBounds)
{
    TRect got = GetParam().Area.Within(GetParam().Bounds);
    EXPECT_EQ(got.Left, GetParam().Expected.Left);
    EXPECT_EQ(got.Top, GetParam().Expected.Top);
    EXPECT_EQ(got.Right, GetParam().Expected.Right);
    EXPECT_EQ(got.Bottom, GetParam().Expected.Bottom);
}

INSTANTIATE_TEST_SUITE_P(Rects, Within, testing::Values(
    // A full-screen window one pixel taller than a 1920 x 1080 screen: a column through the
    // whole client area stops at the screen's last row.
    TWithinCase{"OnePixelTallerThanTheScreen", {400, 0, 401, 1081}, {0, 0, 1920, 1080}, {400, 0, 401, 1080}},
    // A window whose client area begins 100 pixels left of the screen (its corner at
    // x = -100): the screen starts at x = 100 of the client area.
    TWithinCase{"LeftOfTheScreen", {0, 0, 800, 600}, {100, 0, 2020, 1080}, {100, 0, 800, 600}},
    TWithinCase{"Inside", {10, 20, 30, 40}, {0, 0, 800, 600}, {10, 20, 30, 40}},
    // Wholly off the screen: nothing to copy.
    TWithinCase{"OffTheScreen", {0, 0, 800, 600}, {0, 700, 800, 1300}, {0, 700, 800, 600}}),
    [](const testing::TestParamInfo<TWithinCase>& info) { return std::string(info.param.Name); });

TEST(Within, EmptyWhenNothingOverlaps)
{
    TRect got = TRect{0, 0, 800, 600}.Within({0, 700, 800, 1300});
    EXPECT_FALSE(got.Left < got.Right && got.Top < got.Bottom);
}

}  // namespace
