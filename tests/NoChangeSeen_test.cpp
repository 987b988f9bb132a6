// Presses the game throws away (a wrapper does until it has the mouse), all of them or only
// the first: the action looks at the screen after the first presses that must change it,
// goes on only when it shows the whole state they must make, and stops there otherwise,
// told as no change seen when the screen showed nothing changed; a picture that shows the
// presses a moment late is waited for.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "practice/ArmyModel.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"
#include "tests/CaseName.h"
#include "tests/SameHeroes.h"
#include "tests/SamplePositions.h"

namespace {

struct TDroppedCase {
    const char* Position;
    int Hotkey;
    // The presses made before the first look: the first pair (F10, a creature gather, both
    // swaps) or group (F11, an artifact gather) whose presses must change what its probes
    // show.
    int BeforeLook;
};

class NoChangeSeen : public testing::TestWithParam<TDroppedCase> {
protected:
    void Load(TStandInWindow& window)
    {
        std::filesystem::path dir = SamplePositionsFolder();
        std::string error;
        ASSERT_TRUE(LoadPosition((dir / GetParam().Position).string().c_str(), window.Model, error)) << error;
    }
};

TEST_P(NoChangeSeen, StopAfterTheFirstPressesThatMustShow)
{
    TStandInWindow window;
    Load(window);
    TExchangeModel before = window.Model;
    window.IgnoresPresses = true;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), GetParam().Hotkey);
    EXPECT_EQ(outcome.End, TActionEnd::NoChangeSeen);
    EXPECT_EQ(outcome.Taken, GetParam().BeforeLook);
    EXPECT_EQ(window.Count("Press"), GetParam().BeforeLook);
    // It looked again as long as the screen allowed, and nothing reached the game.
    EXPECT_EQ(window.Count("LookAgain"), window.MostLooks + 1);
    EXPECT_EQ(FormatPosition(window.Model, true), FormatPosition(before, true));
}

// A picture that shows each press only at the second look after it: the action waits for
// it and ends as it does on a screen that shows every press at once.
TEST_P(NoChangeSeen, ShownLateIsWaitedFor)
{
    TStandInWindow prompt, late;
    Load(prompt);
    Load(late);
    late.LateLooks = 2;
    THotkeyOutcome expected = RunHotkeyAction(prompt, prompt.Title.c_str(), GetParam().Hotkey);
    THotkeyOutcome outcome = RunHotkeyAction(late, late.Title.c_str(), GetParam().Hotkey);
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(outcome.End, TActionEnd::Exchanged);
    EXPECT_EQ(late.Model.Presses, prompt.Model.Presses);
    EXPECT_EQ(FormatPosition(late.Model, false), FormatPosition(prompt.Model, false));
    EXPECT_EQ(prompt.Count("LookAgain"), 0);
    EXPECT_EQ(late.Count("LookAgain"), 2);
}

// A picture later than the action waits for: the game took the presses, and the model
// changed, but at the last look the picture shows the screen as before them, or as a frame
// drawn between them left it. What the action tells follows that last look: the screen as
// before, which nothing tells apart from presses thrown away, is told as no change seen; anything
// else as unconfirmed, for the player to look at; never as exchanged, and no press after
// the look.
TEST_P(NoChangeSeen, ShownTooLateIsToldByTheLastLook)
{
    for (int shown = 0; shown < GetParam().BeforeLook; ++shown) {
        SCOPED_TRACE("the picture shows " + std::to_string(shown) + " of the presses");
        TStandInWindow window;
        Load(window);
        TExchangeModel before = window.Model;
        window.LateLooks = window.MostLooks + 1;
        window.LateShown = shown;
        THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), GetParam().Hotkey);
        EXPECT_EQ(window.Count("Press"), GetParam().BeforeLook);
        EXPECT_EQ(outcome.Taken, GetParam().BeforeLook);
        // The game took them all.
        ASSERT_EQ(static_cast<int>(window.Model.Presses.size()), GetParam().BeforeLook);
        EXPECT_FALSE(SameHeroes(window.Model, before));
        // The picture at the last look: the position with the first `shown` presses made.
        TExchangeModel picture = before;
        for (int k = 0; k < shown; ++k)
            picture.PressAt(window.Model.Presses[k].X, window.Model.Presses[k].Y);
        if (SameHeroes(picture, before)) {
            EXPECT_EQ(outcome.End, TActionEnd::NoChangeSeen);
        } else {
            EXPECT_EQ(outcome.End, TActionEnd::Stopped);
            EXPECT_EQ(outcome.Stop, TExchangeEnd::Unconfirmed);
        }
    }
}

const TDroppedCase DroppedCases[] = {
    // A single stack each: the one pair.
    {"single-stacks.txt", 1, 2},
    // Full armies: the first move, left slot 1 across.
    {"full-armies.txt", 1, 2},
    // Pairs of the same creature only in some slots: the first move of different stacks.
    {"full-armies-same-pairs.txt", 1, 2},
    {"same-creature-slot.txt", 1, 2},
    {"uneven-armies.txt", 1, 2},
    // The first marker group with a marker to move.
    {"marker-items.txt", 2, 2},
    {"full-equipment.txt", 2, 2},
    {"every-artifact-group.txt", 2, 2},
    // The gathers' first pair, a merge (to the left: right slot 2 onto left slot 1; to the
    // right: left slot 1 onto right slot 2), and their first group, a marker item (group 1
    // to the left, group 2 to the right); both swaps' first pair of armies.
    {"gather.txt", 3, 2},
    {"gather.txt", 4, 2},
    {"gather.txt", 5, 2},
    {"gather.txt", 6, 2},
    {"gather.txt", 7, 2},
    // A gather's first move into a free slot: left slot 1 into right slot 1.
    {"uneven-armies.txt", 4, 2},
};

INSTANTIATE_TEST_SUITE_P(Positions, NoChangeSeen, testing::ValuesIn(DroppedCases),
    [](const testing::TestParamInfo<TDroppedCase>& info) { return PositionCaseName(info.param.Position, info.param.Hotkey); });

// The first group whose exchange shows is the proof, whatever its items: two items alike at
// every probe change nothing the screen shows, so the look waits for the group after them;
// two different items in one group show their exchange, with no marker and no empty slot.
struct TFirstShownCase {
    const char* Name;
    void (*Equip)(TExchangeModel& model);
    // The presses made before the look.
    int Taken;
};

void PrintTo(const TFirstShownCase& c, std::ostream* os)
{
    *os << c.Name;
}

class FirstShown : public testing::TestWithParam<TFirstShownCase> {};

TEST_P(FirstShown, IsWhereDroppedPressesAreSeen)
{
    TStandInWindow window;
    GetParam().Equip(window.Model);
    window.IgnoresPresses = true;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), 2);
    EXPECT_EQ(outcome.End, TActionEnd::NoChangeSeen);
    EXPECT_EQ(outcome.Taken, GetParam().Taken);
    EXPECT_EQ(window.Count("Press"), GetParam().Taken);
}

const TFirstShownCase FirstShownCases[] = {
    // Group 4: the same item on both sides; group 5: an item on the left only. Three
    // presses exchange group 4, two move group 5's item.
    {"ItemsAlikeThenOneItem",
        [](TExchangeModel& model) {
            model.LeftItem[4] = 204;
            model.RightItem[4] = 204;
            model.LeftItem[5] = 205;
        },
        5},
    // Every plain slot holds an item, each different from the other hero's, and there is no
    // marker item: group 4's three presses.
    {"EveryPlainSlotFull",
        [](TExchangeModel& model) {
            for (int g = 4; g <= 17; ++g) {
                model.LeftItem[g] = g;
                model.RightItem[g] = 200 + g;
            }
        },
        3},
};

INSTANTIATE_TEST_SUITE_P(Equipment, FirstShown, testing::ValuesIn(FirstShownCases),
    [](const testing::TestParamInfo<TFirstShownCase>& info) { return std::string(info.param.Name); });

// Stacks that share probe A's colour (creatures 1 and 0x8001): the pair's first probe shows
// the same whether or not the game took the presses, and the others tell which.
class SharedColour : public testing::TestWithParam<bool> {};

TEST_P(SharedColour, TheOtherProbesTell)
{
    COLORREF first[4], second[4];
    CreatureColours(1, first);
    CreatureColours(0x8001, second);
    ASSERT_TRUE(SameColour(first[0], second[0]));
    ASSERT_FALSE(SameColour(first[1], second[1]));
    bool ignores = GetParam();
    TStandInWindow window;
    window.Model.Left[1] = {1, 10};
    window.Model.Right[1] = {0x8001, 5};
    window.IgnoresPresses = ignores;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), 1);
    EXPECT_EQ(outcome.End, ignores ? TActionEnd::NoChangeSeen : TActionEnd::Exchanged);
    EXPECT_EQ(outcome.Taken, 2);
    EXPECT_EQ(window.Count("LookAgain"), ignores ? window.MostLooks + 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, SharedColour, testing::Values(false, true),
    [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "Dropped" : "Taken"); });

// A wrapper that swallows only the click that gives it the mouse, and F11's first group to
// show a swap of two items: the second and third presses put the right item in the left
// slot and leave the left item on the cursor. The look finds the right slot empty, not
// holding the left item: the action stops there, told as a part-way stop whose result could
// not be confirmed, and no later press drops the held item into a wrong slot.
TEST(FirstPressSwallowed, AnExchangedPairIsNotTakenForTheSwap)
{
    TStandInWindow window;
    window.Model.LeftItem[4] = 4;
    window.Model.RightItem[4] = 204;
    window.Model.LeftItem[5] = 5;
    window.Model.RightItem[5] = 205;
    window.Model.LeftItem[9] = 9;
    window.IgnoresFirst = 1;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), 2);
    THotkeyOutcome expected;
    expected.Hotkey = 2;
    expected.End = TActionEnd::Stopped;
    expected.Stop = TExchangeEnd::Unconfirmed;
    expected.Planned = 3 + 3 + 2;
    expected.Taken = 3;
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(window.Count("Press"), 3);
    EXPECT_EQ(window.Model.LeftItem[4], 204);
    EXPECT_EQ(window.Model.RightItem[4], 0);
    EXPECT_EQ(window.Model.Hand, 4);
    EXPECT_EQ(window.Model.LeftItem[5], 5);
    EXPECT_EQ(window.Model.LeftItem[9], 9);
    EXPECT_TRUE(window.Model.Faults.empty());
}

// Generated heroes: groups before a random one left empty, so that any group may be the
// first to show, items numbered apart on each side, so no two in a group look alike, and
// armies of few creatures (0: an empty slot), so that stacks of one creature meet.
void RandomHeroes(std::mt19937& rng, TExchangeModel& model)
{
    int first = 1 + static_cast<int>(rng() % 17);
    for (int g = first; g <= 17; ++g) {
        int holds = static_cast<int>(rng() % 4);
        int item = 1000 * static_cast<int>(rng() % 50) + 10 * g;
        model.LeftItem[g] = holds & 1 ? item + 1 : 0;
        model.RightItem[g] = holds & 2 ? item + 2 : 0;
    }
    for (int i = 1; i <= 7; ++i) {
        model.Left[i] = {static_cast<int>(rng() % 5), 3};
        model.Right[i] = {static_cast<int>(rng() % 5), 4};
    }
}

// How an action whose first press was swallowed was told, checked against the screen: never
// as exchanged, no press after its first look (at most `mostTaken`), as no change seen only when
// the heroes are as they were, as unconfirmed only when they are not.
enum class TTold { NoChangeSeen, Unconfirmed, Nothing };

TTold ExpectToldAsTheScreenShows(const THotkeyOutcome& outcome, const TStandInWindow& window,
    const TExchangeModel& before, int mostTaken)
{
    EXPECT_NE(outcome.End, TActionEnd::Exchanged);
    EXPECT_EQ(window.Count("Press"), outcome.Taken);
    EXPECT_LE(outcome.Taken, mostTaken);
    if (outcome.End == TActionEnd::NoChangeSeen) {
        EXPECT_TRUE(SameHeroes(window.Model, before));
        return TTold::NoChangeSeen;
    }
    if (outcome.End == TActionEnd::Stopped) {
        EXPECT_EQ(outcome.Stop, TExchangeEnd::Unconfirmed);
        EXPECT_FALSE(SameHeroes(window.Model, before));
        return TTold::Unconfirmed;
    }
    EXPECT_EQ(outcome.End, TActionEnd::NothingToExchange);
    return TTold::Nothing;
}

// The promise over generated equipment and armies, the first press swallowed: no action is
// told as exchanged, none presses after its first look, and one is told as no change seen only
// when the heroes are as they were, as unconfirmed only when they are not.
TEST(FirstPressSwallowedProperty, ToldAsTheScreenShows)
{
    std::mt19937 rng(20260530);
    int noChange = 0, unconfirmed = 0;
    for (int sample = 0; sample < 1200; ++sample) {
        int hotkey = 1 + sample % 2;
        TStandInWindow window;
        RandomHeroes(rng, window.Model);
        const TExchangeModel before = window.Model;
        window.IgnoresFirst = 1;
        THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), hotkey);

        SCOPED_TRACE("sample " + std::to_string(sample) + ", F1" + std::to_string(hotkey - 1));
        // Only the first pair, or the first group with presses.
        TTold told = ExpectToldAsTheScreenShows(outcome, window, before, hotkey == 1 ? 2 : 3);
        noChange += told == TTold::NoChangeSeen;
        unconfirmed += told == TTold::Unconfirmed;
        if (HasFailure())
            break;
    }
    // Both ways of telling are reached, or the sample proves nothing about either.
    EXPECT_GT(noChange, 300);
    EXPECT_GT(unconfirmed, 100);
}

// The same promise for the gathers and both swaps: a gather whose first press the game
// swallows is never told as done. A gather's first pair or group gives from a slot whose
// press was swallowed into an empty slot or onto a stack of its creature, which the second
// press alone leaves as it was: the screen shows as before, told as no change seen. Both swaps
// begin as F10 does, or, with no army to exchange, as F11.
TEST(FirstPressSwallowedProperty, GathersAreNeverToldAsDone)
{
    std::mt19937 rng(20260601);
    int noChange[HotkeyCount + 1] = {}, unconfirmed[HotkeyCount + 1] = {};
    for (int sample = 0; sample < 1500; ++sample) {
        const THotkey& hotkey = Hotkeys[2 + sample % (HotkeyCount - 2)];
        TStandInWindow window;
        RandomHeroes(rng, window.Model);
        const TExchangeModel before = window.Model;
        window.IgnoresFirst = 1;
        THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), hotkey.Id);

        SCOPED_TRACE("sample " + std::to_string(sample) + ", " + hotkey.Name);
        TTold told = ExpectToldAsTheScreenShows(outcome, window, before, hotkey.Kind == TActionKind::SwapBoth ? 3 : 2);
        EXPECT_TRUE(window.Model.Faults.empty());
        noChange[hotkey.Id] += told == TTold::NoChangeSeen;
        unconfirmed[hotkey.Id] += told == TTold::Unconfirmed;
        if (HasFailure())
            break;
    }
    for (const THotkey& hotkey : Hotkeys) {
        if (hotkey.Id <= 2)
            continue;
        EXPECT_GT(noChange[hotkey.Id], 150) << hotkey.Name;
        // Every gather's swallowed first press leaves the screen as before.
        if (hotkey.Kind != TActionKind::SwapBoth) {
            EXPECT_EQ(unconfirmed[hotkey.Id], 0) << hotkey.Name;
        }
    }
}

}  // namespace
