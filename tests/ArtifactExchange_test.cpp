#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "automation/HotkeyAction.h"
#include "practice/EquipmentModel.h"
#include "practice/StandInWindow.h"
#include "tests/EquipmentPoints.h"
#include "tests/Exchanges.h"

namespace {

using namespace equipment_points;

std::vector<TPress> ExpectedPresses(int g, Holds holds)
{
    bool marker = g <= 3;
    switch (holds) {
    case Holds::Neither: return {};
    case Holds::LeftOnly: return {L(g), R(g)};
    case Holds::RightOnly: return {RTake(g), L(g)};
    // Two marker items are of one kind: nothing to exchange, and no press.
    case Holds::Both: return marker ? std::vector<TPress>{} : std::vector<TPress>{L(g), R(g), L(g)};
    }
    return {};
}

const char* Name(Holds holds)
{
    switch (holds) {
    case Holds::Neither: return "Neither";
    case Holds::LeftOnly: return "LeftOnly";
    case Holds::RightOnly: return "RightOnly";
    case Holds::Both: return "Both";
    }
    return "";
}

// One group equipped, every other slot empty: exactly that group's presses, and nothing
// else on the screen is touched. A group with nothing on either side leaves the whole
// equipment empty, which is the nothing-equipped test below.
struct GroupCase {
    int Group;
    Holds Situation;
};

class GroupSituation : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupSituation, PressesFollowWhichSlotsHoldAnItem)
{
    const GroupCase& c = GetParam();
    TExchangeModel model;
    Equip(model, c.Group, c.Situation);
    ExchangeArtifactsOn(model);
    EXPECT_EQ(model.Presses, ExpectedPresses(c.Group, c.Situation));
    EXPECT_TRUE(model.Faults.empty());
    EXPECT_EQ(model.Hand, 0);
    // The contents changed sides.
    TExchangeModel before;
    Equip(before, c.Group, c.Situation);
    EXPECT_EQ(model.LeftItem[c.Group], before.RightItem[c.Group]);
    EXPECT_EQ(model.RightItem[c.Group], before.LeftItem[c.Group]);
}

std::vector<GroupCase> EveryGroupAndSituation()
{
    std::vector<GroupCase> cases;
    for (int g = 1; g <= 17; ++g)
        for (Holds h : {Holds::LeftOnly, Holds::RightOnly, Holds::Both}) {
            // A marker on both sides stays where it is; that case has its own test.
            if (g <= 3 && h == Holds::Both)
                continue;
            cases.push_back({g, h});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupSituation, ::testing::ValuesIn(EveryGroupAndSituation()),
    [](const auto& info) {
        return "Group" + std::to_string(info.param.Group) + Name(info.param.Situation);
    });

// The marker shows the item's kind, so a marker on both sides is the same item twice. The
// game's rules would take the right one across and leave the left one on the cursor, where
// the next group's presses could drop it into a wrong slot: such a group gets no press, and
// the groups after it are exchanged all the same.
TEST(ArtifactExchange, MarkerOnBothSidesIsLeftAloneAndLaterGroupsProceed)
{
    for (int g = 1; g <= 3; ++g) {
        TExchangeModel model;
        Equip(model, g, Holds::Both);
        Equip(model, 4, Holds::Both);
        Equip(model, 17, Holds::LeftOnly);
        ExchangeArtifactsOn(model);
        EXPECT_EQ(model.Presses, (std::vector<TPress>{L(4), R(4), L(4), L(17), R(17)})) << "group " << g;
        EXPECT_EQ(model.LeftItem[g], LeftOf(g));
        EXPECT_EQ(model.RightItem[g], RightOf(g));
        EXPECT_EQ(model.LeftItem[4], RightOf(4));
        EXPECT_EQ(model.RightItem[4], LeftOf(4));
        EXPECT_EQ(model.RightItem[17], LeftOf(17));
        EXPECT_EQ(model.Hand, 0);
        EXPECT_TRUE(model.Faults.empty());
    }
}

// A press the game does not take ends the exchange there: the one that failed is the last
// one tried, whichever it is.
TEST(ArtifactExchange, StopsAtTheFirstPressTheGameDoesNotTake)
{
    std::vector<std::string> all;
    {
        TStandInWindow window;
        for (int g = 1; g <= 17; ++g)
            Equip(window.Model, g, g <= 3 ? Holds::LeftOnly : Holds::Both);
        RunHotkeyAction(window, window.Title.c_str(), 2);
        for (const std::string& entry : window.Log)
            if (entry.rfind("Press", 0) == 0)
                all.push_back(entry);
    }
    ASSERT_EQ(all.size(), 3u * 2 + 14u * 3);
    for (int failing : {1, 2, 3, 7, 8, 9, 48}) {
        TStandInWindow window;
        for (int g = 1; g <= 17; ++g)
            Equip(window.Model, g, g <= 3 ? Holds::LeftOnly : Holds::Both);
        window.FailingPress = failing;
        RunHotkeyAction(window, window.Title.c_str(), 2);
        std::vector<std::string> presses;
        for (const std::string& entry : window.Log)
            if (entry.rfind("Press", 0) == 0)
                presses.push_back(entry);
        EXPECT_EQ(presses, std::vector<std::string>(all.begin(), all.begin() + failing)) << "press " << failing << " fails";
        EXPECT_EQ(window.Log.back(), "EndRead") << "press " << failing << " fails";
    }
}

TEST(ArtifactExchange, NothingEquippedMeansNoPressAtAll)
{
    TExchangeModel model;
    ExchangeArtifactsOn(model);
    EXPECT_TRUE(model.Presses.empty());
    EXPECT_TRUE(model.Faults.empty());
    EXPECT_EQ(model.Hand, 0);
    EXPECT_GT(model.Reads, 0);
    for (int g = 1; g <= 17; ++g) {
        EXPECT_EQ(model.LeftItem[g], 0) << "group " << g;
        EXPECT_EQ(model.RightItem[g], 0) << "group " << g;
    }
}

// Every probe of each side is read once, the sides alternating, groups in table order.
TEST(ArtifactExchange, ReadsEachGroupsProbesAlternatingSides)
{
    TStandInWindow window;
    window.Attach(window.Title.c_str());
    window.BeginRead();
    window.Log.clear();
    ExchangeArtifactsOn(window);
    std::vector<std::string> expected;
    for (int g = 1; g <= 17; ++g)
        for (size_t i = 0; i < Groups[g].LeftProbes.size(); ++i) {
            const TPress& l = Groups[g].LeftProbes[i];
            const TPress& r = Groups[g].RightProbes[i];
            expected.push_back("Pixel " + std::to_string(l.X) + "," + std::to_string(l.Y));
            expected.push_back("Pixel " + std::to_string(r.X) + "," + std::to_string(r.Y));
        }
    EXPECT_EQ(window.Log, expected);
}

// With everything equipped, each group's reads come right before its own presses and none
// comes between them; the first group pressed is looked at again with the second group's
// read, where its first probe already shows the marker gone.
TEST(ArtifactExchange, ReadsEachGroupJustBeforeItsPressesAndNotBetweenThem)
{
    TStandInWindow window;
    for (int g = 1; g <= 17; ++g)
        Equip(window.Model, g, g <= 3 ? Holds::LeftOnly : Holds::Both);
    window.Attach(window.Title.c_str());
    window.BeginRead();
    window.Log.clear();
    ExchangeArtifactsOn(window);

    std::vector<std::string> expected;
    for (int g = 1; g <= 17; ++g) {
        // Group 1's move is looked for, both its points, before group 2 is read.
        if (g == 2) {
            expected.push_back("Pixel 250,200");
            expected.push_back("Pixel 682,200");
        }
        for (size_t i = 0; i < Groups[g].LeftProbes.size(); ++i) {
            const TPress& l = Groups[g].LeftProbes[i];
            const TPress& r = Groups[g].RightProbes[i];
            expected.push_back("Pixel " + std::to_string(l.X) + "," + std::to_string(l.Y));
            expected.push_back("Pixel " + std::to_string(r.X) + "," + std::to_string(r.Y));
        }
        for (const TPress& p : ExpectedPresses(g, g <= 3 ? Holds::LeftOnly : Holds::Both))
            expected.push_back("Press " + std::to_string(p.X) + "," + std::to_string(p.Y));
    }
    EXPECT_EQ(window.Log, expected);
}

// A slot is empty only when every one of its probes shows the empty colour: one differing
// probe anywhere, an unreadable one included, makes it occupied.
struct PaintCase {
    const char* Name;
    TPress Point;
    COLORREF Colour;
    std::vector<TPress> Presses;
};

class OneProbePainted : public ::testing::TestWithParam<PaintCase> {};

TEST_P(OneProbePainted, DecidesTheSlot)
{
    const PaintCase& c = GetParam();
    TStandInWindow window;
    window.Painted[{c.Point.X, c.Point.Y}] = c.Colour;
    window.Attach(window.Title.c_str());
    window.BeginRead();
    ExchangeArtifactsOn(window);
    EXPECT_EQ(window.Model.Presses, c.Presses);
}

INSTANTIATE_TEST_SUITE_P(Probes, OneProbePainted, ::testing::Values(
    PaintCase{"Group13ThirdRightProbe", {497, 330}, 0x101021, {R(13), L(13)}},
    PaintCase{"Group13SecondLeftProbe", {73, 320}, 0x101039, {L(13), R(13)}},
    PaintCase{"Group7SecondRightProbe", {630, 264}, 0x123456, {R(7), L(7)}},
    PaintCase{"Group17FirstLeftProbe", {85, 482}, CLR_INVALID, {L(17), R(17)}},
    // The empty colour of the other side is still not this side's empty colour.
    PaintCase{"Group5LeftShowsRightEmpty", {64, 244}, 0x101021, {L(5), R(5)}},
    // A right marker point showing neither M nor E holds no marker: nothing moves.
    PaintCase{"Group2RightNeitherMarkerNorEmpty", {732, 200}, 0x123456, {}},
    // The marker colour is looked for on the right too; the right is then not E.
    PaintCase{"Group3MarkerOnRight", {737, 240}, 0x7b9ead, {R(3), L(3)}},
    PaintCase{"Group1MarkerOnLeft", {250, 200}, 0x18345a, {L(1), R(1)}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The marker on the left and a right slot showing neither the marker nor E: that slot is not
// free (pressed, it would give up whatever it shows, leaving the marker on the cursor), so
// the group is left alone, its painted picture and an item without the marker alike.
TEST(ArtifactExchange, MarkerOnLeftWithARightSlotThatIsNotFreeStays)
{
    TStandInWindow painted;
    painted.Painted[{250, 200}] = 0x18345a;
    painted.Painted[{682, 200}] = 0x123456;
    painted.Attach(painted.Title.c_str());
    painted.BeginRead();
    ExchangeArtifactsOn(painted);
    EXPECT_TRUE(painted.Model.Presses.empty());

    TStandInWindow unmarked;
    unmarked.Model.LeftItem[1] = 5;
    unmarked.Model.RightItem[1] = -6;
    unmarked.Model.LeftItem[4] = 4;
    unmarked.Attach(unmarked.Title.c_str());
    unmarked.BeginRead();
    ExchangeArtifactsOn(unmarked);
    EXPECT_EQ(unmarked.Model.Presses, (std::vector<TPress>{L(4), R(4)}));
    EXPECT_EQ(unmarked.Model.LeftItem[1], 5);
    EXPECT_EQ(unmarked.Model.RightItem[1], -6);
    EXPECT_EQ(unmarked.Model.Hand, 0);
}

// A model in which a press on one slot also changes another group's slot, as the game does
// when one item's placing changes what another slot shows.
class TLinkedModel : public TExchangeModel {
public:
    TPress Trigger;
    int Group = 0;
    int NewLeft = 0;
    int NewRight = 0;
    bool Done = false;

    TPressResult PressAt(int x, int y) override
    {
        TExchangeModel::PressAt(x, y);
        if (!Done && x == Trigger.X && y == Trigger.Y) {
            LeftItem[Group] = NewLeft;
            RightItem[Group] = NewRight;
            Done = true;
        }
        return TPressResult::Taken;
    }
};

struct LinkCase {
    const char* Name;
    int Group;
    Holds Before;
    Holds After;
};

class EarlierGroupChangesLater : public ::testing::TestWithParam<LinkCase> {};

TEST_P(EarlierGroupChangesLater, LaterGroupIsReadAsItStandsAfterThePresses)
{
    const LinkCase& c = GetParam();
    TLinkedModel model;
    Equip(model, 4, Holds::LeftOnly);
    Equip(model, c.Group, c.Before);
    // The change lands with group 4's second press.
    model.Trigger = R(4);
    model.Group = c.Group;
    TExchangeModel after;
    Equip(after, c.Group, c.After);
    model.NewLeft = after.LeftItem[c.Group];
    model.NewRight = after.RightItem[c.Group];

    ExchangeArtifactsOn(model);
    std::vector<TPress> expected = ExpectedPresses(4, Holds::LeftOnly);
    for (const TPress& p : ExpectedPresses(c.Group, c.After))
        expected.push_back(p);
    EXPECT_EQ(model.Presses, expected);
    EXPECT_TRUE(model.Faults.empty());
    EXPECT_EQ(model.Hand, 0);
}

INSTANTIATE_TEST_SUITE_P(Links, EarlierGroupChangesLater, ::testing::Values(
    LinkCase{"EmptiedAfterwards", 9, Holds::Both, Holds::Neither},
    LinkCase{"FilledAfterwards", 13, Holds::Neither, Holds::Both},
    LinkCase{"LeftItemGoesRight", 17, Holds::LeftOnly, Holds::RightOnly},
    LinkCase{"RightGainsAnItem", 5, Holds::LeftOnly, Holds::Both}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ArtifactExchange, EarlierMarkerPressesAreSeenByTheNextMarkerGroup)
{
    TLinkedModel model;
    Equip(model, 1, Holds::RightOnly);
    Equip(model, 2, Holds::LeftOnly);
    // Group 1's move also moves group 2's marker to the right: group 2 must bring it back.
    model.Trigger = L(1);
    model.Group = 2;
    model.NewLeft = 0;
    model.NewRight = LeftOf(2);
    ExchangeArtifactsOn(model);
    EXPECT_EQ(model.Presses, (std::vector<TPress>{{680, 200}, L(1), R(2), L(2)}));
}

// Group 13's right probes lie on one row, its left ones do not, so an item shows other
// colours at the second and third right probes than at the left ones: the look after the
// group's swap expects the other side's colours only where the probes lie alike.
class TRowApartModel : public TExchangeModel {
public:
    COLORREF PixelAt(int x, int y) override
    {
        COLORREF colour = TExchangeModel::PixelAt(x, y);
        if (RightItem[13] != 0 && y == 330 && (x == 505 || x == 497))
            return colour ^ 0x404040;
        return colour;
    }
};

TEST(ArtifactExchange, SwapSeenWhereTheProbesLieAlike)
{
    TRowApartModel model;
    Equip(model, 13, Holds::Both);
    Equip(model, 14, Holds::LeftOnly);
    TExchangeResult result = ExchangeArtifactsOn(model);
    EXPECT_EQ(result.End, TExchangeEnd::Done);
    std::vector<TPress> expected = ExpectedPresses(13, Holds::Both);
    for (const TPress& p : ExpectedPresses(14, Holds::LeftOnly))
        expected.push_back(p);
    EXPECT_EQ(model.Presses, expected);
}

// The property: after F11 each hero holds what the other held, slot for slot, the cursor is
// empty and the game refused nothing, for every arrangement; only a marker group with the
// marker on both sides (the same item twice) stays as it was. Arrangements with and without
// such a group are both counted, so the sample covers both.
TEST(ArtifactExchangeProperty, EachHeroEndsWithTheOthersEquipment)
{
    std::mt19937 rng(20261215);
    int exchanged = 0, markerOnBothSides = 0;
    for (int sample = 0; sample < 2000; ++sample) {
        TStandInWindow window;
        TExchangeModel& model = window.Model;
        bool bothMarkers = false;
        int expectedPresses = 0;
        for (int g = 1; g <= 17; ++g) {
            Holds h = static_cast<Holds>(rng() % 4);
            Equip(model, g, h);
            // Vary the item numbers too, so colours differ between samples.
            if (model.LeftItem[g] != 0)
                model.LeftItem[g] += 1000 * static_cast<int>(rng() % 50);
            if (model.RightItem[g] != 0)
                model.RightItem[g] += 1000 * static_cast<int>(rng() % 50);
            if (g <= 3 && h == Holds::Both)
                bothMarkers = true;
            expectedPresses += static_cast<int>(ExpectedPresses(g, h).size());
        }
        for (int i = 1; i <= 7; ++i) {
            model.Left[i] = {static_cast<int>(rng() % 3), 5};
            model.Right[i] = {static_cast<int>(rng() % 3), 7};
        }
        const TExchangeModel before = model;

        RunHotkeyAction(window, window.Title.c_str(), 2);

        SCOPED_TRACE("sample " + std::to_string(sample));
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(model.Left[i], before.Left[i]);
            EXPECT_EQ(model.Right[i], before.Right[i]);
        }
        ++(bothMarkers ? markerOnBothSides : exchanged);
        for (int g = 1; g <= 17; ++g) {
            bool stays = g <= 3 && before.LeftItem[g] != 0 && before.RightItem[g] != 0;
            EXPECT_EQ(model.LeftItem[g], stays ? before.LeftItem[g] : before.RightItem[g]) << "group " << g;
            EXPECT_EQ(model.RightItem[g], stays ? before.RightItem[g] : before.LeftItem[g]) << "group " << g;
        }
        EXPECT_EQ(model.Hand, 0);
        EXPECT_TRUE(model.Faults.empty());
        EXPECT_EQ(static_cast<int>(model.Presses.size()), expectedPresses);
        if (HasFailure())
            break;
    }
    // The sample must reach both kinds of arrangement, or it proves nothing about either.
    EXPECT_GT(exchanged, 100);
    EXPECT_GT(markerOnBothSides, 100);
}

}  // namespace
