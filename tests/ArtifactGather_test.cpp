// Gathering one hero's items on the other: the presses of each group in each situation, and
// over many generated arrangements the promise that every item whose slot is free on the
// taking hero moves there and everything else stays as it was.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "automation/ArtifactGather.h"
#include "practice/ExchangeModel.h"
#include "tests/EquipmentPoints.h"

namespace {

using namespace equipment_points;

TArtifactGather GatherOn(TScreen& screen, int taker, TExchangeResult* result = nullptr)
{
    TExchangeRun run(screen);
    TArtifactGather gather = GatherArtifacts(run, taker);
    if (result != nullptr)
        *result = run.Result;
    return gather;
}

// Whether the giving hero holds an item in group `g` whose slot is empty on the taking hero.
bool Moves(Holds holds, int taker)
{
    return holds == (taker == 1 ? Holds::RightOnly : Holds::LeftOnly);
}

struct GroupCase {
    int Group;
    Holds Situation;
    int Taker;
};

class GatherGroup : public ::testing::TestWithParam<GroupCase> {};

// One group equipped, every other slot empty: that group's item crosses to the taker when his
// slot is empty, with a press on each side, and nothing else is pressed.
TEST_P(GatherGroup, MovesOnlyIntoAnEmptySlot)
{
    const GroupCase& c = GetParam();
    TExchangeModel model;
    Equip(model, c.Group, c.Situation);
    TExchangeModel before = model;
    TExchangeResult result;
    TArtifactGather gather = GatherOn(model, c.Taker, &result);

    std::vector<TPress> expected;
    if (Moves(c.Situation, c.Taker))
        expected = c.Taker == 1 ? std::vector<TPress>{RTake(c.Group), L(c.Group)}
                                : std::vector<TPress>{L(c.Group), R(c.Group)};
    EXPECT_EQ(model.Presses, expected);
    EXPECT_TRUE(model.Faults.empty());
    EXPECT_EQ(model.Hand, 0);
    EXPECT_EQ(result.End, TExchangeEnd::Done);
    int* taking = c.Taker == 1 ? model.LeftItem : model.RightItem;
    int* giving = c.Taker == 1 ? model.RightItem : model.LeftItem;
    const int* had = c.Taker == 1 ? before.RightItem : before.LeftItem;
    const int* kept = c.Taker == 1 ? before.LeftItem : before.RightItem;
    if (Moves(c.Situation, c.Taker)) {
        EXPECT_EQ(taking[c.Group], had[c.Group]);
        EXPECT_EQ(giving[c.Group], 0);
    } else {
        EXPECT_EQ(taking[c.Group], kept[c.Group]);
        EXPECT_EQ(giving[c.Group], had[c.Group]);
    }
    EXPECT_EQ(gather.Moved, Moves(c.Situation, c.Taker) ? 1 : 0);
    EXPECT_EQ(gather.Stayed, c.Situation == Holds::Both ? 1 : 0);
}

std::vector<GroupCase> EveryGroupSituationAndTaker()
{
    std::vector<GroupCase> cases;
    for (int g = 1; g <= 17; ++g)
        for (Holds h : {Holds::LeftOnly, Holds::RightOnly, Holds::Both})
            for (int taker : {1, 2})
                cases.push_back({g, h, taker});
    return cases;
}

const char* HoldsName(Holds holds)
{
    switch (holds) {
    case Holds::Neither: return "Neither";
    case Holds::LeftOnly: return "LeftOnly";
    case Holds::RightOnly: return "RightOnly";
    case Holds::Both: return "Both";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Groups, GatherGroup, ::testing::ValuesIn(EveryGroupSituationAndTaker()),
    [](const auto& info) {
        return "Group" + std::to_string(info.param.Group) + HoldsName(info.param.Situation) +
               (info.param.Taker == 1 ? "ToLeft" : "ToRight");
    });

TEST(ArtifactGather, NothingEquippedPressesNothing)
{
    for (int taker : {1, 2}) {
        TExchangeModel model;
        TArtifactGather gather = GatherOn(model, taker);
        EXPECT_TRUE(model.Presses.empty());
        EXPECT_EQ(gather.Moved, 0);
        EXPECT_EQ(gather.Stayed, 0);
    }
}

// A group read as unknown ends the gather before its presses; the groups before it moved.
TEST(ArtifactGather, AnUnknownProbeEndsItBeforeThatGroup)
{
    class TUnknownAt : public TExchangeModel {
    public:
        COLORREF PixelAt(int x, int y) override
        {
            return x == R(9).X && y == R(9).Y ? CLR_UNKNOWN : TExchangeModel::PixelAt(x, y);
        }
    };
    TUnknownAt model;
    Equip(model, 4, Holds::LeftOnly);
    Equip(model, 9, Holds::LeftOnly);
    TExchangeResult result;
    TArtifactGather gather = GatherOn(model, 2, &result);
    EXPECT_EQ(model.Presses, (std::vector<TPress>{L(4), R(4)}));
    EXPECT_EQ(result.End, TExchangeEnd::Unknown);
    EXPECT_EQ(gather.Moved, 1);
}

// The property, over random arrangements and both takers: each item the giving hero wears
// moves when the taking hero's slot of its group is empty and stays otherwise; the taking
// hero's own items and the armies stay; the cursor ends empty and the game refuses nothing.
TEST(ArtifactGatherProperty, EveryItemWithRoomMovesAndNothingElse)
{
    std::mt19937 rng(20261231);
    int moved = 0, stayed = 0;
    for (int sample = 0; sample < 4000; ++sample) {
        TExchangeModel model;
        Holds holds[18] = {};
        for (int g = 1; g <= 17; ++g) {
            holds[g] = static_cast<Holds>(rng() % 4);
            Equip(model, g, holds[g]);
            if (model.LeftItem[g] != 0)
                model.LeftItem[g] += 1000 * static_cast<int>(rng() % 50);
            if (model.RightItem[g] != 0)
                model.RightItem[g] += 1000 * static_cast<int>(rng() % 50);
        }
        for (int i = 1; i <= 7; ++i) {
            model.Left[i] = {static_cast<int>(rng() % 3), 5};
            model.Right[i] = {static_cast<int>(rng() % 3), 7};
        }
        int taker = 1 + sample % 2;
        const TExchangeModel before = model;
        TExchangeResult result;
        TArtifactGather gather = GatherOn(model, taker, &result);

        SCOPED_TRACE("sample " + std::to_string(sample) + (taker == 1 ? ", to the left" : ", to the right"));
        int moves = 0, stays = 0;
        for (int g = 1; g <= 17; ++g) {
            bool goes = Moves(holds[g], taker);
            moves += goes;
            stays += holds[g] == Holds::Both;
            const int* taking = taker == 1 ? before.LeftItem : before.RightItem;
            const int* giving = taker == 1 ? before.RightItem : before.LeftItem;
            int takingNow = (taker == 1 ? model.LeftItem : model.RightItem)[g];
            int givingNow = (taker == 1 ? model.RightItem : model.LeftItem)[g];
            EXPECT_EQ(takingNow, goes ? giving[g] : taking[g]) << "group " << g;
            EXPECT_EQ(givingNow, goes ? 0 : giving[g]) << "group " << g;
        }
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(model.Left[i], before.Left[i]);
            EXPECT_EQ(model.Right[i], before.Right[i]);
        }
        EXPECT_EQ(model.Hand, 0);
        EXPECT_TRUE(model.Faults.empty());
        EXPECT_EQ(result.End, TExchangeEnd::Done);
        EXPECT_EQ(static_cast<int>(model.Presses.size()), 2 * moves);
        EXPECT_EQ(gather.Moved, moves);
        EXPECT_EQ(gather.Stayed, stays);
        moved += moves;
        stayed += stays;
        if (HasFailure())
            break;
    }
    EXPECT_GT(moved, 1000);
    EXPECT_GT(stayed, 1000);
}

}  // namespace
