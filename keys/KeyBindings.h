// The keys the player has chosen for the actions of the action table (automation/Hotkeys.h):
// per row a key with its modifier keys, or none when the player turned the action off,
// starting from the table's defaults. The window changes them, the settings file keeps
// them, and the registration, the keyboard hook and the tray's texts all go by them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "automation/Hotkeys.h"

struct TKeyBinding {
    unsigned Key = 0;        // virtual-key code; 0: the action is off
    unsigned Modifiers = 0;  // ModAlt, ModControl, ModShift, ModWin held with it

    bool operator==(const TKeyBinding&) const = default;
};

// By the row's index in Hotkeys.
using TKeyBindings = std::array<TKeyBinding, HotkeyCount>;

constexpr TKeyBinding KeyOff = {};

TKeyBinding DefaultBinding(const THotkey& hotkey);
TKeyBindings DefaultBindings();

// Whether a binding can be registered as a hotkey: a key of the keyboard that is not itself a
// modifier key, held with Ctrl, Shift and Alt or any of them. The Windows key is left to
// Windows, which keeps most of its combinations for itself (and the window's hotkey box
// cannot show it). Off is not bindable.
bool Bindable(TKeyBinding binding);

// The settings file's number for a binding: the key's code plus 256 times its modifier keys
// (Alt 1, Ctrl 2, Shift 4), so Ctrl+F6 is 2 * 256 + 117 = 629 (0x275); 0 for off.
int32_t PackBinding(TKeyBinding binding);
// The binding `value` stands for: false when it stands for none (neither 0 nor a bindable
// key), and `binding` is left as it was.
bool UnpackBinding(int32_t value, TKeyBinding& binding);

// The binding as the player reads it: the modifier keys in the order Ctrl, Shift, Alt, then
// the key, joined by "+": "F10", "Ctrl+F6", "Shift+Alt+Num 5". Empty for off.
std::string KeyName(TKeyBinding binding);

// The row bound to exactly `binding`, or -1 (always -1 for off).
int RowOfBinding(const TKeyBindings& bindings, TKeyBinding binding);

// Whether some row is bound to the virtual key `key`, whatever its modifier keys: the one
// test the keyboard hook makes on every key event.
bool KeyIsBound(const TKeyBindings& bindings, unsigned key);

// The modifier keys (ModAlt ...) from whether each is held; a binding never has the Windows
// key, so a press with it held is no binding's.
unsigned ModifiersHeld(bool control, bool shift, bool alt, bool win);

// The bindings in force, by row: the defaults until the settings are read.
extern TKeyBindings BoundKeys;

// The key an action is bound to now, by the action's number: its name for the texts that
// begin with it ("F10: armies exchanged"); the table's default name when it is off.
std::string BoundKeyName(int hotkeyId);
