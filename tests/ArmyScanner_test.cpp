// Reading the two armies off the exchange screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "automation/ArmyScanner.h"
#include "practice/ArmyModel.h"
#include "practice/StandInWindow.h"
#include "tests/ArmyPoints.h"

namespace {

using test_points::ProbeDx;
using test_points::ProbeDy;
using test_points::SlotX;

// Every test here goes through this helper, so a window's log opens with "Attach" and "BeginRead".
// The model and the painted points must be set before the call, since the screen is read during
// it.
TArmyScan Scan(TStandInWindow& window)
{
    window.Attach(window.Title.c_str());
    window.BeginRead();
    return ScanArmies(window);
}

// The whole log is compared, so a press, a repeated read or a read skipped once a slot is known to
// be occupied would fail. The probe is the outermost loop and the side the innermost: the first
// reads are 88,145 and 506,145 (slot 1 on each side), and 4 * 7 * 2 = 56 reads follow the two
// opening entries.
TEST(ArmyScanner, ReadsAllAProbesThenBThenCThenDLeftBeforeRightAndNeverPresses)
{
    TStandInWindow window;
    window.Model.Left[2] = {1, 5};
    Scan(window);
    std::vector<std::string> expected = {"Attach", "BeginRead"};
    for (int p = 0; p < 4; ++p)
        for (int i = 1; i <= 7; ++i)
            for (int side = 1; side <= 2; ++side)
                expected.push_back("Pixel " + std::to_string(SlotX(side, i) + ProbeDx[p]) + "," +
                                   std::to_string(145 + ProbeDy[p]));
    EXPECT_EQ(window.Log, expected);
}

// Only the right side's slot 6 is filled, so its probes must show the creature's colours while the
// left's show the backdrop; swapped sides would fail both checks.
TEST(ArmyScanner, KeepsTheProbesItRead)
{
    TStandInWindow window;
    window.Model.Right[6] = {9, 5};
    TArmyScan scan = Scan(window);
    COLORREF creature[4];
    CreatureColours(9, creature);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(scan.RightProbe[6][p], creature[p]);
        EXPECT_EQ(scan.LeftProbe[6][p], ArmyEmptyColours[6][p]);
    }
}

// Occupied slots per side as a string of seven '.' (empty) or 'x' (a stack).
struct ScanCase {
    const char* Name;
    const char* Left;
    const char* Right;
    // The free values are the highest empty slot's number, or 0 when the side is full.
    int LeftCount, LeftFree, RightCount, RightFree;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of ScanCase
// for failures to show the case's name.
void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << c.Name;
}


class ArmyScans : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ArmyScans, CountsStacksAndFindsTheHighestFreeSlot)
{
    const ScanCase& c = GetParam();
    TStandInWindow window;
    for (int i = 1; i <= 7; ++i) {
        // Slots count from 1 and the string from 0. Creatures are 1 to 7 on the left and 11 to 17
        // on the right, so no two slots share one.
        if (c.Left[i - 1] == 'x')
            window.Model.Left[i] = {i, 10};
        if (c.Right[i - 1] == 'x')
            window.Model.Right[i] = {10 + i, 10};
    }
    TArmyScan scan = Scan(window);
    EXPECT_EQ(scan.LeftCount, c.LeftCount);
    EXPECT_EQ(scan.LeftFree, c.LeftFree);
    EXPECT_EQ(scan.RightCount, c.RightCount);
    EXPECT_EQ(scan.RightFree, c.RightFree);
    for (int i = 1; i <= 7; ++i) {
        // An occupied slot holds its side's number, 1 or 2, and an empty one 0.
        EXPECT_EQ(scan.LeftSlot[i], c.Left[i - 1] == 'x' ? 1 : 0) << "left " << i;
        EXPECT_EQ(scan.RightSlot[i], c.Right[i - 1] == 'x' ? 2 : 0) << "right " << i;
    }
}

// In "x.xx.xx" slots 2 and 5 are empty, which gives a count of 5 and a highest free slot of 5.
INSTANTIATE_TEST_SUITE_P(Sides, ArmyScans, ::testing::Values(
    ScanCase{"AllEmpty", ".......", ".......", 0, 7, 0, 7},
    ScanCase{"FullLeftEmptyRight", "xxxxxxx", ".......", 7, 0, 0, 7},
    ScanCase{"BothFull", "xxxxxxx", "xxxxxxx", 7, 0, 7, 0},
    ScanCase{"EmptySlotsTwoAndFive", "x.xx.xx", "x......", 5, 5, 1, 7},
    ScanCase{"OnlySlotOneFree", ".xxxxxx", "xxxxxx.", 6, 1, 6, 7}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ArmyScanner, OneDifferingProbeOfFourMakesASlotOccupied)
{
    for (int side = 1; side <= 2; ++side) {
        for (int p = 0; p < 4; ++p) {
            // A new window for each probe keeps the painted points from adding up, so one
            // differing probe alone decides.
            TStandInWindow window;
            // One step of red's top five bits.
            window.Painted[{SlotX(side, 4) + ProbeDx[p], 145 + ProbeDy[p]}] =
                ArmyEmptyColours[4][p] ^ 0x000008;
            TArmyScan scan = Scan(window);
            EXPECT_EQ(side == 1 ? scan.LeftSlot[4] : scan.RightSlot[4], side) << p;
            EXPECT_EQ(side == 1 ? scan.LeftCount : scan.RightCount, 1) << p;
            // Slot 4 is the one occupied, so 7 stays the highest free slot.
            EXPECT_EQ(side == 1 ? scan.LeftFree : scan.RightFree, 7) << p;
        }
    }
}

// A COLORREF is 0x00bbggrr, so the mask flips the low three bits of blue and red and the low two
// of green, and none of these may count.
TEST(ArmyScanner, OtherLowBitsInEveryChannelStillShowAnEmptySlot)
{
    for (int side = 1; side <= 2; ++side) {
        for (int p = 0; p < 4; ++p) {
            TStandInWindow window;
            window.Painted[{SlotX(side, 4) + ProbeDx[p], 145 + ProbeDy[p]}] =
                ArmyEmptyColours[4][p] ^ 0x070307;
            TArmyScan scan = Scan(window);
            EXPECT_EQ(side == 1 ? scan.LeftSlot[4] : scan.RightSlot[4], 0) << p;
            EXPECT_EQ(side == 1 ? scan.LeftCount : scan.RightCount, 0) << p;
        }
    }
}

// The backdrop of another slot number is not this slot's: the table is per slot.
TEST(ArmyScanner, AnotherSlotsBackdropCountsAsAStack)
{
    TStandInWindow window;
    for (int p = 0; p < 4; ++p)
        window.Painted[{SlotX(1, 7) + ProbeDx[p], 145 + ProbeDy[p]}] = ArmyEmptyColours[1][p];
    TArmyScan scan = Scan(window);
    EXPECT_EQ(scan.LeftSlot[7], 1);
    // With slot 7 taken as occupied, the highest free slot drops to 6.
    EXPECT_EQ(scan.LeftFree, 6);
}

}  // namespace
