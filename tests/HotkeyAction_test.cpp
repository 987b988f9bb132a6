#include <gtest/gtest.h>

#include "automation/ExchangeScreen.h"
#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "practice/StandInWindow.h"

namespace {

const std::pair<int, int> SignaturePoints[10] = {
    {400, 200}, {400, 250}, {400, 300}, {400, 350}, {400, 400},
    {420, 200}, {420, 250}, {420, 300}, {420, 350}, {420, 400},
};

struct MismatchCase {
    std::vector<int> Spoiled;  // indexes into SignaturePoints
    COLORREF With;
    bool Accepted;
};

void PrintTo(const MismatchCase& c, std::ostream* os)
{
    *os << c.Spoiled.size() << " probe(s) reading 0x" << std::hex << c.With;
}

class Recognition : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(Recognition, ToleratesAtMostTwoMismatches)
{
    const MismatchCase& c = GetParam();
    TStandInWindow window;
    for (int i : c.Spoiled)
        window.Painted[SignaturePoints[i]] = c.With;
    ASSERT_TRUE(window.Attach(window.Title.c_str()));
    window.BeginRead();
    EXPECT_EQ(IsExchangeScreen(window), c.Accepted);
    EXPECT_EQ(window.Count("Pixel"), 10);
}

INSTANTIATE_TEST_SUITE_P(Signature, Recognition, ::testing::Values(
    MismatchCase{{}, 0, true},
    MismatchCase{{0}, 0x123456, true},
    MismatchCase{{0, 9}, 0x123456, true},
    MismatchCase{{3, 4}, CLR_INVALID, true},
    MismatchCase{{0, 5, 9}, 0x123456, false},
    MismatchCase{{1, 2, 3}, CLR_INVALID, false},
    // A colour one step off in the top 5-6-5 bits of one channel is a mismatch.
    MismatchCase{{6, 7, 8}, 0x001020, false},
    MismatchCase{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, false}));

TEST(Recognition, ReadsAllTenProbesInOrderEvenAfterThreeFailures)
{
    TStandInWindow window;
    window.Model.Showing = false;
    window.Attach(window.Title.c_str());
    window.BeginRead();
    EXPECT_FALSE(IsExchangeScreen(window));
    std::vector<std::string> expected = {"Attach", "BeginRead"};
    for (auto [x, y] : SignaturePoints)
        expected.push_back("Pixel " + std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(window.Log, expected);
}

TEST(HotkeyAction, NoWindowOpensAndReadsNothing)
{
    for (int hotkey : {1, 2}) {
        TStandInWindow window;
        window.WindowExists = false;
        RunHotkeyAction(window, window.Title.c_str(), hotkey);
        EXPECT_EQ(window.Log, std::vector<std::string>{"Attach"});
    }
}

// The stand-in matches titles as the platform does, so the action's own part is that it
// passes the title on unchanged and reads once attached.
TEST(HotkeyAction, TitleIsMatchedWithoutRegardToCase)
{
    TStandInWindow window;
    RunHotkeyAction(window, "HEROES of might and magic iii", 2);
    EXPECT_EQ(window.Count("BeginRead"), 1);
}

// Nothing chosen in the list: not even a lookup, since an empty title would find any
// untitled window; here one is on offer and would pass for the game.
TEST(HotkeyAction, NoTitleMeansNoLookupNoReadNoPress)
{
    for (int hotkey : {1, 2}) {
        TStandInWindow untitled;
        untitled.Title = "";
        untitled.Model.Left[1] = {1, 10};
        untitled.Model.Right[2] = {2, 20};
        untitled.Model.LeftItem[4] = 7;
        RunHotkeyAction(untitled, "", hotkey);
        EXPECT_TRUE(untitled.Log.empty()) << "hotkey " << hotkey;
    }
}

// Every path that opened the pixel access gives it back, as the very last call.
struct PathCase {
    const char* Name;
    int Hotkey;
    bool Showing;
    bool ArmyOnBothSides;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.Name;
}

class EveryPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(EveryPath, EndsReadingOnceAndLast)
{
    const PathCase& c = GetParam();
    TStandInWindow window;
    window.Model.Showing = c.Showing;
    if (c.ArmyOnBothSides) {
        window.Model.Left[1] = {1, 10};
        window.Model.Right[2] = {2, 20};
    }
    RunHotkeyAction(window, window.Title.c_str(), c.Hotkey);
    ASSERT_GE(window.Log.size(), 3u);
    EXPECT_EQ(window.Log[1], "BeginRead");
    EXPECT_EQ(window.Count("BeginRead"), 1);
    EXPECT_EQ(window.Count("EndRead"), 1);
    EXPECT_EQ(window.Log.back(), "EndRead");
}

INSTANTIATE_TEST_SUITE_P(Paths, EveryPath, ::testing::Values(
    PathCase{"RejectedArmies", 1, false, true},
    PathCase{"RejectedArtifacts", 2, false, false},
    PathCase{"EmptySides", 1, true, false},
    PathCase{"ArmyExchange", 1, true, true},
    PathCase{"ArtifactExchange", 2, true, false},
    PathCase{"UnknownHotkey", 99, true, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(HotkeyAction, RejectedScreenIsNeverPressed)
{
    for (int hotkey : {1, 2}) {
        TStandInWindow window;
        window.Model.Showing = false;
        window.Model.Left[1] = {1, 10};
        window.Model.Right[2] = {2, 20};
        window.Model.LeftItem[4] = 7;
        RunHotkeyAction(window, window.Title.c_str(), hotkey);
        EXPECT_EQ(window.Count("Press"), 0);
        EXPECT_EQ(window.Count("Pixel"), 10);
    }
}

TEST(HotkeyAction, ArtifactHotkeyNeverReadsAnArmySlot)
{
    TStandInWindow window;
    window.Model.Left[1] = {1, 10};
    window.Model.Right[2] = {2, 20};
    window.Model.LeftItem[4] = 7;
    window.Model.RightItem[9] = 8;
    RunHotkeyAction(window, window.Title.c_str(), 2);
    for (const std::string& entry : window.Log) {
        int x = 0, y = 0;
        if (sscanf(entry.c_str(), "Pixel %d,%d", &x, &y) == 2) {
            EXPECT_FALSE(y >= 142 && y <= 150) << entry;
        }
    }
}

// How each action ends, and how many presses it tried, as the tray icon will tell it.
struct OutcomeCase {
    const char* Name;
    int Hotkey;
    bool Titled;
    bool WindowExists;
    bool Showing;
    enum { NoArmy, LeftOnly, SingleStacks, SameCreature } Army;
    bool FullEquipment;
    int FailingPress;
    TPressResult Failure;
    TActionEnd End;
    int Planned;
    int Taken;
    int PressesTried;
    // A probe that reads as unknown once UnknownAfter presses were made; none when x < 0.
    int UnknownX = -1, UnknownY = -1, UnknownAfter = 0;
    // The presses are taken but thrown away.
    bool Ignores = false;
    // Both swaps: the presses planned for the armies.
    int ArmyPresses = 0;
    // Stopped: why, when not as the failing press or the unknown probe says.
    TExchangeEnd Stop = TExchangeEnd::Done;
};

void PrintTo(const OutcomeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcome, SaysHowTheActionEnded)
{
    const OutcomeCase& c = GetParam();
    TStandInWindow window;
    window.WindowExists = c.WindowExists;
    window.Model.Showing = c.Showing;
    if (c.Army != OutcomeCase::NoArmy)
        window.Model.Left[1] = {1, 10};
    if (c.Army == OutcomeCase::SingleStacks)
        window.Model.Right[1] = {8, 10};
    if (c.Army == OutcomeCase::SameCreature)
        window.Model.Right[3] = {1, 5};
    if (c.FullEquipment)
        for (int g = 1; g <= 17; ++g) {
            window.Model.LeftItem[g] = g;
            if (g > 3)
                window.Model.RightItem[g] = 200 + g;
        }
    window.FailingPress = c.FailingPress;
    window.Failure = c.Failure;
    window.UnknownX = c.UnknownX;
    window.UnknownY = c.UnknownY;
    window.UnknownAfter = c.UnknownAfter;
    window.IgnoresPresses = c.Ignores;

    THotkeyOutcome outcome = RunHotkeyAction(window, c.Titled ? window.Title.c_str() : "", c.Hotkey);

    THotkeyOutcome expected;
    expected.Hotkey = c.Hotkey;
    expected.End = c.End;
    expected.Planned = c.Planned;
    expected.Taken = c.Taken;
    expected.ArmyPresses = c.ArmyPresses;
    if (c.End == TActionEnd::Stopped) {
        expected.Stop = c.Stop != TExchangeEnd::Done ? c.Stop
                        : c.UnknownX >= 0          ? TExchangeEnd::Unknown
                                                   : TExchangeEnd::NotTaken;
        expected.Failure = c.Failure;
    }
    // No change seen: the proof looked at is kept for a later look, one that must show.
    if (c.End == TActionEnd::NoChangeSeen) {
        EXPECT_TRUE(outcome.Proof.Shows());
        expected.Proof = outcome.Proof;
    } else {
        EXPECT_EQ(outcome.Proof.Count, 0);
    }
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(window.Count("Press"), c.PressesTried);
}

using P = TPressResult;
using E = TActionEnd;
INSTANTIATE_TEST_SUITE_P(Actions, Outcome, ::testing::Values(
    OutcomeCase{"NoTitle", 1, false, true, true, OutcomeCase::SingleStacks, false, 0, P::Taken, E::NoTitle, 0, 0, 0},
    OutcomeCase{"NoWindow", 2, true, false, true, OutcomeCase::NoArmy, true, 0, P::Taken, E::NoWindow, 0, 0, 0},
    OutcomeCase{"OtherScreen", 1, true, true, false, OutcomeCase::SingleStacks, false, 0, P::Taken,
        E::NoExchangeScreen, 0, 0, 0},
    OutcomeCase{"OneSideEmpty", 1, true, true, true, OutcomeCase::LeftOnly, false, 0, P::Taken,
        E::NothingToExchange, 0, 0, 0},
    OutcomeCase{"SameCreatureSingleStacks", 1, true, true, true, OutcomeCase::SameCreature, false, 0, P::Taken,
        E::NothingToExchange, 0, 0, 0},
    OutcomeCase{"NothingEquipped", 2, true, true, true, OutcomeCase::SingleStacks, false, 0, P::Taken,
        E::NothingToExchange, 0, 0, 0},
    OutcomeCase{"ArmiesExchanged", 1, true, true, true, OutcomeCase::SingleStacks, false, 0, P::Taken,
        E::Exchanged, 2, 2, 2},
    OutcomeCase{"ArtifactsExchanged", 2, true, true, true, OutcomeCase::NoArmy, true, 0, P::Taken,
        E::Exchanged, 48, 48, 48},
    OutcomeCase{"GameStopsAnsweringPartWay", 2, true, true, true, OutcomeCase::NoArmy, true, 6, P::NoAnswer,
        E::Stopped, 48, 5, 6},
    // Windows refuses every press to a game run as administrator: the first one stops it.
    OutcomeCase{"FirstPressRefused", 1, true, true, true, OutcomeCase::SingleStacks, false, 1, P::Refused,
        E::Stopped, 2, 0, 1},
    OutcomeCase{"ArtifactPressRefused", 2, true, true, true, OutcomeCase::NoArmy, true, 1, P::Refused,
        E::Stopped, 48, 0, 1},
    OutcomeCase{"WindowGoneAtTheLastPress", 2, true, true, true, OutcomeCase::NoArmy, true, 48, P::WindowGone,
        E::Stopped, 48, 47, 48},
    // Group 10's right probe reads as unknown once groups 1 to 9 were exchanged: stopped
    // part-way, never exchanged.
    OutcomeCase{"ArtifactProbeUnknownPartWay", 2, true, true, true, OutcomeCase::NoArmy, true, 0, P::Taken,
        E::Stopped, 48, 24, 24, 731, 358, 1},
    // A probe unknown before the first press: nothing pressed, and the picture said to be
    // unreadable rather than empty.
    OutcomeCase{"ArmyProbeUnknown", 1, true, true, true, OutcomeCase::SingleStacks, false, 0, P::Taken,
        E::Unreadable, 0, 0, 0, 36 * 1 + 52, 145, 0},
    OutcomeCase{"ArtifactProbeUnknown", 2, true, true, true, OutcomeCase::NoArmy, true, 0, P::Taken,
        E::Unreadable, 0, 0, 0, 250, 200, 0},
    // The game throws the presses away: the first pair, or the first group, shows nothing
    // changed, and the action ends there, told as no change seen, never as exchanged.
    OutcomeCase{"ArmyPressesNoChangeSeen", 1, true, true, true, OutcomeCase::SingleStacks, false, 0, P::Taken,
        E::NoChangeSeen, 2, 2, 2, -1, -1, 0, true},
    OutcomeCase{"ArtifactPressesNoChangeSeen", 2, true, true, true, OutcomeCase::NoArmy, true, 0, P::Taken,
        E::NoChangeSeen, 48, 2, 2, -1, -1, 0, true},
    // A probe of the first pair or group read as unknown once its presses were made, as a
    // smoothed picture may read it: it neither confirms nor denies what they made, and the
    // rest of its slot shows it made. A marker slot's one point is all its slot shows: read
    // as unknown, nothing tells that the marker arrived, and the action stops there.
    OutcomeCase{"ArmyProofProbeUnknownAfterThePair", 1, true, true, true, OutcomeCase::SingleStacks, false, 0,
        P::Taken, E::Exchanged, 2, 2, 2, 36 * 1 + 52, 145, 2},
    OutcomeCase{"ArtifactProofProbeUnknownAfterTheGroup", 2, true, true, true, OutcomeCase::NoArmy, true, 0,
        P::Taken, E::Stopped, 48, 2, 2, 682, 200, 2, false, 0, TExchangeEnd::Unconfirmed},
    // Both swaps: the armies' presses, then the artifacts', counted ahead as one.
    OutcomeCase{"BothExchanged", 7, true, true, true, OutcomeCase::SingleStacks, true, 0, P::Taken,
        E::Exchanged, 50, 50, 50, -1, -1, 0, false, 2},
    OutcomeCase{"BothWithoutAnArmyToExchange", 7, true, true, true, OutcomeCase::LeftOnly, true, 0, P::Taken,
        E::Exchanged, 48, 48, 48},
    OutcomeCase{"BothWithNothingEquipped", 7, true, true, true, OutcomeCase::SingleStacks, false, 0, P::Taken,
        E::Exchanged, 2, 2, 2, -1, -1, 0, false, 2},
    OutcomeCase{"BothWithNothingAtAll", 7, true, true, true, OutcomeCase::LeftOnly, false, 0, P::Taken,
        E::NothingToExchange, 0, 0, 0},
    OutcomeCase{"BothArmyProbeUnknown", 7, true, true, true, OutcomeCase::SingleStacks, true, 0, P::Taken,
        E::Unreadable, 0, 0, 0, 36 * 1 + 52, 145, 0},
    OutcomeCase{"BothRefusedAmongTheArtifacts", 7, true, true, true, OutcomeCase::SingleStacks, true, 5, P::Refused,
        E::Stopped, 50, 4, 5, -1, -1, 0, false, 2},
    OutcomeCase{"BothNoChangeSeen", 7, true, true, true, OutcomeCase::SingleStacks, true, 0, P::Taken,
        E::NoChangeSeen, 50, 2, 2, -1, -1, 0, true, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

// The count of a stop's line. A press not taken or a group read as unknown leaves one press
// at least undone, even where the count ahead fell short of the presses made (a press that
// changes another group than its own makes the plan longer): never "2 of 2". A result that
// did not show may follow the last press: "3 of 3".
struct StopCountCase {
    const char* Name;
    void (*Set)(TStandInWindow& window);
    TExchangeEnd Stop;
    int Planned;
    int Taken;
};

void PrintTo(const StopCountCase& c, std::ostream* os)
{
    *os << c.Name;
}

class StopCount : public ::testing::TestWithParam<StopCountCase> {};

TEST_P(StopCount, CountsWhatIsLeftUndone)
{
    const StopCountCase& c = GetParam();
    TStandInWindow window;
    c.Set(window);
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), 2);
    EXPECT_EQ(outcome.End, TActionEnd::Stopped);
    EXPECT_EQ(outcome.Stop, c.Stop);
    EXPECT_EQ(outcome.Planned, c.Planned);
    EXPECT_EQ(outcome.Taken, c.Taken);
}

INSTANTIATE_TEST_SUITE_P(Stops, StopCount, ::testing::Values(
    // Group 4's item moves with the two presses counted ahead; then group 5, empty as
    // counted, reads as unknown.
    StopCountCase{"UnknownAfterEveryCountedPress",
        [](TStandInWindow& window) {
            window.Model.LeftItem[4] = 4;
            window.UnknownX = 64;
            window.UnknownY = 244;
            window.UnknownAfter = 2;
        },
        TExchangeEnd::Unknown, 3, 2},
    // The only group's swap with its first press swallowed.
    StopCountCase{"UnconfirmedAfterTheLastPress",
        [](TStandInWindow& window) {
            window.Model.LeftItem[4] = 4;
            window.Model.RightItem[4] = 204;
            window.IgnoresFirst = 1;
        },
        TExchangeEnd::Unconfirmed, 3, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

// An outcome no action has set names hotkey 0, which is none (tests/Hotkeys_test.cpp).
TEST(HotkeyOutcome, NoActionSetNamesNoHotkey)
{
    EXPECT_EQ(THotkeyOutcome{}.Hotkey, 0);
}

}  // namespace
