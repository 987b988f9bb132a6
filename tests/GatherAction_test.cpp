// The four gathers as whole hotkey actions: how each ends, with what it moved, merged and left
// where it was, as the tray icon will tell it.
#include <gtest/gtest.h>

#include <string>

#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "practice/StandInWindow.h"
#include "tests/ArmyLetters.h"

namespace {

struct GatherOutcomeCase {
    const char* Name;
    TActionKind Kind;
    int Taker;
    const char* Left;
    const char* Right;
    // Equipment groups 1 to 17 as letters: '.' neither, 'L' left only, 'R' right only, 'B' both.
    const char* Equipment;
    TActionEnd End;
    int Planned, Taken, Moved, Merged, LeftBehind, NoRoom;
    // Press number FailingPress fails, refused; the presses are thrown away; a probe of
    // right army slot 1 reads as unknown.
    int FailingPress = 0;
    bool Ignores = false;
    bool Unknown = false;
};

void PrintTo(const GatherOutcomeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class GatherOutcome : public ::testing::TestWithParam<GatherOutcomeCase> {};

TEST_P(GatherOutcome, SaysWhatMovedAndWhatStayed)
{
    const GatherOutcomeCase& c = GetParam();
    TStandInWindow window;
    army_letters::Place(window.Model, c.Left, c.Right);
    for (int g = 1; g <= 17; ++g) {
        char e = c.Equipment[g - 1];
        window.Model.LeftItem[g] = e == 'L' || e == 'B' ? 100 * g + 1 : 0;
        window.Model.RightItem[g] = e == 'R' || e == 'B' ? 100 * g + 2 : 0;
    }
    window.FailingPress = c.FailingPress;
    window.Failure = TPressResult::Refused;
    window.IgnoresPresses = c.Ignores;
    if (c.Unknown) {
        window.UnknownX = 36 * 1 + 470;
        window.UnknownY = 145;
    }
    const THotkey* action = HotkeyOfAction(c.Kind, c.Taker);
    ASSERT_NE(action, nullptr);
    int hotkey = action->Id;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), hotkey);

    THotkeyOutcome expected;
    expected.Hotkey = hotkey;
    expected.End = c.End;
    expected.Planned = c.Planned;
    expected.Taken = c.Taken;
    expected.Moved = c.Moved;
    expected.Merged = c.Merged;
    expected.LeftBehind = c.LeftBehind;
    expected.NoRoom = c.NoRoom;
    if (c.End == TActionEnd::Stopped) {
        expected.Stop = TExchangeEnd::NotTaken;
        expected.Failure = TPressResult::Refused;
    }
    // No change seen: the proof looked at is kept for a later look.
    if (c.End == TActionEnd::NoChangeSeen) {
        EXPECT_TRUE(outcome.Proof.Shows());
        expected.Proof = outcome.Proof;
    }
    EXPECT_EQ(outcome, expected);
    EXPECT_TRUE(window.Model.Faults.empty());
    EXPECT_EQ(window.Log.back(), "EndRead");
}

using K = TActionKind;
using E = TActionEnd;
const char NoItems[] = ".................";
INSTANTIATE_TEST_SUITE_P(Gathers, GatherOutcome, ::testing::Values(
    GatherOutcomeCase{"CreaturesToTheLeft", K::GatherCreatures, 1, "A..B...", ".A.C.E.", NoItems, E::Exchanged, 4, 4,
        1, 1, 1, 0},
    GatherOutcomeCase{"CreaturesToTheRight", K::GatherCreatures, 2, "AB.C...", ".......", NoItems, E::Exchanged, 4, 4,
        2, 0, 1, 0},
    GatherOutcomeCase{"CreaturesWithoutRoom", K::GatherCreatures, 1, "ABCDEFG", "H.A....", NoItems, E::Exchanged, 2, 2,
        0, 1, 0, 1},
    // Nothing to move, and why: the giving hero keeps his only stack, or the taking hero has
    // no room; a giving hero without an army gives nothing.
    GatherOutcomeCase{"CreaturesLastStack", K::GatherCreatures, 1, "A......", "...B...", NoItems,
        E::NothingToExchange, 0, 0, 0, 0, 1, 0},
    GatherOutcomeCase{"CreaturesNoRoomAtAll", K::GatherCreatures, 2, "HIJ....", "ABCDEFG", NoItems,
        E::NothingToExchange, 0, 0, 0, 0, 0, 3},
    GatherOutcomeCase{"CreaturesFromNobody", K::GatherCreatures, 2, ".......", "ABC....", NoItems,
        E::NothingToExchange, 0, 0, 0, 0, 0, 0},
    GatherOutcomeCase{"CreaturesRefused", K::GatherCreatures, 1, ".......", "AB.C...", NoItems, E::Stopped, 4, 0,
        2, 0, 1, 0, 1},
    GatherOutcomeCase{"CreaturesNoChangeSeen", K::GatherCreatures, 1, ".......", "AB.C...", NoItems, E::NoChangeSeen, 4, 2,
        2, 0, 1, 0, 0, true},
    GatherOutcomeCase{"CreaturesUnreadable", K::GatherCreatures, 1, ".......", "AB.C...", NoItems, E::Unreadable, 0,
        0, 0, 0, 0, 0, 0, false, true},
    GatherOutcomeCase{"ArtifactsToTheLeft", K::GatherArtifacts, 1, ".......", ".......", "R.LBRRLB.R.......",
        E::Exchanged, 8, 8, 4, 0, 0, 2},
    GatherOutcomeCase{"ArtifactsToTheRight", K::GatherArtifacts, 2, ".......", ".......", "R.LBRRLB.R.......",
        E::Exchanged, 4, 4, 2, 0, 0, 2},
    GatherOutcomeCase{"ArtifactsAllTaken", K::GatherArtifacts, 2, ".......", ".......", "BBBBB............",
        E::NothingToExchange, 0, 0, 0, 0, 0, 5},
    GatherOutcomeCase{"ArtifactsNoneToGive", K::GatherArtifacts, 1, ".......", ".......", "LLLL.............",
        E::NothingToExchange, 0, 0, 0, 0, 0, 0},
    // A stop part-way tells the counts as planned.
    GatherOutcomeCase{"ArtifactsRefusedPartWay", K::GatherArtifacts, 2, ".......", ".......", "L..L.L...........",
        E::Stopped, 6, 3, 3, 0, 0, 0, 4}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
