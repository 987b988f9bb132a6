// The army half of the exchange-screen model: what it shows and how it takes presses.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "practice/ArmyModel.h"
#include "tests/ArmyPoints.h"

namespace {

using test_points::ProbeDx;
using test_points::ProbeDy;
using test_points::SlotX;

// Fills the caller's four-element array with the colours at a slot's probe points, found as
// offsets from its press point at height 145. Index p is the same probe in
// ArmyEmptyColours[slot][p] and in what CreatureColours fills, so the tests can compare them entry
// by entry.
void ReadProbes(TExchangeModel& model, int side, int slot, COLORREF probes[4])
{
    for (int p = 0; p < 4; ++p)
        probes[p] = model.PixelAt(SlotX(side, slot) + ProbeDx[p], 145 + ProbeDy[p]);
}

// The expected colours are indexed by slot and not by side, so slot 3 must look the same for both
// heroes while each slot number has its own row.
TEST(ArmyModel, EmptySlotsShowTheirBackdropOnBothSides)
{
    TExchangeModel model;
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= 7; ++slot) {
            COLORREF probes[4];
            ReadProbes(model, side, slot, probes);
            for (int p = 0; p < 4; ++p)
                EXPECT_EQ(probes[p], ArmyEmptyColours[slot][p]) << side << "/" << slot << "/" << p;
        }
    }
}

TEST(ArmyModel, ACreatureLooksTheSameInEverySlotAndNeverLikeAnEmptyOne)
{
    // Holds the first probe's colour of each creature so far, cut down to GameColourBits. An
    // insert that finds its value already there fails the test, so this one probe must tell all
    // 2000 creatures apart.
    std::set<COLORREF> seenA;
    for (int creature = 1; creature <= 2000; ++creature) {
        COLORREF own[4];
        CreatureColours(creature, own);
        EXPECT_TRUE(seenA.insert(own[0] & GameColourBits).second) << "creature " << creature;
        for (int side = 1; side <= 2; ++side) {
            for (int slot = 1; slot <= 7; ++slot) {
                // A fresh model for each slot keeps the creature under test as the only stack on
                // the screen.
                TExchangeModel model;
                (side == 1 ? model.Left : model.Right)[slot] = {creature, 5};
                COLORREF probes[4];
                ReadProbes(model, side, slot, probes);
                // Counts, for each slot's empty backdrop, how many of the four probes match it;
                // SameColour adds 1 or 0.
                int emptyMatches[8] = {};
                for (int p = 0; p < 4; ++p) {
                    ASSERT_EQ(probes[p], own[p]);
                    for (int row = 1; row <= 7; ++row)
                        emptyMatches[row] += SameColour(probes[p], ArmyEmptyColours[row][p]);
                }
                // Up to three probes may agree with a backdrop by chance; only four would make the
                // stack read as an empty slot. Every row is checked, not just the stack's own
                // slot.
                for (int row = 1; row <= 7; ++row)
                    ASSERT_LT(emptyMatches[row], 4) << "creature " << creature;
            }
        }
    }
}

TEST(ArmyModel, SlotAreasHoldTheirProbesAndPressPointAndNeverOverlap)
{
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= 7; ++slot) {
            TRect r = ArmySlotRect(side, slot);
            EXPECT_EQ(r.Right - r.Left, 34);
            for (int p = 0; p < 4; ++p) {
                int s = 0, i = 0;
                ASSERT_TRUE(ArmySlotAt(SlotX(side, slot) + ProbeDx[p], 145 + ProbeDy[p], s, i));
                EXPECT_EQ(s, side);
                EXPECT_EQ(i, slot);
            }
            // Right and Bottom are exclusive. ArmySlotAt names one slot per point, so if every
            // pixel of each rectangle leads back to its own slot, no two rectangles can share a
            // pixel.
            for (int y = r.Top; y < r.Bottom; ++y) {
                for (int x = r.Left; x < r.Right; ++x) {
                    int s = 0, i = 0;
                    ASSERT_TRUE(ArmySlotAt(x, y, s, i));
                    ASSERT_TRUE(s == side && i == slot) << x << "," << y;
                }
            }
        }
    }
    // Press points lie 36 apart and areas are 34 wide, which leaves two columns between
    // neighbours: x 105 falls between slot 1 at 88 and slot 2 at 124.
    int s = 0, i = 0;
    // Between two slots, above the row, at a signature probe and at slot 0's press point.
    EXPECT_FALSE(ArmySlotAt(105, 145, s, i));
    EXPECT_FALSE(ArmySlotAt(88, 119, s, i));
    EXPECT_FALSE(ArmySlotAt(400, 200, s, i));
    EXPECT_FALSE(ArmySlotAt(52, 145, s, i));
}

TEST(ArmyModel, TheSelectedStackIsFramedWithoutTouchingItsProbes)
{
    TExchangeModel model;
    model.Left[3] = {4, 10};
    COLORREF before[4];
    ReadProbes(model, 1, 3, before);
    model.PressAt(SlotX(1, 3), 145);
    // Without a selection there would be no frame, and the unchanged probes below would prove
    // nothing.
    ASSERT_EQ(model.SelectedSide, 1);
    TRect r = ArmySlotRect(1, 3);
    // COLORREF keeps red in its lowest byte, so this is yellow, expected at the very corner of the
    // slot's area.
    EXPECT_EQ(model.PixelAt(r.Left, r.Top), 0x00FFFFu);
    COLORREF after[4];
    ReadProbes(model, 1, 3, after);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(after[p], before[p]);
}

// Presses as "L3" / "R5"; the armies before and after, and the faults expected.
struct PressCase {
    const char* Name;
    std::vector<std::pair<int, TStack>> Before;  // side*10 + slot → stack
    std::vector<const char*> Presses;
    std::vector<std::pair<int, TStack>> After;
    int Faults;
    // 1 is left, 2 is right and 0 means nothing is selected after the last press.
    int SelectedSide;
};

void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << c.Name;
}

// A key of 25 gives 25 / 10 = 2, the right hero, and 25 % 10 = 5, his slot. Slots not listed keep
// what the model held.
void Place(TExchangeModel& model, const std::vector<std::pair<int, TStack>>& stacks)
{
    for (auto [where, stack] : stacks)
        (where / 10 == 1 ? model.Left : model.Right)[where % 10] = stack;
}

class ArmyPresses : public ::testing::TestWithParam<PressCase> {};

TEST_P(ArmyPresses, FollowTheGamesRules)
{
    const PressCase& c = GetParam();
    TExchangeModel model;
    Place(model, c.Before);
    // Each press is a side letter and one digit. "L0" is accepted too and lands on slot 0's press
    // point, outside the army slots.
    for (const char* press : c.Presses) {
        int slot = press[1] - '0';
        model.PressAt(SlotX(press[0] == 'L' ? 1 : 2, slot), 145);
    }
    // Starting from an empty model makes every slot missing from After an expected empty one, so a
    // stack left behind or doubled is caught as well.
    TExchangeModel expected;
    Place(expected, c.After);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(model.Left[i], expected.Left[i]) << "left " << i;
        EXPECT_EQ(model.Right[i], expected.Right[i]) << "right " << i;
    }
    EXPECT_EQ(static_cast<int>(model.Faults.size()), c.Faults);
    // In LastStackCannotMoveAcross, R5 is refused and R2 then ends with side 2 selected. That
    // shows the refusal drops the selection: had L1 stayed selected, R2 would have exchanged the
    // two stacks.
    EXPECT_EQ(model.SelectedSide, c.SelectedSide);
}

// A and A2 are the same creature with different counts, so a merge shows as 10 + 7 = 17 and cannot
// be mistaken for an exchange.
const TStack A{1, 10}, A2{1, 7}, B{2, 20}, C{3, 30};

// Lone stacks may be exchanged across, since each hero still ends with one; only a move or merge
// that would empty his army counts as a fault.
INSTANTIATE_TEST_SUITE_P(Rules, ArmyPresses, ::testing::Values(
    PressCase{"SelectsAStack", {{11, A}, {22, B}}, {"L1"}, {{11, A}, {22, B}}, 0, 1},
    PressCase{"EmptySlotWithNothingSelectedDoesNothing", {{11, A}, {22, B}}, {"L4", "R6"},
              {{11, A}, {22, B}}, 0, 0},
    PressCase{"MovesIntoAnEmptySlot", {{11, A}, {12, C}, {22, B}}, {"L1", "R5"},
              {{12, C}, {22, B}, {25, A}}, 0, 0},
    PressCase{"ExchangesDifferentCreatures", {{11, A}, {22, B}}, {"L1", "R2"},
              {{11, B}, {22, A}}, 0, 0},
    PressCase{"ExchangesOnOneSide", {{11, A}, {13, C}, {22, B}}, {"L3", "L1"},
              {{11, C}, {13, A}, {22, B}}, 0, 0},
    PressCase{"MergesTheSameCreature", {{11, A}, {12, C}, {24, A2}}, {"L1", "R4"},
              {{12, C}, {24, {1, 17}}}, 0, 0},
    PressCase{"SecondPressOnTheSelectedStackOpensItsWindow", {{11, A}, {22, B}}, {"R2", "R2"},
              {{11, A}, {22, B}}, 1, 0},
    PressCase{"LastStackCannotMoveAcross", {{11, A}, {22, B}}, {"L1", "R5", "R2"},
              {{11, A}, {22, B}}, 1, 2},
    PressCase{"LastStackCannotMergeAcross", {{11, A}, {23, A2}}, {"R3", "L1"},
              {{11, A}, {23, A2}}, 1, 0},
    PressCase{"LastStackMayMoveWithinItsHero", {{11, A}, {22, B}}, {"L1", "L6"},
              {{16, A}, {22, B}}, 0, 0},
    // The count of a hero's stacks follows the moves: his second to last stack may go
    // across, his last one then may not, into an empty slot or onto its creature.
    PressCase{"TheLastStackIsTheOneLeftAfterMoves", {{11, A}, {12, C}, {22, B}}, {"L1", "R3", "L2", "R4"},
              {{12, C}, {22, B}, {23, A}}, 1, 0},
    PressCase{"TheLastStackLeftAfterAMergeCannotMerge", {{11, A}, {12, C}, {23, A2}, {25, C}}, {"L1", "R3", "L2", "R5"},
              {{12, C}, {23, {1, 17}}, {25, C}}, 1, 0},
    PressCase{"MergesWithinAHero", {{11, A}, {13, A2}, {22, B}}, {"L3", "L1"},
              {{11, {1, 17}}, {22, B}}, 0, 0},
    PressCase{"APressOffTheSlotsLeavesTheSelection", {{11, A}, {22, B}}, {"L1", "L0", "R2"},
              {{11, B}, {22, A}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The second press on left slot 1 opens the window and clears the selection, so the press on right
// slot 2 selects that stack instead of exchanging with it. The last press then tries to take the
// right hero's only stack.
TEST(ArmyModel, FaultsNameWhatHappened)
{
    TExchangeModel model;
    model.Left[1] = {1, 10};
    model.Right[2] = {2, 20};
    model.PressAt(SlotX(1, 1), 145);
    model.PressAt(SlotX(1, 1), 145);
    model.PressAt(SlotX(2, 2), 145);
    model.PressAt(SlotX(1, 5), 145);
    // Stops the test here on any other count, because the lines below index both entries.
    ASSERT_EQ(model.Faults.size(), 2u);
    EXPECT_EQ(model.Faults[0], "information window opened on left slot 1");
    EXPECT_EQ(model.Faults[1],
              "refused to take the right hero's last stack from right slot 2 to left slot 5");
}

}  // namespace
