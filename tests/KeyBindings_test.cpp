// The player's keys: the table's defaults to start from, the settings file's numbers both
// ways, what can be a hotkey's key, the names the window and the tray give them, lookups.
#include <gtest/gtest.h>

#include "keys/KeyBindings.h"

namespace {

TEST(KeyBindings, StartFromTheTablesDefaults)
{
    TKeyBindings keys = DefaultBindings();
    for (int row = 0; row < HotkeyCount; ++row) {
        EXPECT_EQ(keys[row].Key, Hotkeys[row].Key);
        EXPECT_EQ(keys[row].Modifiers, Hotkeys[row].Modifiers);
        EXPECT_EQ(KeyName(keys[row]), Hotkeys[row].Name) << "the name the table gives its default";
        EXPECT_TRUE(Bindable(keys[row]));
    }
    EXPECT_EQ(BoundKeys, keys);
}

struct PackCase {
    TKeyBinding Binding;
    int32_t Packed;
    const char* Name;
};

TEST(KeyBindings, PackedAsKeyPlus256TimesModifiersAndNamed)
{
    const PackCase cases[] = {
        {{0x79, 0}, 121, "F10"},
        {{0x75, ModControl}, 629, "Ctrl+F6"},
        {{0x70, ModAlt}, 368, "Alt+F1"},
        {{0x41, ModShift}, 1089, "Shift+A"},
        {{0x65, ModControl | ModShift | ModAlt}, 7 * 256 + 0x65, "Ctrl+Shift+Alt+Num 5"},
        {{0x87, 0}, 0x87, "F24"},
        {{0x21, ModControl}, 512 + 0x21, "Ctrl+Page Up"},
        {{0xBD, 0}, 0xBD, "-"},
        {{0xE9, 0}, 0xE9, "0xE9"},
        {KeyOff, 0, ""},
    };
    for (const PackCase& c : cases) {
        EXPECT_EQ(PackBinding(c.Binding), c.Packed) << c.Name;
        TKeyBinding read = {0x7A, ModAlt};
        ASSERT_TRUE(UnpackBinding(c.Packed, read)) << c.Name;
        EXPECT_EQ(read, c.Binding) << c.Name;
        EXPECT_EQ(KeyName(c.Binding), c.Name);
    }
}

// A number that names no key leaves the binding as it was.
TEST(KeyBindings, NumbersThatAreNoKeyAreRefused)
{
    const int32_t refused[] = {
        -1, -121, INT32_MIN, INT32_MAX, 4096, 65536 + 121,
        8 * 256 + 0x31, 10 * 256 + 0x75,  // the Windows key
        16 * 256 + 121,             // a modifier bit beyond the four
        0x10, 0x11, 0x12, 0x5B, 0x5C, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5,  // modifier keys alone
        512 + 0x11, 256 + 0x12,     // a modifier key held with modifiers
        0x01, 0x02, 0x04, 0x05, 0x06,  // mouse buttons
        0xE5, 0xE7, 0xFF, 256,      // stand-ins and no key at all
    };
    for (int32_t value : refused) {
        TKeyBinding binding = {0x7A, ModAlt};
        EXPECT_FALSE(UnpackBinding(value, binding)) << value;
        EXPECT_EQ(binding, (TKeyBinding{0x7A, ModAlt})) << value;
    }
    // Every number the window can write reads back as it was.
    for (int32_t value = 1; value < 65536; ++value) {
        TKeyBinding binding;
        if (UnpackBinding(value, binding)) {
            EXPECT_TRUE(Bindable(binding)) << value;
            EXPECT_EQ(PackBinding(binding), value);
        }
    }
}

TEST(KeyBindings, RowsFoundByKeyAndModifiersExactly)
{
    TKeyBindings keys = DefaultBindings();
    keys[0] = {0x75, ModControl};  // Ctrl+F6 beside F6's own row
    keys[1] = KeyOff;
    EXPECT_EQ(RowOfBinding(keys, {0x75, ModControl}), 0);
    EXPECT_EQ(RowOfBinding(keys, {0x75, 0}), 2);
    EXPECT_EQ(RowOfBinding(keys, {0x75, ModShift}), -1);
    EXPECT_EQ(RowOfBinding(keys, {0x75, ModControl | ModShift}), -1);
    EXPECT_EQ(RowOfBinding(keys, {0x79, 0}), -1) << "the old key is no one's";
    EXPECT_EQ(RowOfBinding(keys, {0x7A, 0}), -1) << "an action turned off has no key";
    EXPECT_EQ(RowOfBinding(keys, KeyOff), -1);
    EXPECT_TRUE(KeyIsBound(keys, 0x75));
    EXPECT_FALSE(KeyIsBound(keys, 0x79));
    EXPECT_FALSE(KeyIsBound(keys, 0x7A));
    EXPECT_FALSE(KeyIsBound(keys, 0)) << "an action turned off binds no key 0";
}

TEST(KeyBindings, ModifiersHeldAsRegisterHotKeyTakesThem)
{
    EXPECT_EQ(ModifiersHeld(false, false, false, false), 0u);
    EXPECT_EQ(ModifiersHeld(true, false, false, false), ModControl);
    EXPECT_EQ(ModifiersHeld(false, true, false, false), ModShift);
    EXPECT_EQ(ModifiersHeld(false, false, true, false), ModAlt);
    EXPECT_EQ(ModifiersHeld(false, false, false, true), ModWin);
    EXPECT_EQ(ModifiersHeld(true, true, true, true), ModControl | ModShift | ModAlt | ModWin);
}

// The key named before an outcome is the one bound now, the table's name when it is off.
TEST(KeyBindings, BoundKeyNameFollowsTheBinding)
{
    TKeyBindings saved = BoundKeys;
    BoundKeys[0] = {0x75, ModControl};
    BoundKeys[1] = KeyOff;
    EXPECT_EQ(BoundKeyName(1), "Ctrl+F6");
    EXPECT_EQ(BoundKeyName(2), "F11");
    EXPECT_EQ(BoundKeyName(3), "F6");
    EXPECT_EQ(BoundKeyName(0), "");
    EXPECT_EQ(BoundKeyName(HotkeyCount + 1), "");
    BoundKeys = saved;
}

}  // namespace
