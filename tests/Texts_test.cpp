#include <gtest/gtest.h>

#include <set>

#include "shell/OutcomeText.h"
#include "shell/Texts.h"
#include "shell/TrayMenu.h"
#include "tests/LanguageGuard.h"

namespace {

const TLanguage Languages[] = {TLanguage::English, TLanguage::Russian};

// The "{n}" of a text.
std::set<char> Placeholders(const std::string& text)
{
    std::set<char> found;
    for (size_t at = 0; at + 2 < text.size(); ++at)
        if (text[at] == '{' && text[at + 2] == '}')
            found.insert(text[at + 1]);
    return found;
}

// Each language's table names every text once, none empty, and asks for no argument the
// English one is not given.
TEST(Texts, EveryTextOnceInEveryLanguage)
{
    for (TLanguage language : Languages) {
        std::set<TText> seen;
        for (const TTextRow& row : TextTable(language)) {
            SCOPED_TRACE(row.Text);
            EXPECT_TRUE(seen.insert(row.Name).second) << "named twice";
            EXPECT_LT(static_cast<int>(row.Name), static_cast<int>(TText::Count));
            EXPECT_STRNE(row.Text, "");
            for (char placeholder : Placeholders(row.Text))
                EXPECT_TRUE(Placeholders(TextIn(TLanguage::English, row.Name)).count(placeholder))
                    << "{" << placeholder << "} is no argument of the English text";
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(TText::Count)) << "texts missing in language "
                                                                  << static_cast<int>(language);
    }
}

TEST(Texts, RussianForARussianUserInterfaceOnly)
{
    EXPECT_EQ(LanguageOfUserInterface(0x0419), TLanguage::Russian);  // Russia
    EXPECT_EQ(LanguageOfUserInterface(0x0819), TLanguage::Russian);  // Moldova
    EXPECT_EQ(LanguageOfUserInterface(0x0409), TLanguage::English);
    EXPECT_EQ(LanguageOfUserInterface(0x0422), TLanguage::English);  // Ukrainian
    EXPECT_EQ(LanguageOfUserInterface(0x0407), TLanguage::English);  // German
}

TEST(Texts, FormatFillsEachArgumentWhereItsNumberStands)
{
    EXPECT_EQ(FormatText(TText::HotkeyTaken, {"F11"}), "Unable to assign <F11> as HotKey!");
    EXPECT_EQ(FormatText(TText::EndStopped, {"1", "2", "clicks", "why"}), "stopped after 1 of 2 clicks, why");
    // An argument not given leaves its place as it is.
    EXPECT_EQ(FormatText(TText::HotkeyTaken, {}), "Unable to assign <{0}> as HotKey!");
    TLanguageGuard russian(TLanguage::Russian);
    EXPECT_EQ(FormatText(TText::HotkeyTaken, {"F10"}), "Не удалось назначить <F10> горячей клавишей!");
}

struct PluralCase {
    int Count;
    TText English;
    TText Russian;
};

TEST(Texts, PluralForms)
{
    const TText One = TText::ClicksOne, Few = TText::ClicksFew, Many = TText::ClicksMany;
    for (PluralCase c : {PluralCase{0, Many, Many}, PluralCase{1, One, One}, PluralCase{2, Many, Few},
             PluralCase{4, Many, Few}, PluralCase{5, Many, Many}, PluralCase{11, Many, Many},
             PluralCase{12, Many, Many}, PluralCase{14, Many, Many}, PluralCase{21, Many, One},
             PluralCase{22, Many, Few}, PluralCase{25, Many, Many}, PluralCase{101, Many, One},
             PluralCase{111, Many, Many}, PluralCase{112, Many, Many}, PluralCase{122, Many, Few}}) {
        EXPECT_EQ(PluralForm(TLanguage::English, c.Count, One), c.English) << c.Count;
        EXPECT_EQ(PluralForm(TLanguage::Russian, c.Count, One), c.Russian) << c.Count;
    }
}

TEST(Texts, Utf16LengthCountsCharactersNotBytes)
{
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("F10"), 3u);
    EXPECT_EQ(Utf16Length("щелчок"), 6u);
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);  // outside the basic plane: a surrogate pair
}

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

struct RussianCase {
    THotkeyOutcome Outcome;
    const char* Text;
};

// The outcome lines in Russian, with the counts' word forms.
TEST(Texts, RussianOutcomeLines)
{
    using E = TActionEnd;
    using P = TPressResult;
    TLanguageGuard russian(TLanguage::Russian);
    for (const RussianCase& c : {
             RussianCase{Ended(1, E::NoTitle), "F10: в списке Varnhold не выбрана игра"},
             RussianCase{Ended(2, E::NoWindow), "F11: окно игры не найдено"},
             RussianCase{Ended(1, E::NoExchangeScreen), "F10: экран обмена не найден"},
             RussianCase{Ended(2, E::NothingToExchange), "F11: нечего обменивать"},
             RussianCase{Ended(1, E::Exchanged, 1, 1), "F10: армии обменены (1 щелчок)"},
             RussianCase{Ended(1, E::Exchanged, 22, 22), "F10: армии обменены (22 щелчка)"},
             RussianCase{Ended(2, E::Exchanged, 48, 48), "F11: артефакты обменены (48 щелчков)"},
             RussianCase{Ended(2, E::Exchanged, 11, 11), "F11: артефакты обменены (11 щелчков)"},
             RussianCase{Ended(2, E::Stopped, 48, 5, P::NoAnswer),
                 "F11: остановлено, выполнено щелчков: 5 из 48, игра не ответила"},
             RussianCase{Ended(1, E::Stopped, 22, 7, P::WindowGone),
                 "F10: остановлено, выполнено щелчков: 7 из 22, окно игры закрылось"},
             RussianCase{Ended(1, E::Stopped, 22, 0, P::Refused),
                 "F10: Windows отклонила щелчки, игра запущена от имени администратора"}}) {
        EXPECT_EQ(OutcomeText(c.Outcome), c.Text);
        EXPECT_EQ(TrayTip(c.Outcome), std::string("Varnhold\n") + c.Text);
    }
    bool told = false;
    TTrayNotice notice = NoticeFor(Ended(2, E::Stopped, 48, 5, P::NoAnswer), told);
    EXPECT_EQ(notice.Title, "Обмен прерван на полпути");
    EXPECT_EQ(notice.Text, "F11: остановлено, выполнено щелчков: 5 из 48, игра не ответила. "
                           "Проверьте экран: обмен мог пройти лишь наполовину.");
}

TEST(Texts, RussianTrayMenu)
{
    TLanguageGuard russian(TLanguage::Russian);
    std::vector<TTrayMenuItem> expected = {
        {TrayShowHide, "Скрыть Varnhold", false, true},
        {TraySeparator, nullptr, false, false},
        {TrayStartWithWindows, "Запускать вместе с Windows", true, false},
        {TraySeparator, nullptr, false, false},
        {TrayExit, "Выход", false, false},
    };
    EXPECT_EQ(TrayMenuItems(true, true), expected);
}

// The tooltip's words fit its field (127 characters) in every language, with the largest
// counts; a notification's fit its title (63) and text (255).
TEST(Texts, FitTheTrayFieldsInEveryLanguage)
{
    using E = TActionEnd;
    using P = TPressResult;
    for (TLanguage language : Languages) {
        TLanguageGuard guard(language);
        for (E end : {E::NoTitle, E::NoWindow, E::NoExchangeScreen, E::NothingToExchange, E::Unreadable,
                      E::Exchanged, E::Stopped})
            for (P failure : {P::Taken, P::NoAnswer, P::Refused, P::WindowGone})
                for (int hotkey : {1, 2}) {
                    THotkeyOutcome outcome = Ended(hotkey, end, 999, 998, failure);
                    EXPECT_LE(Utf16Length(TrayTip(outcome)), 127u) << TrayTip(outcome);
                    if (failure == P::Refused)
                        outcome.Taken = 0;
                    bool told = false;
                    TTrayNotice notice = NoticeFor(outcome, told);
                    EXPECT_LE(Utf16Length(notice.Title), 63u) << notice.Title;
                    EXPECT_LE(Utf16Length(notice.Text), 255u) << notice.Text;
                }
        for (TText title : {TText::NoticeIgnoredTitle, TText::NoticeAdministratorTitle, TText::NoticePartWayTitle})
            EXPECT_LE(Utf16Length(Text(title)), 63u) << Text(title);
        EXPECT_LE(Utf16Length(Text(TText::NoticeIgnoredText)), 255u);
        EXPECT_LE(Utf16Length("Varnhold\nF10: " + std::string(Text(TText::EndIgnored))), 127u);
    }
}

}  // namespace
