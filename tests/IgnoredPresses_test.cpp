// Presses the game throws away (a wrapper does until it has the mouse): the action looks at
// the screen after the first presses that must change it, and stops there when nothing
// changed; a picture that shows the presses a moment late is waited for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "automation/HotkeyAction.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"
#include "tests/CaseName.h"

namespace {

struct TIgnoreCase {
    const char* Position;
    int Hotkey;
    // The presses made before the first look: the first pair (F10) or group (F11) whose
    // presses must change what its probes show.
    int BeforeLook;
};

class IgnoredPresses : public testing::TestWithParam<TIgnoreCase> {
protected:
    void Load(TStandInWindow& window)
    {
        std::filesystem::path dir =
            std::filesystem::path(__FILE__).parent_path().parent_path() / "practice" / "positions";
        std::string error;
        ASSERT_TRUE(LoadPosition((dir / GetParam().Position).string().c_str(), window.Model, error)) << error;
    }
};

TEST_P(IgnoredPresses, StopAfterTheFirstPressesThatMustShow)
{
    TStandInWindow window;
    Load(window);
    TExchangeModel before = window.Model;
    window.IgnoresPresses = true;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), GetParam().Hotkey);
    EXPECT_EQ(outcome.End, TActionEnd::Ignored);
    EXPECT_EQ(outcome.Taken, GetParam().BeforeLook);
    EXPECT_EQ(window.Count("Press"), GetParam().BeforeLook);
    // It looked again as long as the screen allowed, and nothing reached the game.
    EXPECT_EQ(window.Count("LookAgain"), window.MostLooks + 1);
    EXPECT_EQ(FormatPosition(window.Model, true), FormatPosition(before, true));
}

// A picture that shows each press only at the second look after it: the action waits for
// it and ends as it does on a screen that shows every press at once.
TEST_P(IgnoredPresses, ShownLateIsWaitedFor)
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

// A picture later than the action waits for is told as ignored: no more presses go to a
// game whose screen cannot be seen to follow them.
TEST_P(IgnoredPresses, ShownTooLateIsToldAsIgnored)
{
    TStandInWindow window;
    Load(window);
    window.LateLooks = window.MostLooks + 1;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), GetParam().Hotkey);
    EXPECT_EQ(outcome.End, TActionEnd::Ignored);
    EXPECT_EQ(window.Count("Press"), GetParam().BeforeLook);
}

const TIgnoreCase IgnoreCases[] = {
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
};

INSTANTIATE_TEST_SUITE_P(Positions, IgnoredPresses, testing::ValuesIn(IgnoreCases),
    [](const testing::TestParamInfo<TIgnoreCase>& info) { return PositionCaseName(info.param.Position, info.param.Hotkey); });

// Two items alike at every probe change nothing the screen shows when exchanged: the look
// waits for the first group whose exchange shows.
TEST(IgnoredPresses, ItemsAlikeAreNotTheProof)
{
    TStandInWindow window;
    // Group 4: the same item on both sides; group 5: an item on the left only.
    window.Model.LeftItem[4] = 204;
    window.Model.RightItem[4] = 204;
    window.Model.LeftItem[5] = 205;
    window.IgnoresPresses = true;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), 2);
    EXPECT_EQ(outcome.End, TActionEnd::Ignored);
    // Three presses exchange group 4, two move group 5's item.
    EXPECT_EQ(outcome.Taken, 5);
}

}  // namespace
