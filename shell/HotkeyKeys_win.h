// The hotkeys' keys as Windows knows them: taking a hotkey with the key the player chose for
// it, giving it up, and looking whether a key or the modifier keys are down. The window takes
// them at start and when the player changes a key; the keyboard hook gives one up and takes
// it back around a press meant for another program; both watch a held key alike.
#pragma once

#include <windows.h>

#include "automation/Hotkeys.h"
#include "shell/KeyBindings.h"

// How often a held key is looked at until it is seen up.
constexpr UINT KeyPollMilliseconds = 30;

// Registers `hotkey`'s number to `window` with `binding`'s key and modifier keys and, where
// the system offers it, without auto-repeat (shell/HotkeyRegistration.h); false when the key
// is taken, and for a binding that is off.
bool TakeHotkey(HWND window, const THotkey& hotkey, TKeyBinding binding);
// True when the hotkey was registered and now is not.
bool GiveUpHotkey(HWND window, const THotkey& hotkey);
bool KeyIsDown(unsigned key);
// The modifier keys (ModAlt ...) down at this moment, as the keyboard hook sees them.
unsigned ModifiersDown();
