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

// Which other edition a window in front is the game of: by the lookup's own rule, and only
// when the chosen entry does not fit it too.
struct EditionCase {
    const char* FrontTitle;
    int Chosen;  // the list item chosen, -1 for none
    int Other;
};

class OtherEdition : public ::testing::TestWithParam<EditionCase> {};

TEST_P(OtherEdition, IsTheListItemTheFrontWindowAnswersTo)
{
    const EditionCase& c = GetParam();
    EXPECT_EQ(OtherEditionOf(c.FrontTitle, TitleLookupBytes(c.Chosen)), c.Other) << c.FrontTitle;
}

INSTANTIATE_TEST_SUITE_P(Titles, OtherEdition, ::testing::Values(
    // The English game in front, the Russian edition chosen, or nothing.
    EditionCase{"Heroes of Might and Magic III", 0, 1},
    EditionCase{"Heroes of Might and Magic III: Horn of the Abyss", 0, 1},
    EditionCase{"HEROES OF MIGHT AND MAGIC III", -1, 1},
    // The Russian game (its Windows-1251 title), the English edition chosen.
    EditionCase{"\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III: \xCF\xEE\xEB\xED\xEE\xE5", 1, 0},
    // The chosen edition in front is no other edition's.
    EditionCase{"Heroes of Might and Magic III", 1, -1},
    EditionCase{"\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III", 0, -1},
    // No edition's window: a title that only begins alike, another program, no title.
    EditionCase{"Heroes of Might and Magic IIIa", 0, -1},
    EditionCase{"Heroes of Might and Magic II", -1, -1},
    EditionCase{"Notepad", 0, -1},
    EditionCase{"", -1, -1}));
