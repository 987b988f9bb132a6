// Gathering one hero's army on the other: the presses for given armies, and over many
// generated armies the promises the plan makes (no move the game refuses, the taking hero's
// stacks kept where they stand, the giving hero left with the stack the rule names).
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "automation/ArmyGather.h"
#include "automation/ArmyScanner.h"
#include "automation/ArmySlots.h"
#include "practice/ExchangeModel.h"
#include "tests/ArmyLetters.h"
#include "tests/Exchanges.h"

namespace {

using army_letters::Letters;
using army_letters::Place;
using army_letters::PressNames;

struct GatherCase {
    const char* Name;
    const char* Left;
    const char* Right;
    int Taker;
    const char* Presses;
    const char* LeftAfter;
    const char* RightAfter;
    int Moved, Merged, LeftBehind, NoRoom;
};

void PrintTo(const GatherCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ArmyGathers : public ::testing::TestWithParam<GatherCase> {};

TEST_P(ArmyGathers, PressInThisOrder)
{
    const GatherCase& c = GetParam();
    TExchangeModel model;
    Place(model, c.Left, c.Right);
    TArmyScan scan = ScanArmies(model);
    TArmyGather plan = PlanGather(scan, c.Taker);
    TExchangeResult result = GatherArmiesOn(model, plan);

    EXPECT_EQ(PressNames(model.Presses), c.Presses);
    EXPECT_EQ(Letters(model.Left), c.LeftAfter);
    EXPECT_EQ(Letters(model.Right), c.RightAfter);
    EXPECT_TRUE(model.Faults.empty()) << model.Faults[0];
    EXPECT_EQ(result.End, TExchangeEnd::Done);
    EXPECT_EQ(plan.Moved, c.Moved);
    EXPECT_EQ(plan.Merged, c.Merged);
    EXPECT_EQ(plan.LeftBehind, c.LeftBehind);
    EXPECT_EQ(plan.NoRoom, c.NoRoom);
}

INSTANTIATE_TEST_SUITE_P(Armies, ArmyGathers, ::testing::Values(
    // The highest slot stays; the rest keep their slot numbers.
    GatherCase{"IntoAnEmptyArmy", ".......", "AB.C...", 1, "R1 L1 R2 L2", "AB.....", "...C...", 2, 0, 1, 0},
    GatherCase{"ToTheRight", "AB.C...", ".......", 2, "L1 R1 L2 R2", "...C...", "AB.....", 2, 0, 1, 0},
    GatherCase{"MergesOntoItsCreatureElseTheLowestFreeSlot", "A..B...", ".A.C.E.", 1, "R2 L1 R4 L2", "AC.B...",
        ".....E.", 1, 1, 1, 0},
    // Slot 3 is free for its own stack, so the stack from slot 1 takes the next free one.
    GatherCase{"OwnSlotsFirst", "XY.....", "A.B.C..", 1, "R3 L3 R1 L4", "XYBA...", "....C..", 2, 0, 1, 0},
    // A stack that went in first counts for its creature's stacks after it.
    GatherCase{"MergesOntoAStackJustMovedIn", ".......", "AA.A...", 1, "R1 L1 R2 L1", "A......", "...A...", 1, 1, 1,
        0},
    GatherCase{"MergesOntoAStackMovedInLaterInSlotOrder", "XY.....", "A.BA.C.", 1, "R3 L3 R4 L4 R1 L4", "XYBA...",
        ".....C.", 2, 1, 1, 0},
    // The stack with nowhere to go stays, and the giving hero keeps it rather than his
    // highest one.
    GatherCase{"NoRoomCountsAsLeftBehind", "ABCDEFG", "H.A....", 1, "R3 L1", "ABCDEFG", "H......", 0, 1, 0, 1},
    GatherCase{"FullArmyOfOthersTakesNothing", "ABCDEFG", "HIJ....", 1, "", "ABCDEFG", "HIJ....", 0, 0, 0, 3},
    GatherCase{"TheLastStackStays", "A......", "...B...", 1, "", "A......", "...B...", 0, 0, 1, 0},
    GatherCase{"TheLastStackStaysAlsoWhenItCouldMerge", "...B...", "...B...", 2, "", "...B...", "...B...", 0, 0, 1,
        0},
    GatherCase{"NothingToGive", "ABC....", ".......", 1, "", "ABC....", ".......", 0, 0, 0, 0},
    // The stack kept is the highest even where it could have merged.
    GatherCase{"KeepsTheHighestWhateverItIs", "A......", "B.....A", 1, "R1 L2", "AB.....", "......A", 1, 0, 1, 0},
    // A full taking army still takes every stack of its creatures.
    GatherCase{"FullTakerMergesAll", "ABCDEFG", "GFEDCBA", 1, "R1 L7 R2 L6 R3 L5 R4 L4 R5 L3 R6 L2", "ABCDEFG",
        "......A", 0, 6, 1, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Merged stacks add up: the count in the taking slot is both stacks' counts.
TEST(ArmyGather, MergingAddsTheCounts)
{
    TExchangeModel model;
    Place(model, "A..B...", ".A.C.E.");
    GatherArmiesOn(model, PlanGather(ScanArmies(model), 1));
    EXPECT_EQ(model.Left[1], (TStack{1, 11 + 22}));
    EXPECT_EQ(model.Left[2], (TStack{3, 24}));
}

// The four probes of slot `slot` of `side` in `proof` from point `first` on: where they lie,
// what they showed and what the first pair must make them show.
void ExpectSlot(const TProof& proof, int first, int side, int slot, const COLORREF before[4], const COLORREF made[4])
{
    for (int p = 0; p < 4; ++p) {
        const TProofPoint& point = proof.Points[first + p];
        EXPECT_EQ(point.Point.X, ArmySlotX(side, slot) + ArmyProbeDx[p]) << "probe " << p;
        EXPECT_EQ(point.Point.Y, ArmySlotY + ArmyProbeDy[p]) << "probe " << p;
        EXPECT_EQ(point.Before, before[p]) << "probe " << p;
        EXPECT_EQ(point.Made, made[p]) << "probe " << p;
        EXPECT_FALSE(point.AnyBut);
    }
}

// The first pair is proven by the whole state it makes: its giving slot shows empty, and a
// stack moved into a free slot shows there as it showed where it came from.
TEST(ArmyGather, ProvesAMoveByBothSlots)
{
    TExchangeModel model;
    Place(model, ".......", "AB.C...");
    TArmyScan scan = ScanArmies(model);
    TArmyGather plan = PlanGather(scan, 1);
    EXPECT_EQ(plan.Presses.ProofAfter, 1);
    ASSERT_EQ(plan.Presses.Proof.Count, 8);
    ExpectSlot(plan.Presses.Proof, 0, RightSide, 1, scan.RightProbe[1], EmptySlotColours(1));
    ExpectSlot(plan.Presses.Proof, 4, LeftSide, 1, EmptySlotColours(1), scan.RightProbe[1]);
}

// A merge leaves the taking slot showing the creature it showed: its giving slot alone tells
// it was made. A gather with nothing to press proves nothing.
TEST(ArmyGather, ProvesAMergeByItsGivingSlot)
{
    TExchangeModel model;
    // R2's A merges onto L1's first.
    Place(model, "A..B...", ".A.C.E.");
    TArmyScan scan = ScanArmies(model);
    TArmyGather plan = PlanGather(scan, 1);
    EXPECT_EQ(plan.Presses.ProofAfter, 1);
    ASSERT_EQ(plan.Presses.Proof.Count, 4);
    ExpectSlot(plan.Presses.Proof, 0, RightSide, 2, scan.RightProbe[2], EmptySlotColours(2));
    TExchangeModel none;
    Place(none, "A......", "...B...");
    EXPECT_EQ(PlanGather(ScanArmies(none), 1).Presses.ProofAfter, -1);
}

// Seeded random armies of few creatures, so that one creature stands in several slots of a
// hero and on both sides, with empty, light and full armies; both directions.
TEST(ArmyGatherProperty, SeededRandomArmies)
{
    std::mt19937 random(20261231);
    int failures = 0;
    std::map<std::string, int> seen;
    for (int n = 0; n < 40000 && failures < 10; ++n) {
        int kinds = 1 + static_cast<int>(random() % 6);
        unsigned fill[3] = {0, static_cast<unsigned>(random() % 101), static_cast<unsigned>(random() % 101)};
        TExchangeModel model;
        for (int i = 1; i <= 7; ++i) {
            if (random() % 100 < fill[1])
                model.Left[i] = {1 + static_cast<int>(random() % kinds), 1 + static_cast<int>(random() % 999)};
            if (random() % 100 < fill[2])
                model.Right[i] = {1 + static_cast<int>(random() % kinds), 1 + static_cast<int>(random() % 999)};
        }
        int taker = 1 + n % 2;
        const TExchangeModel before = model;
        TArmyScan scan = ScanArmies(model);
        TArmyGather plan = PlanGather(scan, taker);
        TExchangeResult result = GatherArmiesOn(model, plan);

        const TStack* giving = taker == 1 ? before.Right : before.Left;
        const TStack* taking = taker == 1 ? before.Left : before.Right;
        const TStack* gave = taker == 1 ? model.Right : model.Left;
        const TStack* took = taker == 1 ? model.Left : model.Right;
        std::string why;
        auto fail = [&](const std::string& what) {
            if (why.empty())
                why = what;
        };
        if (!model.Faults.empty())
            fail("a move the game refuses: " + model.Faults[0]);
        if (result.End != TExchangeEnd::Done || result.Taken != 2 * (plan.Moved + plan.Merged))
            fail("not every press taken");
        if (model.SelectedSide != 0)
            fail("a stack left selected");
        std::map<int, long> total;
        for (int i = 1; i <= 7; ++i) {
            total[before.Left[i].Creature] += before.Left[i].Count;
            total[before.Right[i].Creature] += before.Right[i].Count;
            total[model.Left[i].Creature] -= model.Left[i].Count;
            total[model.Right[i].Creature] -= model.Right[i].Count;
        }
        for (auto [creature, count] : total)
            if (creature != 0 && count != 0)
                fail("creatures lost or made");
        int highest = 0, stacks = 0;
        for (int i = 1; i <= 7; ++i) {
            if (giving[i].Creature != 0) {
                highest = i;
                ++stacks;
            }
            // The taking hero's stacks stay in place; their counts may grow.
            if (taking[i].Creature != 0 && took[i].Creature != taking[i].Creature)
                fail("a taking stack moved");
        }
        for (int g = 1; g <= 7; ++g) {
            if (giving[g].Creature == 0)
                continue;
            bool stays = plan.To[g] == 0;
            if (stays != (gave[g] == giving[g]))
                fail("the plan and the screen differ on slot " + std::to_string(g));
            if (!stays && took[plan.To[g]].Creature != giving[g].Creature)
                fail("a stack went elsewhere than planned");
            // A stack that does not merge takes its own slot number when that was free.
            bool merges = false;
            for (int t = 1; t <= 7; ++t)
                merges = merges || (taking[t].Creature == giving[g].Creature);
            if (!stays && !merges && taking[g].Creature == 0 && plan.To[g] != g) {
                bool earlier = false;
                for (int h = 1; h < g; ++h)
                    earlier = earlier || (giving[h].Creature == giving[g].Creature && plan.To[h] != 0);
                if (!earlier)
                    fail("a stack did not keep its free slot number");
            }
        }
        // What stays: the stacks with nowhere to go, or else exactly the highest one.
        int stayed = 0;
        for (int g = 1; g <= 7; ++g) {
            if (gave[g].Creature == 0)
                continue;
            ++stayed;
            if (plan.NoRoom == 0 && g != highest)
                fail("a stack stayed that is not the highest");
            if (plan.NoRoom > 0) {
                for (int t = 1; t <= 7; ++t)
                    if (took[t].Creature == 0 || took[t].Creature == gave[g].Creature)
                        fail("a stack stayed that had somewhere to go");
            }
        }
        if (stayed != plan.LeftBehind + plan.NoRoom || (stacks > 0 && stayed == 0))
            fail("the giving hero keeps no stack, or other than counted");
        if (plan.LeftBehind != (stacks > 0 && plan.NoRoom == 0 ? 1 : 0))
            fail("kept counted wrong");
        if (plan.Moved + plan.Merged + plan.LeftBehind + plan.NoRoom != stacks)
            fail("stacks counted wrong");
        ++seen[plan.NoRoom > 0 ? "no room" : plan.Merged > 0 ? "merged" : plan.Moved > 0 ? "moved" : "nothing"];
        if (!why.empty()) {
            ++failures;
            ADD_FAILURE() << why << "\n before L " << Letters(before.Left) << " R " << Letters(before.Right)
                          << ", to the " << (taker == 1 ? "left" : "right") << "\n after  L " << Letters(model.Left)
                          << " R " << Letters(model.Right) << "\n presses " << PressNames(model.Presses);
        }
    }
    EXPECT_EQ(failures, 0);
    // The sample reaches every kind of outcome.
    for (const char* kind : {"no room", "merged", "moved", "nothing"})
        EXPECT_GT(seen[kind], 1000) << kind;
}

}  // namespace
