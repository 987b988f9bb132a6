/*
 * Checks the program's texts in both languages: that the tables are complete, that arguments land
 * where their numbers stand, and that plural forms and lengths are counted rightly. The table test
 * walks the rows directly, while the formatting test goes through the current language, which it
 * switches halfway.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/Texts.h"
#include "tests/LanguageGuard.h"

namespace {

const TLanguage Languages[] = {TLanguage::English, TLanguage::Russian};

// The "{n}" of a text.
std::set<char> Placeholders(const std::string& text)
{
    std::set<char> found;
    // Adding to `at` rather than subtracting from the size keeps the unsigned comparison right for
    // texts shorter than three characters. Only a single character between braces counts: "<{0}>"
    // gives '0'.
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
            // The insertion reports false when an earlier row had the same name.
            EXPECT_TRUE(seen.insert(row.Name).second) << "named twice";
            EXPECT_LT(static_cast<int>(row.Name), static_cast<int>(TText::Count));
            EXPECT_STRNE(row.Text, "");
            for (char placeholder : Placeholders(row.Text))
                EXPECT_TRUE(Placeholders(TextIn(TLanguage::English, row.Name)).count(placeholder))
                    << "{" << placeholder << "} is no argument of the English text";
        }
        // With duplicates and names from Count upwards ruled out above, a set of Count names
        // leaves no text out.
        EXPECT_EQ(seen.size(), static_cast<size_t>(TText::Count)) << "texts missing in language "
                                                                  << static_cast<int>(language);
    }
}

TEST(Texts, RussianForARussianUserInterfaceOnly)
{
    // The low ten bits of a Windows language identifier name the language and the rest the region:
    // 0x0419 and 0x0819 both hold 0x19, so both must give Russian.
    EXPECT_EQ(LanguageOfUserInterface(0x0419), TLanguage::Russian);  // Russia
    EXPECT_EQ(LanguageOfUserInterface(0x0819), TLanguage::Russian);  // Moldova
    EXPECT_EQ(LanguageOfUserInterface(0x0409), TLanguage::English);
    EXPECT_EQ(LanguageOfUserInterface(0x0422), TLanguage::English);  // Ukrainian
    EXPECT_EQ(LanguageOfUserInterface(0x0407), TLanguage::English);  // German
}

TEST(Texts, FormatFillsEachArgumentWhereItsNumberStands)
{
    EXPECT_EQ(FormatText(TText::HotkeyTaken, {"F11"}), "Unable to assign <F11> as HotKey!");
    // The arguments are numbered from zero, in the order of the list.
    EXPECT_EQ(FormatText(TText::EndStopped, {"1", "2", "clicks", "why"}), "stopped after 1 of 2 clicks, why");
    // An argument not given leaves its place as it is.
    EXPECT_EQ(FormatText(TText::HotkeyTaken, {}), "Unable to assign <{0}> as HotKey!");
    // The English expectations stand before this line because the same call answers in Russian
    // after it.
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
    // In Russian the last digit decides, except that 11 to 14 take the many form: 21 goes with one
    // and 22 with few, but 111 and 112 with many.
    for (PluralCase c : {PluralCase{0, Many, Many}, PluralCase{1, One, One}, PluralCase{2, Many, Few},
             PluralCase{4, Many, Few}, PluralCase{5, Many, Many}, PluralCase{11, Many, Many},
             PluralCase{12, Many, Many}, PluralCase{14, Many, Many}, PluralCase{21, Many, One},
             PluralCase{22, Many, Few}, PluralCase{25, Many, Many}, PluralCase{101, Many, One},
             PluralCase{111, Many, Many}, PluralCase{112, Many, Many}, PluralCase{122, Many, Few}}) {
        // Only the first form is passed in; the other two must be found from it.
        EXPECT_EQ(PluralForm(TLanguage::English, c.Count, One), c.English) << c.Count;
        EXPECT_EQ(PluralForm(TLanguage::Russian, c.Count, One), c.Russian) << c.Count;
    }
}

TEST(Texts, Utf16LengthCountsCharactersNotBytes)
{
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("F10"), 3u);
    // Six Cyrillic letters take twelve bytes in UTF-8 but one UTF-16 unit each.
    EXPECT_EQ(Utf16Length("щелчок"), 6u);
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);  // outside the basic plane: a surrogate pair
}

}  // namespace
