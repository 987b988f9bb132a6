// The later look at an action that saw no change after its first presses (LookAtProof), and
// the outcome it turns into once the picture shows them made (ShownLateOutcome), with the
// tray's words for it: a picture later than every look the action made is corrected, and a
// game that threw the presses away is not taken for one that took them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"
#include "shell/OutcomeText.h"
#include "shell/Texts.h"
#include "tests/LanguageGuard.h"
#include "tests/SamplePositions.h"

namespace {

struct TLateCase {
    const char* Position;
    int Hotkey;
    // The presses counted ahead, and those made before the look.
    int Planned;
    int Taken;
};

void PrintTo(const TLateCase& c, std::ostream* os)
{
    *os << c.Position << " " << c.Hotkey;
}

class LateLook : public testing::TestWithParam<TLateCase> {
protected:
    // An action on the position whose picture shows its presses only after every look it
    // makes: it ends seeing no change.
    THotkeyOutcome RunTooLate(TStandInWindow& window)
    {
        std::string error;
        std::filesystem::path path = SamplePositionsFolder() / GetParam().Position;
        EXPECT_TRUE(LoadPosition(path.string().c_str(), window.Model, error)) << error;
        window.LateLooks = window.MostLooks + 1;
        THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), GetParam().Hotkey);
        EXPECT_EQ(outcome.End, TActionEnd::NoChangeSeen);
        EXPECT_EQ(outcome.Planned, GetParam().Planned);
        EXPECT_EQ(outcome.Taken, GetParam().Taken);
        EXPECT_TRUE(outcome.Proof.Shows());
        return outcome;
    }
};

// Before the picture catches up the look still sees no change; after it, the first presses
// made; nothing is pressed either time. Turned into the stop part-way, the outcome keeps its
// counts and drops the proof.
TEST_P(LateLook, FindsTheFirstPressesOnceThePictureShowsThem)
{
    TStandInWindow window;
    THotkeyOutcome outcome = RunTooLate(window);
    int presses = window.Count("Press");
    EXPECT_EQ(LookAtProof(window, window.Title.c_str(), outcome.Proof), TLateLook::Before);
    window.PictureCatchesUp();
    EXPECT_EQ(LookAtProof(window, window.Title.c_str(), outcome.Proof), TLateLook::Made);
    EXPECT_EQ(window.Count("Press"), presses);
    EXPECT_EQ(window.Log.back(), "EndRead");

    THotkeyOutcome late = ShownLateOutcome(outcome);
    THotkeyOutcome expected = outcome;
    expected.Proof = TProof();
    expected.End = TActionEnd::Stopped;
    expected.Stop = TExchangeEnd::ShownLate;
    EXPECT_EQ(late, expected);
}

const TLateCase LateCases[] = {
    {"full-armies.txt", 1, 14, 2},
    {"full-equipment.txt", 2, 48, 2},
    {"gather.txt", 3, 8, 2},
    {"gather.txt", 6, 6, 2},
    {"uneven-armies.txt", 7, 8, 2},
};

INSTANTIATE_TEST_SUITE_P(Positions, LateLook, testing::ValuesIn(LateCases));

// What the look says when the screen is not as the proof asks: presses thrown away, a point
// showing something else, a point read as unknown (no proof either way), the window or the
// exchange screen gone.
TEST(LateLookAt, TellsWhatItSaw)
{
    // One stack each way and a third one: the first pair is the proof, and the action has
    // more to press after it.
    auto setUp = [](TStandInWindow& window) {
        window.Model.Left[2] = {3, 25};
        window.Model.Right[5] = {8, 4};
        window.Model.Left[4] = {5, 7};
    };
    // The action on a picture later than its looks, the picture then caught up.
    auto tooLate = [&](TStandInWindow& window) {
        setUp(window);
        window.LateLooks = window.MostLooks + 1;
        THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), 1);
        EXPECT_EQ(outcome.End, TActionEnd::NoChangeSeen);
        window.PictureCatchesUp();
        return outcome.Proof;
    };
    {
        TStandInWindow dropped;
        setUp(dropped);
        dropped.IgnoresPresses = true;
        THotkeyOutcome outcome = RunHotkeyAction(dropped, dropped.Title.c_str(), 1);
        ASSERT_EQ(outcome.End, TActionEnd::NoChangeSeen);
        EXPECT_EQ(LookAtProof(dropped, dropped.Title.c_str(), outcome.Proof), TLateLook::Before);
    }
    {
        TStandInWindow painted;
        TProof proof = tooLate(painted);
        for (int i = 0; i < proof.Count; ++i)
            if (proof.Points[i].MustChange()) {
                painted.Painted[{proof.Points[i].Point.X, proof.Points[i].Point.Y}] = 0x123456;
                break;
            }
        EXPECT_EQ(LookAtProof(painted, painted.Title.c_str(), proof), TLateLook::Neither);
    }
    {
        // Every point read as unknown: nothing read proves the presses made.
        TStandInWindow unknown;
        TProof proof = tooLate(unknown);
        for (int i = 0; i < proof.Count; ++i)
            unknown.UnknownPoints.push_back({proof.Points[i].Point.X, proof.Points[i].Point.Y});
        EXPECT_EQ(LookAtProof(unknown, unknown.Title.c_str(), proof), TLateLook::Neither);
    }
    {
        TStandInWindow gone;
        TProof proof = tooLate(gone);
        gone.WindowExists = false;
        EXPECT_EQ(LookAtProof(gone, gone.Title.c_str(), proof), TLateLook::ScreenGone);
    }
    {
        TStandInWindow other;
        TProof proof = tooLate(other);
        other.Model.Showing = false;
        EXPECT_EQ(LookAtProof(other, other.Title.c_str(), proof), TLateLook::ScreenGone);
        EXPECT_EQ(LookAtProof(other, "", proof), TLateLook::ScreenGone);
    }
}

// Presses that were the whole plan, shown late: once the look finds them made, the action
// is done.
TEST(LateLookAt, ThePlansOnlyPressesShownLateAreDone)
{
    TStandInWindow window;
    window.Model.Left[2] = {3, 25};
    window.Model.Right[5] = {8, 4};
    window.LateLooks = window.MostLooks + 1;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), 1);
    ASSERT_EQ(outcome.End, TActionEnd::NoChangeSeen);
    ASSERT_EQ(outcome.Planned, 2);
    window.PictureCatchesUp();
    ASSERT_EQ(LookAtProof(window, window.Title.c_str(), outcome.Proof), TLateLook::Made);
    THotkeyOutcome late = ShownLateOutcome(outcome);
    EXPECT_EQ(late.End, TActionEnd::Exchanged);
    EXPECT_EQ(late.Taken, 2);
    EXPECT_EQ(late.Proof.Count, 0);
    // Any other outcome stays as it is.
    THotkeyOutcome done = late;
    EXPECT_EQ(ShownLateOutcome(done), done);
}

THotkeyOutcome ShownLate(int hotkey, int planned, int taken)
{
    THotkeyOutcome outcome;
    outcome.Hotkey = hotkey;
    outcome.End = TActionEnd::NoChangeSeen;
    outcome.Planned = planned;
    outcome.Taken = taken;
    outcome.Proof.Add({88, 145}, 0x102030, 0x302010);
    return ShownLateOutcome(outcome);
}

// The words for the stop part-way: its counts and why, and no word of pressing the key
// again, which would exchange back what was exchanged.
struct TLateWords {
    TLanguage Language;
    const char* Tip;
    const char* Title;
    const char* Text;
};

class LateWords : public testing::TestWithParam<TLateWords> {};

TEST_P(LateWords, TellTheStopAndItsCounts)
{
    TLanguageGuard language(GetParam().Language);
    THotkeyOutcome outcome = ShownLate(1, 22, 2);
    EXPECT_EQ(OutcomeText(outcome), GetParam().Tip);
    bool told = false;
    TTrayNotice notice = NoticeFor(outcome, told);
    EXPECT_TRUE(notice.Show);
    EXPECT_EQ(notice.Title, GetParam().Title);
    EXPECT_EQ(notice.Text, GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Languages, LateWords, testing::Values(
    TLateWords{TLanguage::English, "F10: stopped after 2 of 22 clicks, the first clicks showed late",
        "The first clicks showed late",
        "F10: stopped after 2 of 22 clicks, the first clicks showed late. The game took the first clicks; Varnhold "
        "made no more, so the rest is as it was. Look at both heroes."},
    TLateWords{TLanguage::Russian,
        "F10: остановлено, выполнено щелчков: 2 из 22, первые щелчки отобразились с опозданием",
        "Первые щелчки отобразились с опозданием",
        "F10: остановлено, выполнено щелчков: 2 из 22, первые щелчки отобразились с опозданием. Игра выполнила "
        "первые щелчки; больше Varnhold не щёлкал, остальное осталось как было. Проверьте обоих героев."}),
    [](const testing::TestParamInfo<TLateWords>& info) {
        return std::string(info.param.Language == TLanguage::English ? "English" : "Russian");
    });

// The words fit the tray's fields, counted in UTF-16 units as the fields are: the tooltip
// (127 after "Varnhold" and a line break, room left for a long key name), the notification's
// title (63) and text (255), with the largest counts, for every action, in both languages;
// and the line for no change seen, with its notification.
TEST(LateWordsFit, TheTrayFields)
{
    constexpr size_t KeyNameRoom = 22;
    for (TLanguage language : {TLanguage::English, TLanguage::Russian}) {
        TLanguageGuard guard(language);
        for (int hotkey = 1; hotkey <= HotkeyCount; ++hotkey) {
            for (THotkeyOutcome outcome : {ShownLate(hotkey, 999, 998), [&] {
                     THotkeyOutcome none;
                     none.Hotkey = hotkey;
                     none.End = TActionEnd::NoChangeSeen;
                     none.Planned = 999;
                     none.Taken = 998;
                     return none;
                 }()}) {
                std::string tip = TrayTip(outcome);
                EXPECT_LE(Utf16Length(tip) - std::string(HotkeyById(hotkey)->Name).size() + KeyNameRoom, 127u)
                    << tip;
                bool told = false;
                TTrayNotice notice = NoticeFor(outcome, told);
                EXPECT_TRUE(notice.Show);
                EXPECT_LE(Utf16Length(notice.Title), 63u) << notice.Title;
                EXPECT_LE(Utf16Length(notice.Text), 255u) << notice.Text;
            }
        }
    }
}

}  // namespace
