/*
 * Compares the whole tray menu, item by item and in order, with a list built from two flags:
 * whether the window is shown and whether the program starts with Windows. The parameterised cases
 * set no language themselves, so they need English in force when they run; one further test
 * repeats a single state in Russian.
 */
#include <gtest/gtest.h>

#include "shell/TrayMenu.h"
#include "tests/LanguageGuard.h"

namespace {

struct MenuCase {
    bool Shown;
    bool StartsWithWindows;
    const char* ShowHide;
};

class TrayMenu : public ::testing::TestWithParam<MenuCase> {};

// The first item toggles the window as the left click does and is the default; the check
// mark says what the registry holds.
TEST_P(TrayMenu, ShowsTheStateOfTheMoment)
{
    const MenuCase& c = GetParam();
    std::vector<TTrayMenuItem> expected = {
        {TrayShowHide, c.ShowHide, false, true},
        {TraySeparator, nullptr, false, false},
        {TrayStartWithWindows, "Start with Windows", c.StartsWithWindows, false},
        {TraySeparator, nullptr, false, false},
        {TrayExit, "Exit", false, false},
    };
    EXPECT_EQ(TrayMenuItems(c.Shown, c.StartsWithWindows), expected);
}

// All four pairs of the flags, showing that the label follows Shown alone: false gives "Show
// Varnhold" whichever way StartsWithWindows stands.
INSTANTIATE_TEST_SUITE_P(States, TrayMenu, ::testing::Values(
    MenuCase{false, false, "Show Varnhold"},
    MenuCase{true, false, "Hide Varnhold"},
    MenuCase{false, true, "Show Varnhold"},
    MenuCase{true, true, "Hide Varnhold"}));

TEST(TrayMenuInRussian, SaysTheSame)
{
    // A named object, so it lives until the test ends; a temporary would be gone before
    // TrayMenuItems runs.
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

}  // namespace
