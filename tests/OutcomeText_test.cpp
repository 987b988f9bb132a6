/*
 * Checks the words a player gets once a hotkey's action ends: the outcome line, the tray tip
 * around it and the notification, in English and Russian. Small builders fill a THotkeyOutcome by
 * hand, so no window or click is involved; the tests pass it to OutcomeText, TrayTip and NoticeFor
 * and compare whole strings, or feed large counts and measure the length. The words also depend on
 * state outside the outcome: the current language, set through TLanguageGuard where a test names
 * one and expected to be English elsewhere, and BoundKeys. Whether a notice was already given
 * travels in a bool the caller owns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/Hotkeys.h"
#include "keys/KeyBindings.h"
#include "shell/OutcomeText.h"
#include "shell/Texts.h"
#include "tests/LanguageGuard.h"

namespace {

// Builds the plain outcome the other builders start from. The defaults describe an action that
// made no press and had none fail. Stop is left at the type's default, so for a Stopped outcome
// made here the expected reason comes from Failure: with NoAnswer, 5 of 48 reads "stopped after 5
// of 48 clicks, the game did not answer".
THotkeyOutcome Ended(int hotkey, TActionEnd end, int planned = 0, int taken = 0,
                     TPressResult failure = TPressResult::Taken)
{
    THotkeyOutcome outcome;
    outcome.Hotkey = hotkey;
    outcome.End = end;
    outcome.Planned = planned;
    outcome.Taken = taken;
    outcome.Failure = failure;
    return outcome;
}

// Stopped once `taken` presses were made, because a probe then read as unknown.
THotkeyOutcome UnknownAfter(int hotkey, int planned, int taken)
{
    // Failure stays at Taken, because here no press failed: the reason is carried by Stop alone,
    // and the wording has to look there.
    THotkeyOutcome outcome = Ended(hotkey, TActionEnd::Stopped, planned, taken);
    outcome.Stop = TExchangeEnd::Unknown;
    return outcome;
}

// Stopped after `taken` presses whose result the screen did not show.
THotkeyOutcome Unconfirmed(int hotkey, int planned, int taken)
{
    THotkeyOutcome outcome = Ended(hotkey, TActionEnd::Stopped, planned, taken);
    outcome.Stop = TExchangeEnd::Unconfirmed;
    return outcome;
}

// A gather's outcome with what it moved and what stayed.
THotkeyOutcome Gathered(int hotkey, TActionEnd end, int taken, int moved, int merged, int kept, int noRoom)
{
    // The gather lines report a single click count, so planned and taken get the same number. What
    // stayed is split by reason: LeftBehind gives "a hero keeps one", while NoRoom gives "no free
    // slot" for creatures and "slot taken" for artifacts.
    THotkeyOutcome outcome = Ended(hotkey, end, taken, taken);
    outcome.Moved = moved;
    outcome.Merged = merged;
    outcome.LeftBehind = kept;
    outcome.NoRoom = noRoom;
    return outcome;
}

// Both swaps, `armies` of the presses the armies'.
THotkeyOutcome Both(TActionEnd end, int planned, int armies)
{
    // Hotkey 7 is F2 in the expected lines. ArmyPresses decides which parts are named: 22 of 70
    // leaves 48 for the artifacts, so both are told; 0 of 48 names only the artifacts and 22 of 22
    // only the armies.
    THotkeyOutcome outcome = Ended(7, end, planned, planned);
    outcome.ArmyPresses = armies;
    return outcome;
}

// One outcome and the exact line it must give. Language comes last and defaults to English, so
// only the Russian rows have to name it.
struct TextCase {
    THotkeyOutcome Outcome;
    const char* Text;
    TLanguage Language = TLanguage::English;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failing case would be shown as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.Text;
}

// Shared by three sets of cases: Outcomes, Gathers and Russian. GoogleTest puts the set's name in
// front of the suite's, as in Gathers/OutcomeWords, so the plain TESTs that also use the name
// OutcomeWords stay separate from them.
class OutcomeWords : public ::testing::TestWithParam<TextCase> {};

TEST_P(OutcomeWords, TooltipLine)
{
    // The guard must be a named local: a temporary would be gone before the two calls below, which
    // take no language argument and read the one in force.
    TLanguageGuard language(GetParam().Language);
    EXPECT_EQ(OutcomeText(GetParam().Outcome), GetParam().Text);
    // The tray tip is the program's name, a line break and the same line. For the default outcome
    // the line is empty, so the tip is just "Varnhold" and the break.
    EXPECT_EQ(TrayTip(GetParam().Outcome), std::string("Varnhold\n") + GetParam().Text);
}

using E = TActionEnd;
using P = TPressResult;
// Hotkey 1 is F10 and exchanges armies, hotkey 2 is F11 and exchanges artifacts. The rows cover
// the places where the wording branches: 1 gives "click" and 48 "clicks", and a refusal at 0
// presses explains the administrator rights while one after 3 of 48 reports how far the action
// got.
INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeWords, ::testing::Values(
    TextCase{Ended(1, E::NoTitle), "F10: no game chosen in Varnhold's list"},
    TextCase{Ended(2, E::NoWindow), "F11: game window not found"},
    TextCase{Ended(1, E::NoExchangeScreen), "F10: exchange screen not found"},
    TextCase{Ended(2, E::NothingToExchange), "F11: nothing to exchange"},
    TextCase{Ended(1, E::Unreadable), "F10: the picture is too smooth to read, set the scaling to sharp"},
    TextCase{Ended(1, E::Exchanged, 22, 22), "F10: armies exchanged (22 clicks)"},
    TextCase{Ended(2, E::Exchanged, 48, 48), "F11: artifacts exchanged (48 clicks)"},
    TextCase{Ended(2, E::Exchanged, 1, 1), "F11: artifacts exchanged (1 click)"},
    // A press that changed another group than its own makes F11's count ahead differ from
    // the presses taken; the line counts the taken ones.
    TextCase{Ended(2, E::Exchanged, 48, 46), "F11: artifacts exchanged (46 clicks)"},
    TextCase{UnknownAfter(2, 48, 24), "F11: stopped after 24 of 48 clicks, part of the picture could not be read"},
    TextCase{Ended(2, E::Stopped, 48, 5, P::NoAnswer), "F11: stopped after 5 of 48 clicks, the game did not answer"},
    TextCase{Ended(1, E::Stopped, 2, 0, P::NoAnswer), "F10: stopped after 0 of 2 clicks, the game did not answer"},
    TextCase{Ended(1, E::Stopped, 22, 7, P::WindowGone), "F10: stopped after 7 of 22 clicks, the game window closed"},
    TextCase{Ended(1, E::Stopped, 22, 0, P::Refused), "F10: Windows refused the clicks, the game runs as administrator"},
    TextCase{Ended(2, E::Stopped, 48, 3, P::Refused), "F11: stopped after 3 of 48 clicks, Windows refused a click"},
    // The presses were taken and showed nothing: never told as exchanged.
    TextCase{Ended(1, E::NoChangeSeen, 22, 2), "F10: no change seen after the first clicks"},
    TextCase{Ended(2, E::NoChangeSeen, 48, 3), "F11: no change seen after the first clicks"},
    // The screen showed neither the heroes as before nor what the presses must make.
    TextCase{Unconfirmed(2, 48, 3), "F11: stopped after 3 of 48 clicks, the result could not be confirmed, look at the screen"},
    TextCase{Unconfirmed(1, 2, 2), "F10: stopped after 2 of 2 clicks, the result could not be confirmed, look at the screen"},
    // The outcome before any action: no line.
    TextCase{THotkeyOutcome{}, ""}));

// The gathers and both swaps: what moved, what stayed and why.
INSTANTIATE_TEST_SUITE_P(Gathers, OutcomeWords, ::testing::Values(
    TextCase{Gathered(3, E::Exchanged, 8, 3, 1, 1, 0),
        "F6: creatures to the left hero (8 clicks): moved 3, merged 1, stayed 1 (a hero keeps one)"},
    TextCase{Gathered(4, E::Exchanged, 2, 0, 1, 0, 2),
        "F7: creatures to the right hero (2 clicks): merged 1, stayed 2 (no free slot)"},
    TextCase{Gathered(3, E::NothingToExchange, 0, 0, 0, 1, 0), "F6: nothing to move: stayed 1 (a hero keeps one)"},
    TextCase{Gathered(4, E::NothingToExchange, 0, 0, 0, 0, 3), "F7: nothing to move: stayed 3 (no free slot)"},
    TextCase{Gathered(4, E::NothingToExchange, 0, 0, 0, 0, 0), "F7: nothing to move"},
    TextCase{Gathered(5, E::Exchanged, 10, 5, 0, 0, 2),
        "F8: artifacts to the left hero (10 clicks): moved 5, stayed 2 (slot taken)"},
    TextCase{Gathered(6, E::Exchanged, 2, 1, 0, 0, 0), "F9: artifacts to the right hero (2 clicks): moved 1"},
    TextCase{Gathered(6, E::NothingToExchange, 0, 0, 0, 0, 4), "F9: nothing to move: stayed 4 (slot taken)"},
    TextCase{Gathered(5, E::NoExchangeScreen, 0, 0, 0, 0, 0), "F8: exchange screen not found"},
    TextCase{Ended(3, E::Stopped, 8, 3, P::NoAnswer), "F6: stopped after 3 of 8 clicks, the game did not answer"},
    TextCase{Both(E::Exchanged, 70, 22), "F2: armies and artifacts exchanged (70 clicks)"},
    // Only one part had anything to do: told as that part.
    TextCase{Both(E::Exchanged, 48, 0), "F2: artifacts exchanged (48 clicks)"},
    TextCase{Both(E::Exchanged, 22, 22), "F2: armies exchanged (22 clicks)"},
    TextCase{Both(E::NothingToExchange, 0, 0), "F2: nothing to exchange"}));

// Every line fits a tooltip of the second version of the tray icon record (127 characters)
// after "Varnhold" and a line break, also with the largest counts.
TEST(OutcomeWords, FitATooltip)
{
    // The ends and failures are listed by hand, so a new enumerator is measured only once it is
    // added here. Combinations that no action would produce are harmless, since only the length
    // counts. 999 and 998 make both numbers three digits wide. size() counts bytes, which equals
    // characters as long as the English lines are plain ASCII.
    for (E end : {E::NoTitle, E::NoWindow, E::NoExchangeScreen, E::NothingToExchange, E::Unreadable, E::Exchanged,
                  E::Stopped, E::NoChangeSeen})
        for (P failure : {P::Taken, P::NoAnswer, P::Refused, P::WindowGone})
            for (int hotkey = 1; hotkey <= HotkeyCount; ++hotkey)
                EXPECT_LE(TrayTip(Ended(hotkey, end, 999, 998, failure)).size(), 127u);
    // Ended leaves Stop at its default, so the sweep above does not reach these two reasons; they
    // need their own builders.
    for (int hotkey = 1; hotkey <= HotkeyCount; ++hotkey) {
        EXPECT_LE(TrayTip(UnknownAfter(hotkey, 999, 998)).size(), 127u);
        EXPECT_LE(TrayTip(Unconfirmed(hotkey, 999, 999)).size(), 127u);
    }
}

// The longest lines a gather or both swaps can make: seven stacks or seventeen items a side,
// every part of the line there. They leave room for a key name of KeyNameRoom characters in
// place of the default one, for a key chosen with modifiers ("Ctrl+Shift+Scroll Lock").
constexpr size_t KeyNameRoom = 22;

// Collects the outcomes for the gathers and the double swap (hotkeys 3 to 7) whose lines come out
// longest. It builds outcomes rather than strings, so the same list can be worded in each language
// by whoever calls it.
std::vector<THotkeyOutcome> LongestLines()
{
    std::vector<THotkeyOutcome> outcomes;
    for (int hotkey : {3, 4})
        for (int kept : {0, 1}) {
            // Exactly one reason for staying is set at a time. With kept 1 the line ends in
            // "stayed 1 (a hero keeps one)", with kept 0 in "stayed 1 (no free slot)". 3 moved, 3
            // merged and 1 left make up the seven stacks.
            outcomes.push_back(Gathered(hotkey, E::Exchanged, 12, 3, 3, kept, 1 - kept));
            // The same switch for a gather that moved nothing: kept 1 gives one stack held back,
            // kept 0 gives 7 * 1 = 7 stacks without a slot.
            outcomes.push_back(Gathered(hotkey, E::NothingToExchange, 0, 0, 0, kept, 7 * (1 - kept)));
        }
    for (int hotkey : {5, 6}) {
        // 34 clicks are two for each of 17 moved items. Moved and stayed are both set to 17 to
        // give each number its full width, not to describe a real pair of heroes.
        outcomes.push_back(Gathered(hotkey, E::Exchanged, 34, 17, 0, 0, 17));
        outcomes.push_back(Gathered(hotkey, E::NothingToExchange, 0, 0, 0, 0, 17));
    }
    // 56 is neither 0 nor all of the 998 presses, so the line has to name armies and artifacts
    // together, its longest form.
    outcomes.push_back(Both(E::Exchanged, 998, 56));
    // A stopped action gives a line of another shape, with two counts and a reason, so it is
    // measured for these hotkeys as well.
    for (int hotkey = 3; hotkey <= 7; ++hotkey)
        for (P failure : {P::NoAnswer, P::WindowGone})
            outcomes.push_back(Ended(hotkey, E::Stopped, 999, 998, failure));
    return outcomes;
}

// Gives the tip's length as if the key's name were KeyNameRoom long: the default name's length is
// taken off and 22 added. For F6 that is the measured length - 2 + 22, so 20 more. The sum is
// right only while the tip shows the default name, which means BoundKeys must be unchanged. The id
// has to be a known hotkey, because the result of HotkeyById is used without a check. Counting
// bytes for the name is enough, as the default names are ASCII.
size_t WithLongestKeyName(const THotkeyOutcome& outcome)
{
    return Utf16Length(TrayTip(outcome)) - std::string(HotkeyById(outcome.Hotkey)->Name).size() + KeyNameRoom;
}

TEST(OutcomeWords, GathersFitATooltipInEveryLanguage)
{
    for (TLanguage language : {TLanguage::English, TLanguage::Russian}) {
        TLanguageGuard guard(language);
        // The list is walked while the guard is alive, so each tip is worded in that language. The
        // message prints the tip itself, since a bare length would not tell which outcome was too
        // long.
        for (const THotkeyOutcome& outcome : LongestLines())
            EXPECT_LE(WithLongestKeyName(outcome), 127u) << TrayTip(outcome);
    }
}

// One call of NoticeFor: the outcome and the flag going in, the notice and the flag coming out.
// Name also becomes part of the test's name, so it must be unique in the set and hold only
// letters, digits and underscores.
struct NoticeCase {
    const char* Name;
    THotkeyOutcome Outcome;
    bool ToldBefore;
    // When this is false the row expects Title and Text to be empty too, not merely unused.
    bool Shown;
    const char* Title;
    const char* Text;
    bool ToldAfter;
};

void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Runs NoticeFor on its own, without a tray icon, since the result is a plain value with Show,
// Title and Text.
class Notice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(Notice, OnlyForWhatThePlayerMustActOn)
{
    const NoticeCase& c = GetParam();
    // A copy, because NoticeFor takes the flag by reference and may set it, while the parameter is
    // const. Comparing it afterwards shows both that the refusal sets it and that the other
    // outcomes leave it as it was.
    bool told = c.ToldBefore;
    TTrayNotice notice = NoticeFor(c.Outcome, told);
    EXPECT_EQ(notice.Show, c.Shown);
    EXPECT_EQ(notice.Title, c.Title);
    EXPECT_EQ(notice.Text, c.Text);
    EXPECT_EQ(told, c.ToldAfter);
}

const char AdministratorTitle[] = "The game runs as administrator";
const char AdministratorText[] =
    "Windows does not let Varnhold click in it. Exit Varnhold and start it as administrator too.";

// Only the administrator notice depends on the flag: RefusedFirstTime shows it and turns the flag
// on, RefusedAgain comes in with the flag on and stays quiet. The other shown notices appear with
// the flag on as well, as WindowClosedPartWay does. For a press without an answer the count
// decides: after 5 of 48 the heroes may be half exchanged and the player is told, after 0 of 2
// nothing has changed.
INSTANTIATE_TEST_SUITE_P(Outcomes, Notice, ::testing::Values(
    NoticeCase{"Exchanged", Ended(1, E::Exchanged, 22, 22), false, false, "", "", false},
    NoticeCase{"NotFound", Ended(1, E::NoExchangeScreen), false, false, "", "", false},
    NoticeCase{"NoWindow", Ended(2, E::NoWindow), true, false, "", "", true},
    NoticeCase{"RefusedFirstTime", Ended(1, E::Stopped, 22, 0, P::Refused), false, true, AdministratorTitle,
        AdministratorText, true},
    NoticeCase{"RefusedAgain", Ended(2, E::Stopped, 48, 0, P::Refused), true, false, "", "", true},
    NoticeCase{"StoppedAnsweringPartWay", Ended(2, E::Stopped, 48, 5, P::NoAnswer), false, true,
        "Exchange stopped part-way",
        "F11: stopped after 5 of 48 clicks, the game did not answer. Check the screen: it may be half exchanged.",
        false},
    NoticeCase{"WindowClosedPartWay", Ended(1, E::Stopped, 22, 7, P::WindowGone), true, true,
        "Exchange stopped part-way",
        "F10: stopped after 7 of 22 clicks, the game window closed. Check the screen: it may be half exchanged.",
        true},
    NoticeCase{"UnknownPartWay", UnknownAfter(2, 48, 24), false, true, "Exchange stopped part-way",
        "F11: stopped after 24 of 48 clicks, part of the picture could not be read. Check the screen: it may be "
        "half exchanged.",
        false},
    // The game threw the presses away: what to do about it, each time.
    NoticeCase{"NoChangeSeen", Ended(1, E::NoChangeSeen, 22, 2), false, true, "No change seen after the first clicks",
        "Click once into the game's window, then press the key again.", false},
    NoticeCase{"NoChangeSeenAgain", Ended(2, E::NoChangeSeen, 48, 2), true, true, "No change seen after the first clicks",
        "Click once into the game's window, then press the key again.", true},
    // Nothing was changed: the tooltip tells it.
    NoticeCase{"NoAnswerAtTheFirstPress", Ended(1, E::Stopped, 2, 0, P::NoAnswer), false, false, "", "", false},
    // The result did not show: look before pressing again, each time.
    NoticeCase{"Unconfirmed", Unconfirmed(2, 48, 3), false, true, "The exchange could not be confirmed",
        "F11: stopped after 3 of 48 clicks, the result could not be confirmed, look at the screen. The game may have "
        "taken only some of the clicks: look at both heroes before pressing the key again.",
        false},
    NoticeCase{"UnconfirmedAgain", Unconfirmed(1, 2, 2), true, true, "The exchange could not be confirmed",
        "F10: stopped after 2 of 2 clicks, the result could not be confirmed, look at the screen. The game may have "
        "taken only some of the clicks: look at both heroes before pressing the key again.",
        true},
    // No action yet: nothing to tell.
    NoticeCase{"NoActionYet", THotkeyOutcome{}, false, false, "", "", false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The record's fields: 64 characters of title and 256 of text.
TEST(Notice, FitsABalloon)
{
    for (P failure : {P::NoAnswer, P::Refused, P::WindowGone}) {
        // Reset for each failure: with the flag already on, the refusal would give an empty
        // notice, and its length check would pass without measuring anything.
        bool told = false;
        // A refusal has to come with 0 presses taken to reach the administrator text. The other
        // two need a count above 0 for the part-way text, and 998 of 999 makes its numbers as wide
        // as they get here.
        TTrayNotice notice = NoticeFor(Ended(2, E::Stopped, 999, failure == P::Refused ? 0 : 998, failure), told);
        // One less than the field's size, which leaves room for the terminating zero; the same
        // holds for 255 of 256.
        EXPECT_LE(notice.Title.size(), 63u);
        EXPECT_LE(notice.Text.size(), 255u);
    }
    bool told = false;
    EXPECT_LE(NoticeFor(UnknownAfter(2, 999, 998), told).Text.size(), 255u);
    TTrayNotice unconfirmed = NoticeFor(Unconfirmed(2, 999, 999), told);
    EXPECT_LE(unconfirmed.Title.size(), 63u);
    EXPECT_LE(unconfirmed.Text.size(), 255u);
}

// The outcome lines in Russian, with the counts' word forms.
const TLanguage Ru = TLanguage::Russian;
// The counts are picked for the Russian plural rules: 1 takes "щелчок", 22 takes "щелчка" and 48
// takes "щелчков", while 11 takes "щелчков" although it ends in 1. The stopped lines put the
// number after "щелчков:", so their wording does not change with it.
INSTANTIATE_TEST_SUITE_P(Russian, OutcomeWords, ::testing::Values(
    TextCase{Ended(1, E::NoTitle), "F10: в списке Varnhold не выбрана игра", Ru},
    TextCase{Ended(2, E::NoWindow), "F11: окно игры не найдено", Ru},
    TextCase{Ended(1, E::NoExchangeScreen), "F10: экран обмена не найден", Ru},
    TextCase{Ended(2, E::NothingToExchange), "F11: нечего обменивать", Ru},
    TextCase{Ended(1, E::Exchanged, 1, 1), "F10: армии обменены (1 щелчок)", Ru},
    TextCase{Ended(1, E::Exchanged, 22, 22), "F10: армии обменены (22 щелчка)", Ru},
    TextCase{Ended(2, E::Exchanged, 48, 48), "F11: артефакты обменены (48 щелчков)", Ru},
    TextCase{Ended(2, E::Exchanged, 11, 11), "F11: артефакты обменены (11 щелчков)", Ru},
    TextCase{Ended(2, E::Stopped, 48, 5, P::NoAnswer), "F11: остановлено, выполнено щелчков: 5 из 48, игра не ответила",
        Ru},
    TextCase{Ended(1, E::Stopped, 22, 7, P::WindowGone),
        "F10: остановлено, выполнено щелчков: 7 из 22, окно игры закрылось", Ru},
    TextCase{Ended(1, E::Stopped, 22, 0, P::Refused),
        "F10: Windows отклонила щелчки, игра запущена от имени администратора", Ru},
    TextCase{Unconfirmed(2, 48, 3),
        "F11: остановлено, выполнено щелчков: 3 из 48, результат не подтверждён, посмотрите на экран", Ru},
    TextCase{Gathered(3, E::Exchanged, 8, 3, 1, 1, 0),
        "F6: существа левому герою (8 щелчков): передано 3, объединено 1, осталось 1 (последний отряд)", Ru},
    TextCase{Gathered(4, E::NothingToExchange, 0, 0, 0, 0, 3), "F7: нечего перемещать: осталось 3 (нет места)", Ru},
    TextCase{Gathered(6, E::Exchanged, 4, 2, 0, 0, 1),
        "F9: артефакты правому герою (4 щелчка): передано 2, осталось 1 (место занято)", Ru},
    TextCase{Both(E::Exchanged, 70, 22), "F2: армии и артефакты обменены (70 щелчков)", Ru}));

// Pins the full wording of two notices, which the length test below does not look at. The same
// flag serves both calls, as neither of these notices depends on it.
TEST(Notice, InRussian)
{
    TLanguageGuard russian(TLanguage::Russian);
    bool told = false;
    TTrayNotice notice = NoticeFor(Ended(2, E::Stopped, 48, 5, P::NoAnswer), told);
    EXPECT_EQ(notice.Title, "Обмен прерван на полпути");
    EXPECT_EQ(notice.Text, "F11: остановлено, выполнено щелчков: 5 из 48, игра не ответила. "
                           "Проверьте экран: обмен мог пройти лишь наполовину.");
    notice = NoticeFor(Unconfirmed(1, 22, 2), told);
    EXPECT_EQ(notice.Title, "Не удалось подтвердить обмен");
    EXPECT_EQ(notice.Text, "F10: остановлено, выполнено щелчков: 2 из 22, результат не подтверждён, "
                           "посмотрите на экран. Игра могла выполнить лишь часть щелчков: проверьте обоих героев, "
                           "прежде чем снова нажать клавишу.");
}

// In Russian too the tooltip's words fit its field (127 characters), with the largest counts,
// and a notification's fit its title (63) and text (255): counted in UTF-16 units, as the
// fields are.
TEST(OutcomeWords, FitTheTrayFieldsInRussian)
{
    TLanguageGuard russian(TLanguage::Russian);
    // Measures one outcome in all the places it can appear. The flag starts as false on each call,
    // so the administrator notice is worded in full rather than held back as already told.
    // Utf16Length is needed because a Cyrillic letter takes two bytes in UTF-8 but one UTF-16
    // unit.
    auto expectFits = [](const THotkeyOutcome& outcome) {
        EXPECT_LE(WithLongestKeyName(outcome), 127u) << TrayTip(outcome);
        bool told = false;
        TTrayNotice notice = NoticeFor(outcome, told);
        EXPECT_LE(Utf16Length(notice.Title), 63u) << notice.Title;
        EXPECT_LE(Utf16Length(notice.Text), 255u) << notice.Text;
    };
    // NoChangeSeen is left out of the ends here and measured from its texts after the loop. A
    // refusal again gets 0 presses, which selects the administrator wording.
    for (int hotkey = 1; hotkey <= HotkeyCount; ++hotkey) {
        for (E end : {E::NoTitle, E::NoWindow, E::NoExchangeScreen, E::NothingToExchange, E::Unreadable, E::Exchanged,
                      E::Stopped})
            for (P failure : {P::Taken, P::NoAnswer, P::Refused, P::WindowGone})
                expectFits(Ended(hotkey, end, 999, failure == P::Refused ? 0 : 998, failure));
        expectFits(Unconfirmed(hotkey, 999, 999));
    }
    // The words of an outcome without counts: no change seen after the first clicks.
    EXPECT_LE(Utf16Length("Varnhold\nF10: " + std::string(Text(TText::EndNoChangeSeen))), 127u);
    // These two texts hold no counts or key names, so their stored form can be measured directly,
    // without building an outcome.
    EXPECT_LE(Utf16Length(Text(TText::NoticeNoChangeSeenTitle)), 63u);
    EXPECT_LE(Utf16Length(Text(TText::NoticeNoChangeSeenText)), 255u);
}

// A key left to the game of another edition: the tooltip names the edition in front, and
// the notification, once a run, also what Varnhold looks for instead.
struct EditionWords {
    // Chosen is the index of the edition picked in the list, or a value that matches no edition.
    // Tip is the line without the program's name, which the test puts in front.
    TLanguage Language;
    int Chosen;
    const char* Tip;
    const char* Title;
    const char* Text;
};

class OtherEditionWords : public ::testing::TestWithParam<EditionWords> {};

// Follows one key press in front of the wrong edition: first the tooltip, then the notice, then a
// second notice with the same flag, which must stay hidden.
TEST_P(OtherEditionWords, NameTheEditionInFrontAndTheOneToChoose)
{
    const EditionWords& c = GetParam();
    TLanguageGuard language(c.Language);
    // The edition in front must differ from the chosen one. Chosen 1 gives 0; the other values, -1
    // and 5 included, give 1.
    int edition = c.Chosen == 1 ? 0 : 1;
    EXPECT_EQ(TrayTip(OtherEditionText(1, edition)), std::string("Varnhold\n") + c.Tip);
    bool told = false;
    TTrayNotice notice = OtherEditionNotice(edition, c.Chosen, told);
    EXPECT_TRUE(notice.Show);
    EXPECT_TRUE(told);
    EXPECT_EQ(notice.Title, c.Title);
    EXPECT_EQ(notice.Text, c.Text);
    // The editions keep their own titles in either language, so even an English line can hold
    // Cyrillic. That is why these lengths are counted in UTF-16 units and not with size().
    EXPECT_LE(Utf16Length(TrayTip(OtherEditionText(2, edition))), 127u);
    EXPECT_LE(Utf16Length(notice.Title), 63u);
    EXPECT_LE(Utf16Length(notice.Text), 255u);
    // Told once a run; the tooltip says it every time.
    EXPECT_FALSE(OtherEditionNotice(edition, c.Chosen, told).Show);
}

// Chosen 0 and 1 name an edition, and the notice tells which game is looked for instead. -1 and 5
// lie on either side of the valid indexes, and both must be told as no game chosen instead of
// being used to look up a title.
INSTANTIATE_TEST_SUITE_P(Editions, OtherEditionWords, ::testing::Values(
    EditionWords{TLanguage::English, 0, "F10: the game in front is \"Heroes of Might and Magic III\", choose it in Varnhold's list",
        "Choose your edition of the game",
        "The game in front is \"Heroes of Might and Magic III\", but Varnhold looks for \"Герои Меча и Магии III\". "
        "Click Varnhold's icon and choose \"Heroes of Might and Magic III\" in its list."},
    EditionWords{TLanguage::English, -1, "F10: the game in front is \"Heroes of Might and Magic III\", choose it in Varnhold's list",
        "Choose your edition of the game",
        "The game in front is \"Heroes of Might and Magic III\", but no game is chosen in Varnhold's list. "
        "Click Varnhold's icon and choose \"Heroes of Might and Magic III\" in its list."},
    EditionWords{TLanguage::Russian, 1, "F10: впереди игра «Герои Меча и Магии III», выберите её в списке Varnhold",
        "Выберите издание игры",
        "Впереди игра «Герои Меча и Магии III», а Varnhold ищет «Heroes of Might and Magic III». "
        "Щёлкните значок Varnhold и выберите в его списке «Герои Меча и Магии III»."},
    EditionWords{TLanguage::Russian, 5, "F10: впереди игра «Heroes of Might and Magic III», выберите её в списке Varnhold",
        "Выберите издание игры",
        "Впереди игра «Heroes of Might and Magic III», а в списке Varnhold не выбрана игра. "
        "Щёлкните значок Varnhold и выберите в его списке «Heroes of Might and Magic III»."}));

// A line begins with the key the player has for the action now, which a rebinding changes;
// an action turned off is named by its default key.
TEST(OutcomeKeyNames, TheKeyBoundNow)
{
    // BoundKeys is shared by the whole test program, so it is saved here and put back below. The
    // checks in between are EXPECT and not ASSERT: an ASSERT that failed would return early and
    // leave the changed keys to later tests.
    TKeyBindings saved = BoundKeys;
    // The index is the hotkey's number less one: entry 0 belongs to hotkey 1, entry 1 to hotkey 2.
    BoundKeys[0] = {0x75, ModControl};
    BoundKeys[1] = KeyOff;
    EXPECT_EQ(OutcomeText(Ended(1, E::Exchanged, 2, 2)), "Ctrl+F6: armies exchanged (2 clicks)");
    EXPECT_EQ(OutcomeText(Ended(2, E::NothingToExchange)), "F11: nothing to exchange");
    // "Ctrl+F6: " is 9 characters long, so only the key's name and the separator are compared; the
    // rest of the line is checked with the editions.
    EXPECT_EQ(OtherEditionText(1, 0).substr(0, 9), "Ctrl+F6: ");
    BoundKeys = saved;
    // Shows that the name is looked up at each call: the same outcome reads F10 again as soon as
    // the old keys are back.
    EXPECT_EQ(OutcomeText(Ended(1, E::Exchanged, 2, 2)), "F10: armies exchanged (2 clicks)");
}

}  // namespace
