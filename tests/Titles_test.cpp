#include <gtest/gtest.h>

#include <string>

#include "shell/Titles.h"

namespace {

// Windows-1251 read independently: ASCII as is, 0xC0..0xFF the Cyrillic А..я.
std::wstring FromCp1251(const std::string& bytes)
{
    std::wstring out;
    for (unsigned char b : bytes) {
        if (b < 0x80)
            out += static_cast<wchar_t>(b);
        else if (b >= 0xC0)
            out += static_cast<wchar_t>(0x0410 + (b - 0xC0));
        else
            out += L'?';
    }
    return out;
}

TEST(Titles, LookupBytesAreTheWindows1251FormOfTheListText)
{
    for (int i = 0; i < TitleCount; ++i)
        EXPECT_EQ(FromCp1251(TitleLookupBytes(i)), std::wstring(TitleText(i))) << "item " << i;
}

TEST(Titles, ListShowsTheRussianEditionFirstAndTheEnglishSecond)
{
    // The Russian name as a player reads it, written here in UTF-8.
    const std::string russian = "Герои Меча и Магии III";
    std::wstring decoded;
    for (size_t i = 0; i < russian.size();) {
        unsigned char c = russian[i];
        if (c < 0x80) {
            decoded += static_cast<wchar_t>(c);
            i += 1;
        } else {
            decoded += static_cast<wchar_t>(((c & 0x1F) << 6) | (russian[i + 1] & 0x3F));
            i += 2;
        }
    }
    EXPECT_EQ(std::wstring(TitleText(0)), decoded);
    EXPECT_EQ(std::wstring(TitleText(1)), L"Heroes of Might and Magic III");
}

TEST(Titles, NoSelectionLooksUpAnEmptyTitle)
{
    EXPECT_STREQ(TitleLookupBytes(-1), "");
    EXPECT_STREQ(TitleLookupBytes(2), "");
    EXPECT_STREQ(TitleLookupBytes(5), "");
}

}  // namespace

namespace {

// Windows-1252 as it shows the bytes of the titles here: ASCII as is, 0xA0..0xFF the
// characters of the same number (the titles hold no byte from 0x80 to 0x9F).
std::wstring FromCp1252(const std::string& bytes)
{
    std::wstring out;
    for (unsigned char b : bytes)
        out += b < 0x80 || b >= 0xA0 ? static_cast<wchar_t>(b) : L'?';
    return out;
}

// An entry's forms as EntryForms gives them on a machine whose ANSI code page is 1251 (one
// form) or 1252 (the text and the bytes as 1252 shows them).
TEntryForms FormsOn1251(const char* bytes)
{
    return {FromCp1251(bytes)};
}

TEntryForms FormsOn1252(const char* bytes)
{
    TEntryForms forms = {FromCp1251(bytes)};
    if (FromCp1252(bytes) != forms[0])
        forms.push_back(FromCp1252(bytes));
    return forms;
}

const char* const RussianComplete = ": \xCF\xEE\xEB\xED\xEE\xE5 \xD1\xEE\xE1\xF0\xE0\xED\xE8\xE5";

}  // namespace

TEST(Titles, TheRussianTitleShowsUnder1252AsItsBytesInLatin1)
{
    EXPECT_EQ(FromCp1252(TitleLookupBytes(0)),
              L"\u00C3\u00E5\u00F0\u00EE\u00E8 \u00CC\u00E5\u00F7\u00E0 \u00E8 \u00CC\u00E0\u00E3\u00E8\u00E8 III");
}

// An edition's window as Varnhold reads its title (as text): its name's Windows-1251 bytes,
// with what the edition adds, shown in the code page the game runs under, which is the
// machine's own, or 1251 through a locale emulator. The list entry of its edition matches it
// on either machine and is told as the other edition when the other one is chosen; a game
// run under a third code page is out of reach.
struct CodePageCase {
    int MachineCodePage;
    int GameCodePage;
    int Item;
    const char* Rest;  // Windows-1251 bytes after the name
    bool Found;
};

void PrintTo(const CodePageCase& c, std::ostream* os)
{
    *os << "item " << c.Item << " run under " << c.GameCodePage << " on a " << c.MachineCodePage << " machine"
        << (c.Rest[0] != 0 ? ", with more" : "");
}

class EditionUnderCodePages : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(EditionUnderCodePages, IsFoundAndToldWhateverCodePageTheGameRunsUnder)
{
    const CodePageCase& c = GetParam();
    std::string bytes = std::string(TitleLookupBytes(c.Item)) + c.Rest;
    std::wstring title = c.GameCodePage == 1251 ? FromCp1251(bytes) : FromCp1252(bytes);
    TEntryFormsOf formsOf = c.MachineCodePage == 1251 ? FormsOn1251 : FormsOn1252;
    TTitleMatch match = TitleMatch(formsOf(TitleLookupBytes(c.Item)), title.c_str());
    EXPECT_EQ(match, !c.Found ? TTitleMatch::None : c.Rest[0] != 0 ? TTitleMatch::Prefix : TTitleMatch::Exact);
    int other = 1 - c.Item;
    EXPECT_EQ(OtherEditionOf(title.c_str(), TitleLookupBytes(other), formsOf), c.Found ? c.Item : -1);
    EXPECT_EQ(OtherEditionOf(title.c_str(), "", formsOf), c.Found ? c.Item : -1);
    EXPECT_EQ(OtherEditionOf(title.c_str(), TitleLookupBytes(c.Item), formsOf), -1);
}

INSTANTIATE_TEST_SUITE_P(Titles, EditionUnderCodePages, ::testing::Values(
    // The Russian edition: on a Windows of its own code page; through a locale emulator on a
    // Windows of another; run plainly there; its complete edition.
    CodePageCase{1251, 1251, 0, "", true},
    CodePageCase{1252, 1251, 0, "", true},
    CodePageCase{1252, 1252, 0, "", true},
    CodePageCase{1251, 1251, 0, RussianComplete, true},
    CodePageCase{1252, 1251, 0, RussianComplete, true},
    CodePageCase{1252, 1252, 0, RussianComplete, true},
    // Under a code page that is neither 1251 nor the machine's.
    CodePageCase{1251, 1252, 0, "", false},
    // The English edition reads alike everywhere.
    CodePageCase{1251, 1251, 1, "", true},
    CodePageCase{1252, 1251, 1, "", true},
    CodePageCase{1252, 1252, 1, ": Horn of the Abyss", true},
    CodePageCase{1251, 1252, 1, ": Complete", true}));

// Which other edition a window in front is the game of: by the lookup's own rule, and only
// when the chosen entry does not fit it too.
struct EditionCase {
    const wchar_t* FrontTitle;
    int Chosen;  // the list item chosen, -1 for none
    int Other;
};

void PrintTo(const EditionCase& c, std::ostream* os)
{
    *os << "item " << c.Chosen << " chosen, other " << c.Other;
}

class OtherEdition : public ::testing::TestWithParam<EditionCase> {};

TEST_P(OtherEdition, IsTheListItemTheFrontWindowAnswersTo)
{
    const EditionCase& c = GetParam();
    EXPECT_EQ(OtherEditionOf(c.FrontTitle, TitleLookupBytes(c.Chosen), FormsOn1252), c.Other);
}

INSTANTIATE_TEST_SUITE_P(Titles, OtherEdition, ::testing::Values(
    // The English game in front, the Russian edition chosen, or nothing.
    EditionCase{L"Heroes of Might and Magic III", 0, 1},
    EditionCase{L"Heroes of Might and Magic III: Horn of the Abyss", 0, 1},
    EditionCase{L"HEROES OF MIGHT AND MAGIC III", -1, 1},
    // The Russian game, the English edition chosen: "...: Полное".
    EditionCase{L"\u0413\u0435\u0440\u043E\u0438 \u041C\u0435\u0447\u0430 \u0438 \u041C\u0430\u0433\u0438\u0438 III: "
                L"\u041F\u043E\u043B\u043D\u043E\u0435",
                1, 0},
    // The chosen edition in front is no other edition's.
    EditionCase{L"Heroes of Might and Magic III", 1, -1},
    EditionCase{L"\u0413\u0435\u0440\u043E\u0438 \u041C\u0435\u0447\u0430 \u0438 \u041C\u0430\u0433\u0438\u0438 III", 0, -1},
    // No edition's window: a title that only begins alike, another program, no title, the
    // question marks an ANSI title read in a code page that cannot show it turns into.
    EditionCase{L"Heroes of Might and Magic IIIa", 0, -1},
    EditionCase{L"Heroes of Might and Magic II", -1, -1},
    EditionCase{L"Notepad", 0, -1},
    EditionCase{L"", -1, -1},
    EditionCase{L"????? ???? ? ????? III", 1, -1}));
