/*
 * Checks the two halves of a start-up value against each other: the text made from a program path,
 * and the test of whether a given text starts that same path.
 */
#include <gtest/gtest.h>

#include "shell/StartWithWindows.h"

namespace {

// The space in the folder name is why the written value needs its quotes.
const wchar_t Exe[] = L"C:\\Games\\Heroes 3\\Varnhold.exe";

TEST(StartWithWindows, WritesTheQuotedPath)
{
    EXPECT_EQ(RunValueFor(Exe), L"\"C:\\Games\\Heroes 3\\Varnhold.exe\"");
    EXPECT_TRUE(RunValueStarts(RunValueFor(Exe), Exe));
}

struct ValueCase {
    const wchar_t* Value;
    bool Starts;
};

class RunValue : public ::testing::TestWithParam<ValueCase> {};

// The menu's check mark: only a value that starts this very program file.
TEST_P(RunValue, StartsThisProgramFile)
{
    EXPECT_EQ(RunValueStarts(GetParam().Value, Exe), GetParam().Starts) << GetParam().Value;
}

// Missing quotes, other case and outer blanks are accepted; an argument after the path, an
// unclosed quote or a longer file name is not.
INSTANTIATE_TEST_SUITE_P(Values, RunValue, ::testing::Values(
    ValueCase{L"\"C:\\Games\\Heroes 3\\Varnhold.exe\"", true},
    ValueCase{L"C:\\Games\\Heroes 3\\Varnhold.exe", true},
    ValueCase{L"\"c:\\games\\HEROES 3\\varnhold.EXE\"", true},
    ValueCase{L"  \"C:\\Games\\Heroes 3\\Varnhold.exe\"  ", true},
    ValueCase{L"", false},
    ValueCase{L"\"\"", false},
    ValueCase{L"\"C:\\Old\\Varnhold.exe\"", false},
    ValueCase{L"\"C:\\Games\\Heroes 3\\Varnhold.exe\" --other", false},
    ValueCase{L"\"C:\\Games\\Heroes 3\\Varnhold.exe", false},
    ValueCase{L"C:\\Games\\Heroes 3\\Varnhold.exe.bak", false}));

}  // namespace
