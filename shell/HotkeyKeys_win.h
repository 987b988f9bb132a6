// The hotkeys' keys as Windows knows them: taking a hotkey, giving it up, and looking whether
// its key is down. The window takes both at start and the keyboard hook gives one up and
// takes it back around a press meant for another program; both watch a held key alike.
#pragma once

#include <windows.h>

#include "automation/Hotkeys.h"

// How often a held key is looked at until it is seen up.
constexpr UINT KeyPollMilliseconds = 30;

// Registers `hotkey` to `window` without modifier keys and, where the system offers it,
// without auto-repeat (shell/HotkeyRegistration.h); false when the key is taken.
bool TakeHotkey(HWND window, const THotkey& hotkey);
// True when the hotkey was registered and now is not.
bool GiveUpHotkey(HWND window, const THotkey& hotkey);
bool KeyIsDown(const THotkey& hotkey);
