// The presses the army exchange planner issues for given armies.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "automation/ArmyScanner.h"
#include "automation/HotkeyAction.h"
#include "practice/StandInWindow.h"
#include "tests/ArmyLetters.h"
#include "tests/Exchanges.h"

namespace {

using army_letters::Place;
using army_letters::PressNames;

// The presses of a call log, named as PressNames does.
std::vector<std::string> PressNamesOf(const std::vector<std::string>& log)
{
    std::vector<std::string> names;
    for (const std::string& entry : log) {
        int x = 0, y = 0;
        if (std::sscanf(entry.c_str(), "Press %d,%d", &x, &y) == 2)
            names.push_back(PressNames({{x, y}}));
    }
    return names;
}

struct PlanCase {
    const char* Name;
    const char* Left;
    const char* Right;
    const char* Presses;
    // Every stack ends with the other hero in the slot of its own number.
    bool SlotForSlot;
    int Faults;
};

void PrintTo(const PlanCase& c, std::ostream* os)
{
    *os << c.Name;
}


class ArmyPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ArmyPlans, PressInThisOrder)
{
    const PlanCase& c = GetParam();
    TStandInWindow window;
    Place(window.Model, c.Left, c.Right);
    TExchangeModel before = window.Model;
    window.Attach(window.Title.c_str());
    window.BeginRead();
    TArmyScan scan = ScanArmies(window);
    int reads = window.Count("Pixel");
    ExchangeArmiesOn(window, scan);

    EXPECT_EQ(PressNames(window.Model.Presses), c.Presses);
    // The plan reads the screen only once its first pair of stacks that look different is
    // pressed, to see it taken: the four probes of each of that pair's slots, which show
    // the stacks moved at once.
    EXPECT_EQ(window.Count("Pixel") - reads, c.Presses[0] != 0 ? 8 : 0) << "reads beyond the check of the first pair";
    EXPECT_EQ(static_cast<int>(window.Model.Faults.size()), c.Faults);
    if (c.SlotForSlot) {
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(window.Model.Left[i], before.Right[i]) << "left " << i;
            EXPECT_EQ(window.Model.Right[i], before.Left[i]) << "right " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Armies, ArmyPlans, ::testing::Values(
    PlanCase{"LeftGivesFirst", "ABC....", "....D..",
             "L1 R1 R5 L5 L2 R2 L3 R3", true, 0},
    PlanCase{"RightGivesFirstOnEqualCounts", "AB.....", "CD.....",
             "R1 L1 L2 R2", true, 0},
    PlanCase{"SingleStacksApartChangePlaces", "..A....", ".....B.", "L3 R6", false, 0},
    PlanCase{"SingleStacksOfOneCreatureInOneSlot", "...A...", "...A...", "", false, 0},
    PlanCase{"FullWithAPairInSlotOne", "ABCDEFG", "AHIJKLM",
             "R2 L2 L3 R3 L4 R4 L5 R5 L6 R6 L7 R7 L1 R2 R1 L1 R2 R1", true, 0},
    // Any third slot would hold the pair's own creature on the right after the main
    // phase, and pressing through it would merge: nothing is pressed.
    PlanCase{"FullAndEveryPairTheSame", "ABCDEFG", "ABCDEFG", "", false, 0},
    PlanCase{"LeftSingleRightTwo", "..A....", "B.C....", "R1 L1 L3 R3", true, 0},
    PlanCase{"PairThroughTheRightsFreeSlot", "A......", "A..B...",
             "R4 L4 L1 R4 R1 L1 R4 R1", true, 0},
    PlanCase{"PairThroughTheLeftsFreeSlot", "ABC....", "A..D...",
             "L2 R2 R4 L4 L3 R3 R1 L3 L1 R1 L3 L1", true, 0},
    // Right slot 2 holds the left's former slot 2 stack after the main phase, the pair's
    // own creature: slot 3 serves instead.
    PlanCase{"FullSkipsAThirdSlotOfThePairsCreature", "AACDEFG", "ABHIJKL",
             "R2 L2 L3 R3 L4 R4 L5 R5 L6 R6 L7 R7 L1 R3 R1 L1 R3 R1", true, 0},
    PlanCase{"FullWithNoThirdSlotLeavesThePair", "AAAAAAA", "ABBBBBB",
             "R2 L2 L3 R3 L4 R4 L5 R5 L6 R6 L7 R7", false, 0},
    // The one pair would merge the left's last stack into the right's: no press, as in
    // one slot.
    PlanCase{"SingleStacksOfOneCreatureApart", ".A.....", "....A..", "", false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ArmyPlans, FullWithNoThirdSlotStillExchangesEveryOtherSlot)
{
    TStandInWindow window;
    Place(window.Model, "AAAAAAA", "ABBBBBB");
    TExchangeModel before = window.Model;
    RunHotkeyAction(window, window.Title.c_str(), 1);
    EXPECT_EQ(window.Model.Left[1], before.Left[1]);
    EXPECT_EQ(window.Model.Right[1], before.Right[1]);
    for (int i = 2; i <= 7; ++i) {
        EXPECT_EQ(window.Model.Left[i], before.Right[i]);
        EXPECT_EQ(window.Model.Right[i], before.Left[i]);
    }
    EXPECT_TRUE(window.Model.Faults.empty());
}

TEST(ArmyPlans, F10ExchangesThroughTheHotkeyAction)
{
    TStandInWindow window;
    Place(window.Model, "AB.C...", ".DE...F");
    TExchangeModel before = window.Model;
    RunHotkeyAction(window, window.Title.c_str(), 1);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(window.Model.Left[i], before.Right[i]);
        EXPECT_EQ(window.Model.Right[i], before.Left[i]);
    }
    EXPECT_TRUE(window.Model.Faults.empty());
    EXPECT_EQ(window.Log.back(), "EndRead");
}

// A press the game does not take ends the plan there, in either phase: the one that failed
// is the last one tried.
TEST(ArmyPlans, StopAtTheFirstPressTheGameDoesNotTake)
{
    struct Case {
        const char* Left;
        const char* Right;
        std::vector<int> Failing;
    };
    const Case cases[] = {
        {"ABC....", "....D..", {1, 2, 3, 8}},
        {"..A....", ".....B.", {1, 2}},
        {"ABC....", "A..D...", {1, 6, 7, 8, 12}},
        {"ABCDEFG", "AHIJKLM", {12, 13, 18}},
    };
    for (const Case& c : cases) {
        TStandInWindow full;
        Place(full.Model, c.Left, c.Right);
        RunHotkeyAction(full, full.Title.c_str(), 1);
        std::vector<std::string> all = PressNamesOf(full.Log);
        for (int failing : c.Failing) {
            ASSERT_LE(failing, static_cast<int>(all.size())) << c.Left << " " << c.Right;
            TStandInWindow window;
            Place(window.Model, c.Left, c.Right);
            window.FailingPress = failing;
            RunHotkeyAction(window, window.Title.c_str(), 1);
            EXPECT_EQ(PressNamesOf(window.Log), std::vector<std::string>(all.begin(), all.begin() + failing))
                << c.Left << " " << c.Right << ", press " << failing << " fails";
            EXPECT_EQ(window.Log.back(), "EndRead");
        }
    }
}

TEST(ArmyPlans, F10WithOneSideEmptyPressesNothing)
{
    for (const char* right : {".......", "ABCDEFG"}) {
        TStandInWindow window;
        Place(window.Model, right[0] == '.' ? "AB....." : ".......", right);
        RunHotkeyAction(window, window.Title.c_str(), 1);
        EXPECT_EQ(window.Count("Press"), 0) << right;
        EXPECT_EQ(window.Count("Pixel"), 10 + 56) << right;
    }
}

}  // namespace
