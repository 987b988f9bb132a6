// The action table: every action once, found by its number and by its key, F10 and F11 as
// they always were, and no default key that Windows, the game or a well-known program takes.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "automation/Hotkeys.h"

namespace {

TEST(Hotkeys, NumberedOneUpInTableOrderAndFoundByNumber)
{
    for (int i = 0; i < HotkeyCount; ++i) {
        EXPECT_EQ(Hotkeys[i].Id, i + 1);
        EXPECT_EQ(HotkeyById(Hotkeys[i].Id), &Hotkeys[i]);
    }
    EXPECT_EQ(HotkeyById(0), nullptr);
    EXPECT_EQ(HotkeyById(HotkeyCount + 1), nullptr);
    EXPECT_EQ(HotkeyById(-1), nullptr);
    EXPECT_EQ(HotkeyById(0x100000001LL), nullptr);
}

TEST(Hotkeys, TheTwoSwapsKeepTheirNumbersAndKeys)
{
    EXPECT_EQ(Hotkeys[0].Id, 1);
    EXPECT_EQ(Hotkeys[0].Key, 0x79u);
    EXPECT_EQ(Hotkeys[0].Modifiers, 0u);
    EXPECT_STREQ(Hotkeys[0].Name, "F10");
    EXPECT_EQ(Hotkeys[0].Kind, TActionKind::SwapArmies);
    EXPECT_EQ(Hotkeys[1].Id, 2);
    EXPECT_EQ(Hotkeys[1].Key, 0x7Au);
    EXPECT_EQ(Hotkeys[1].Modifiers, 0u);
    EXPECT_STREQ(Hotkeys[1].Name, "F11");
    EXPECT_EQ(Hotkeys[1].Kind, TActionKind::SwapArtifacts);
}

// Each gather once per side, both swaps once; a swap gives to nobody.
TEST(Hotkeys, EveryActionOnce)
{
    std::set<std::pair<TActionKind, int>> seen;
    for (const THotkey& hotkey : Hotkeys) {
        bool gather = hotkey.Kind == TActionKind::GatherCreatures || hotkey.Kind == TActionKind::GatherArtifacts;
        if (gather)
            EXPECT_TRUE(hotkey.Taker == 1 || hotkey.Taker == 2) << hotkey.Name;
        else
            EXPECT_EQ(hotkey.Taker, 0) << hotkey.Name;
        EXPECT_TRUE(seen.insert({hotkey.Kind, hotkey.Taker}).second) << hotkey.Name;
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(Hotkeys, FoundByKeyAndModifiersExactly)
{
    for (const THotkey& hotkey : Hotkeys) {
        EXPECT_EQ(HotkeyOfKey(hotkey.Key, hotkey.Modifiers), &hotkey);
        EXPECT_EQ(HotkeyOfKey(hotkey.Key), hotkey.Modifiers == 0 ? &hotkey : nullptr);
        for (unsigned other : {ModAlt, ModControl, ModShift, ModWin, ModControl | ModShift})
            EXPECT_EQ(HotkeyOfKey(hotkey.Key, hotkey.Modifiers ^ other), nullptr) << hotkey.Name << " " << other;
    }
    EXPECT_EQ(HotkeyOfKey(0x7B /* F12 */), nullptr);
    EXPECT_EQ(HotkeyOfKey('Q'), nullptr);
}

// The presses reach the game while the key is held, and the game reads Shift, Ctrl and Alt on
// a click; no two actions share a key.
TEST(Hotkeys, DefaultsHoldNoModifierAndDiffer)
{
    std::set<std::pair<unsigned, unsigned>> keys;
    for (const THotkey& hotkey : Hotkeys) {
        EXPECT_EQ(hotkey.Modifiers, 0u) << hotkey.Name;
        EXPECT_TRUE(keys.insert({hotkey.Key, hotkey.Modifiers}).second) << hotkey.Name;
    }
}

// Keys that Windows, the game, its wrapper or a well-known overlay take for themselves.
TEST(Hotkeys, NoDefaultIsAKeyTakenElsewhere)
{
    struct TTaken {
        unsigned Key;
        unsigned Modifiers;
        const char* Why;
    };
    const TTaken taken[] = {
        {0x70, 0, "F1: help"},
        {0x73, 0, "F4: the game's and the wrapper's full screen"},
        {0x73, ModAlt, "Alt+F4: close"},
        {0x74, 0, "F5: reload, the mods' toolbar"},
        {0x7B, 0, "F12: the debugger's"},
        {0x70, ModAlt, "Alt+F1: the overlay's screenshot"},
        {0x71, ModAlt, "Alt+F2: the overlay's photo mode"},
        {0x72, ModAlt, "Alt+F3: the overlay's filters"},
        {0x78, ModAlt, "Alt+F9: the overlay's recording"},
        {0x79, ModAlt, "Alt+F10: the overlay's replay"},
        {0x79, ModShift, "Shift+F10: context menu"},
        {0x09, ModAlt, "Alt+Tab"},
        {0x09, ModControl, "Ctrl+Tab: the wrapper's mouse release"},
        {0x0D, ModAlt, "Alt+Enter: the wrapper's full screen"},
        {0x1B, ModControl | ModShift, "Ctrl+Shift+Esc: task manager"},
        {0x1B, ModControl, "Ctrl+Esc: start menu"},
        {0x20, ModAlt, "Alt+Space: window menu"},
        {0x2C, 0, "Print Screen: the wrapper's screenshot"},
    };
    for (const THotkey& hotkey : Hotkeys) {
        EXPECT_NE(hotkey.Key, 0x7Bu) << hotkey.Name << ": F12 is the debugger's with any modifier";
        EXPECT_EQ(hotkey.Modifiers & ModWin, 0u) << hotkey.Name << ": Windows' own";
        // Ctrl+Alt with a function key switches the console under Linux, where Wine runs.
        EXPECT_FALSE((hotkey.Modifiers & (ModControl | ModAlt)) == (ModControl | ModAlt)) << hotkey.Name;
        for (const TTaken& t : taken)
            EXPECT_FALSE(hotkey.Key == t.Key && hotkey.Modifiers == t.Modifiers) << hotkey.Name << " is " << t.Why;
    }
}

}  // namespace
