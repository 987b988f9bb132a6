// The promise that an action is told as exchanged (or as a gather done) only when the heroes
// stand as its plan leaves them, over generated heroes and the ways a game or a wrapper
// answers presses: every press dropped, the first one swallowed, a picture that shows them
// late, probes that read as unknown once presses were made. The heroes are drawn so that what
// fooled the proofs before shows up often: the same item on both heroes (alike only where the
// two sides' probes lie alike), marker slots that show neither the marker nor their empty
// colour, groups before the first one with anything to do left empty.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "practice/ArmyModel.h"
#include "practice/EquipmentModel.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"

namespace {

// Heroes drawn from `rng`: groups before a random one empty; in each group after it, each
// side empty or holding one of a few items, the same item on both sides as often as not;
// marker groups holding the marker, an item without it, or nothing; armies of few creatures.
// Returns the first group that may hold anything.
int GeneratedHeroes(std::mt19937& rng, TExchangeModel& model)
{
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int first = 1 + pick(17);
    for (int g = first; g <= 17; ++g) {
        if (g <= 3) {
            // 0 nothing, 1 the marker, 2 an item without it; a left slot without the marker
            // counts as free, so an item without it stays on the right, where a slot that is
            // not free is told from an empty one.
            int left = pick(2), right = pick(3);
            model.LeftItem[g] = left == 1 ? 10 + g : 0;
            model.RightItem[g] = right == 1 ? 20 + g : right == 2 ? -(30 + g) : 0;
            continue;
        }
        int item = 100 * g + pick(3);
        switch (pick(5)) {
        case 0:
            break;
        case 1:
            model.LeftItem[g] = item;
            break;
        case 2:
            model.RightItem[g] = item;
            break;
        case 3:
            model.LeftItem[g] = model.RightItem[g] = item;
            break;
        default:
            model.LeftItem[g] = item;
            model.RightItem[g] = item + 50;
            break;
        }
    }
    for (int i = 1; i <= 7; ++i) {
        model.Left[i] = {pick(4), 3};
        model.Right[i] = {pick(4), 4};
    }
    return first;
}

// How the game and its picture answer the presses in one case.
enum class TAnswer { Prompt, EveryDropped, FirstSwallowed, Late, LateAndFirstSwallowed, Count };

const char* AnswerName(TAnswer answer)
{
    switch (answer) {
    case TAnswer::Prompt:
        return "prompt";
    case TAnswer::EveryDropped:
        return "every press dropped";
    case TAnswer::FirstSwallowed:
        return "first press swallowed";
    case TAnswer::Late:
        return "picture late";
    case TAnswer::LateAndFirstSwallowed:
        return "picture late, first press swallowed";
    case TAnswer::Count:
        break;
    }
    return "";
}

// The probes of a slot group (as often as not `first`, so that they are often the first
// pressed), or of an army slot (as often as not the first), on both sides or on one, read as
// unknown once one or two presses were made: a picture that changed around them.
void UnknownAfterPresses(std::mt19937& rng, int first, TStandInWindow& window)
{
    window.UnknownAfter = 1 + static_cast<int>(rng() % 2);
    int sides = static_cast<int>(rng() % 3);
    bool left = sides != 2, right = sides != 1;
    if (rng() % 2 == 0) {
        const TEquipmentGroup& g = EquipmentGroups[rng() % 2 == 0 ? first : 1 + rng() % 17];
        for (int i = 0; i < g.Probes; ++i) {
            if (left)
                window.UnknownPoints.push_back({g.Left[i].X, g.Left[i].Y});
            if (right)
                window.UnknownPoints.push_back({g.Right[i].X, g.Right[i].Y});
        }
        return;
    }
    int slot = rng() % 2 == 0 ? 1 : 1 + static_cast<int>(rng() % 7);
    for (int side : {LeftSide, RightSide})
        if (side == LeftSide ? left : right)
            for (int probe = 0; probe < 4; ++probe) {
                TPress p = ArmyProbePoint(side, slot, probe);
                window.UnknownPoints.push_back({p.X, p.Y});
            }
}

struct TTally {
    int Cases = 0;
    int Exchanged = 0;
    int NotExchanged = 0;
};

// F10, F11, the four gathers and both swaps, over seeds × generated heroes × answers: an
// action told as exchanged has left the heroes (and the cursor) exactly as the same action
// leaves them on a game that takes every press at once; and that action, the plan, leaves
// nothing on the cursor and does nothing the game refuses.
TEST(ToldExchangedProperty, OnlyWhenTheHeroesStandAsThePlanLeavesThem)
{
    TTally tally[HotkeyCount + 1][static_cast<int>(TAnswer::Count)] = {};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 rng(20261218u * seed);
        for (int sample = 0; sample < 500; ++sample) {
            TExchangeModel heroes;
            int first = GeneratedHeroes(rng, heroes);
            bool unknown = rng() % 3 == 0;
            std::mt19937 unknownRng(rng());
            for (const THotkey& hotkey : Hotkeys) {
                TStandInWindow planned;
                planned.Logging = false;
                planned.Model = heroes;
                THotkeyOutcome plan = RunHotkeyAction(planned, planned.Title.c_str(), hotkey.Id);
                SCOPED_TRACE("seed " + std::to_string(seed) + ", sample " + std::to_string(sample) + ", " +
                             hotkey.Name + "\n" + FormatPosition(heroes, false));
                ASSERT_TRUE(planned.Model.Faults.empty()) << FormatPosition(planned.Model, true);
                ASSERT_EQ(planned.Model.Hand, 0) << FormatPosition(planned.Model, true);
                const std::string planEnd = FormatPosition(planned.Model, false);

                for (int a = 0; a < static_cast<int>(TAnswer::Count); ++a) {
                    TAnswer answer = static_cast<TAnswer>(a);
                    TStandInWindow window;
                    window.Logging = false;
                    window.Model = heroes;
                    window.IgnoresPresses = answer == TAnswer::EveryDropped;
                    window.IgnoresFirst =
                        answer == TAnswer::FirstSwallowed || answer == TAnswer::LateAndFirstSwallowed ? 1 : 0;
                    if (answer == TAnswer::Late || answer == TAnswer::LateAndFirstSwallowed) {
                        window.LateLooks = 1 + static_cast<int>(rng() % (window.MostLooks + 2));
                        window.LateShown = static_cast<int>(rng() % 3);
                    }
                    if (unknown) {
                        std::mt19937 same = unknownRng;
                        UnknownAfterPresses(same, first, window);
                    }
                    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), hotkey.Id);
                    TTally& t = tally[hotkey.Id][a];
                    ++t.Cases;
                    if (outcome.End == TActionEnd::Exchanged) {
                        ++t.Exchanged;
                        ASSERT_EQ(FormatPosition(window.Model, false), planEnd)
                            << "told as exchanged (" << outcome.Taken << " clicks), " << AnswerName(answer)
                            << ", the plan told " << static_cast<int>(plan.End);
                    } else if (plan.End == TActionEnd::Exchanged) {
                        ++t.NotExchanged;
                    }
                }
            }
        }
    }
    // Every action is told as exchanged often on a game that shows its presses, at once or
    // late, and often not where the plan was, or the sample proves nothing about them.
    for (const THotkey& hotkey : Hotkeys)
        for (int a = 0; a < static_cast<int>(TAnswer::Count); ++a) {
            TAnswer answer = static_cast<TAnswer>(a);
            const TTally& t = tally[hotkey.Id][a];
            SCOPED_TRACE(std::string(hotkey.Name) + ", " + AnswerName(answer));
            if (answer == TAnswer::Prompt || answer == TAnswer::Late) {
                EXPECT_GT(t.Exchanged, 500);
            } else {
                EXPECT_GT(t.NotExchanged, 500);
            }
        }
}

// The fault in small: the same item on both heroes in group 13, whose right probes lie on
// one row and its left ones do not, so the two read unlike and are pressed; only their first
// probe lies alike on both sides, where the exchange changes nothing. Every press dropped:
// the look waits for group 14's item, which shows, and nothing is told as exchanged, for
// F11 and for both swaps (no army: the artifacts alone).
class SameItemInGroup13 : public testing::TestWithParam<int> {};

TEST_P(SameItemInGroup13, IsNoProof)
{
    TStandInWindow window;
    window.Model.LeftItem[13] = window.Model.RightItem[13] = 1300;
    window.Model.LeftItem[14] = 1400;
    const TExchangeModel before = window.Model;
    window.IgnoresPresses = true;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), GetParam());
    EXPECT_NE(outcome.End, TActionEnd::Exchanged);
    EXPECT_EQ(outcome.Taken, 5);
    EXPECT_EQ(window.Count("Press"), 5);
    EXPECT_EQ(FormatPosition(window.Model, false), FormatPosition(before, false));
}

INSTANTIATE_TEST_SUITE_P(Actions, SameItemInGroup13, testing::Values(2, 7),
    [](const testing::TestParamInfo<int>& info) { return std::string(HotkeyById(info.param)->Name); });

// Presses none of which can show: the same item on both heroes in groups 13 and 14, and
// nothing else. Whether or not the game took them, the screen looks the same, so the action
// is told as one whose result could not be confirmed, its presses all made.
TEST_P(SameItemInGroup13, AloneIsToldUnconfirmed)
{
    for (bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "every press dropped" : "every press taken");
        TStandInWindow window;
        window.Model.LeftItem[13] = window.Model.RightItem[13] = 1300;
        window.Model.LeftItem[14] = window.Model.RightItem[14] = 1400;
        window.IgnoresPresses = dropped;
        THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), GetParam());
        EXPECT_EQ(outcome.End, TActionEnd::Stopped);
        EXPECT_EQ(outcome.Stop, TExchangeEnd::Unconfirmed);
        EXPECT_EQ(outcome.Taken, 6);
        EXPECT_EQ(outcome.Planned, 6);
    }
}

}  // namespace
