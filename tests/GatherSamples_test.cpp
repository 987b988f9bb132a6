// The four gathers on every sample position: the presses and the end position that the rules
// as the players' guide (docs/guide.md) states them give, worked out here from the position's
// creatures and items alone, against what the exchange-screen model shows after the action's
// presses; never a move the game refuses, and the stack the giving hero keeps where the rule
// says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "automation/ArmySlots.h"
#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"
#include "tests/ArmyLetters.h"
#include "tests/EquipmentPoints.h"
#include "tests/SameHeroes.h"
#include "tests/SamplePositions.h"

namespace {

using army_letters::PressNames;

struct TPredicted {
    TExchangeModel End;
    std::vector<TPress> Presses;
    int Moved = 0, Merged = 0, LeftBehind = 0, NoRoom = 0;
};

TPress ArmyPoint(int side, int slot)
{
    return {ArmySlotX(side, slot), ArmySlotY};
}

// The guide's rule for creatures: each stack of the giving hero, by slot number, merges
// onto the taking hero's lowest stack of its creature, else takes the slot of its own number
// when free; the stacks left over then merge likewise or take the lowest free slot, or stay.
// When none stays so, the one in the giving hero's highest slot stays instead.
TPredicted PredictCreatures(const TExchangeModel& position, int taker)
{
    auto place = [&](int skip, TPredicted& p) {
        p = TPredicted{};
        p.End = position;
        TStack* giving = taker == 1 ? p.End.Right : p.End.Left;
        TStack* taking = taker == 1 ? p.End.Left : p.End.Right;
        bool done[8] = {};
        for (int round = 1; round <= 2; ++round)
            for (int g = 1; g <= 7; ++g) {
                if (giving[g].Creature == 0 || g == skip || done[g])
                    continue;
                int to = 0;
                for (int t = 7; t >= 1; --t)
                    if (taking[t].Creature == giving[g].Creature)
                        to = t;
                bool merges = to != 0;
                if (!merges && round == 1 && taking[g].Creature == 0)
                    to = g;
                for (int t = 7; t >= 1 && !merges && round == 2; --t)
                    if (taking[t].Creature == 0)
                        to = t;
                if (to == 0) {
                    p.NoRoom += round == 2;
                    continue;
                }
                done[g] = true;
                ++(merges ? p.Merged : p.Moved);
                p.Presses.push_back(ArmyPoint(3 - taker, g));
                p.Presses.push_back(ArmyPoint(taker, to));
                taking[to] = {giving[g].Creature, taking[to].Count + giving[g].Count};
                giving[g] = {};
            }
    };
    TPredicted p;
    place(0, p);
    if (p.NoRoom > 0)
        return p;
    const TStack* giving = taker == 1 ? position.Right : position.Left;
    int highest = 0;
    for (int g = 1; g <= 7; ++g)
        if (giving[g].Creature != 0)
            highest = g;
    if (highest == 0)
        return p;
    place(highest, p);
    p.LeftBehind = 1;
    return p;
}

// The guide's rule for artifacts: group by group, an item of the giving hero crosses when
// the taking hero's slot of its group is empty, else stays.
TPredicted PredictArtifacts(const TExchangeModel& position, int taker)
{
    using namespace equipment_points;
    TPredicted p;
    p.End = position;
    int* giving = taker == 1 ? p.End.RightItem : p.End.LeftItem;
    int* taking = taker == 1 ? p.End.LeftItem : p.End.RightItem;
    for (int g = 1; g <= 17; ++g) {
        if (giving[g] == 0)
            continue;
        if (taking[g] != 0) {
            ++p.NoRoom;
            continue;
        }
        ++p.Moved;
        p.Presses.push_back(taker == 1 ? RTake(g) : L(g));
        p.Presses.push_back(taker == 1 ? L(g) : R(g));
        taking[g] = giving[g];
        giving[g] = 0;
    }
    return p;
}

struct TSample {
    std::string Name;
    TExchangeModel Position;
};

std::vector<TSample> Samples()
{
    std::vector<TSample> samples;
    std::filesystem::path dir = SamplePositionsFolder();
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        TSample sample{file.path().filename().string(), {}};
        std::string error;
        if (LoadPosition(file.path().string().c_str(), sample.Position, error) && sample.Position.Showing)
            samples.push_back(sample);
    }
    return samples;
}

TEST(GatherSamples, EverySampleAsTheRulesSay)
{
    int kept = 0, merged = 0, noRoom = 0, moved = 0;
    std::vector<TSample> samples = Samples();
    for (const TSample& sample : samples) {
        for (const THotkey& action : Hotkeys) {
            bool creatures = action.Kind == TActionKind::GatherCreatures;
            if (!creatures && action.Kind != TActionKind::GatherArtifacts)
                continue;
            SCOPED_TRACE(sample.Name + ", " + action.Name);
            TPredicted p = creatures ? PredictCreatures(sample.Position, action.Taker)
                                     : PredictArtifacts(sample.Position, action.Taker);
            TStandInWindow window;
            window.Model = sample.Position;
            THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), action.Id);

            EXPECT_EQ(PressNames(window.Model.Presses), PressNames(p.Presses));
            EXPECT_EQ(window.Model.Presses, p.Presses);
            EXPECT_TRUE(window.Model.Faults.empty()) << window.Model.Faults[0];
            EXPECT_EQ(window.Model.Hand, 0);
            EXPECT_EQ(window.Model.SelectedSide, 0);
            ExpectSameHeroes(window.Model, p.End);
            EXPECT_EQ(outcome.End, p.Presses.empty() ? TActionEnd::NothingToExchange : TActionEnd::Exchanged);
            EXPECT_EQ(outcome.Taken, static_cast<int>(p.Presses.size()));
            EXPECT_EQ(outcome.Moved, p.Moved);
            EXPECT_EQ(outcome.Merged, p.Merged);
            EXPECT_EQ(outcome.LeftBehind, p.LeftBehind);
            EXPECT_EQ(outcome.NoRoom, p.NoRoom);
            // The giving hero keeps a stack whenever he had one: his highest, or those with
            // nowhere to go.
            const TStack* had = action.Taker == 1 ? sample.Position.Right : sample.Position.Left;
            const TStack* has = action.Taker == 1 ? window.Model.Right : window.Model.Left;
            int highest = 0, left = 0;
            for (int i = 1; i <= 7; ++i) {
                highest = had[i].Creature != 0 ? i : highest;
                left += has[i].Creature != 0;
            }
            if (creatures && highest != 0) {
                EXPECT_GE(left, 1);
                if (p.NoRoom == 0) {
                    EXPECT_EQ(left, 1);
                    EXPECT_EQ(has[highest], had[highest]);
                }
            }
            kept += creatures && p.LeftBehind > 0 && !p.Presses.empty();
            merged += p.Merged > 0;
            noRoom += creatures && p.NoRoom > 0;
            moved += !creatures && p.Moved > 0;
        }
    }
    EXPECT_GE(samples.size(), 10u);
    // The samples show each rule at work somewhere.
    EXPECT_GT(kept, 0);
    EXPECT_GT(merged, 0);
    EXPECT_GT(noRoom, 0);
    EXPECT_GT(moved, 0);
}

// The sample made for the gathers, worked out by hand.
TEST(GatherSamples, TheGatherSample)
{
    TExchangeModel position;
    std::string error;
    ASSERT_TRUE(LoadPosition((SamplePositionsFolder() / "gather.txt").string().c_str(), position, error)) << error;
    auto run = [&](int hotkey) {
        TStandInWindow window;
        window.Model = position;
        RunHotkeyAction(window, window.Title.c_str(), hotkey);
        EXPECT_TRUE(window.Model.Faults.empty());
        return window.Model.Presses;
    };
    EXPECT_EQ(PressNames(run(3)), "R2 L1 R3 L3 R5 L3 R4 L2");
    EXPECT_EQ(PressNames(run(4)), "L1 R2");
    EXPECT_EQ(run(5), (std::vector<TPress>{{680, 200}, {250, 200}, {682, 351}, {250, 351}, {535, 380}, {103, 380}}));
    EXPECT_EQ(run(6), (std::vector<TPress>{{300, 200}, {732, 200}, {196, 207}, {628, 207}, {87, 330}, {519, 330}}));
}

}  // namespace
