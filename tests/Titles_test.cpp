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
