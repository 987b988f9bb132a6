// Which pixel of a window that is not DPI-aware a physical screen pixel lies on.
#include <gtest/gtest.h>

#include "gameview/DisplayScaling.h"

namespace {

struct ScalingCase {
    int PhysicalSize, LogicalSize;
    // Physical pixel, and the window's own pixel it lies on: floor((physical + 0.5) × logical
    // / physical size), worked out by hand.
    int Physical, Logical;
};

void PrintTo(const ScalingCase& c, std::ostream* os)
{
    *os << c.PhysicalSize << " over " << c.LogicalSize << ", pixel " << c.Physical;
}

class DisplayScaling : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(DisplayScaling, EachPhysicalPixelIsTakenAtItsCentre)
{
    const ScalingCase& c = GetParam();
    EXPECT_EQ(WindowPixelOf(c.Physical, c.PhysicalSize, c.LogicalSize), c.Logical);
}

INSTANTIATE_TEST_SUITE_P(Factors, DisplayScaling, ::testing::Values(
    // Unscaled, and a whole factor (200 %).
    ScalingCase{800, 800, 437, 437},
    ScalingCase{1600, 800, 875, 437},
    // 150 %: pixel 1 spans 0.67 .. 1.33 of the window's, its centre 1.0; pixel 4's centre 3.0.
    ScalingCase{1200, 800, 1, 1},
    ScalingCase{1200, 800, 4, 3},
    ScalingCase{1200, 800, 656, 437},
    // 125 %: pixel 2's centre lies at 2.0, pixel 7's at 6.0.
    ScalingCase{1000, 800, 2, 2},
    ScalingCase{1000, 800, 7, 6},
    // 175 %: pixel 3's centre lies at 2.0.
    ScalingCase{1400, 800, 3, 2}));

}  // namespace
