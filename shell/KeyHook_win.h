// The keyboard hook that lets the actions' keys (F10, F11 and the rest, as the player bound
// them: shell/KeyBindings.h) through to the program in front whenever Varnhold would not act
// on them: the hotkeys stay registered while idle and are given up only for the length of a
// press that belongs to another program.
#pragma once

#include <windows.h>

// Posted to the hotkeys' window with the hotkey number when a press that went to the hotkey
// ends: the next WM_HOTKEY of that key is a new press, not a repeat.
constexpr UINT WM_HOTKEYRELEASED = WM_USER + 124;
// Posted to the hotkeys' window with the hotkey number and a title list item when a press
// went to the game in front because that game is another edition than the one chosen.
constexpr UINT WM_OTHEREDITION = WM_USER + 125;

// Watches the keys bound to the hotkeys registered to `window` (BoundKeys, each row under
// its number in the action table); `title` gives the game window's title at the moment of a
// press. Returns false when the hook cannot be set (the keys then stay with the hotkeys, as
// without it).
bool InstallKeyHook(HWND window, const char* (*title)());

// Drops what the hook knows of a press of row `row`'s key, before the row gets another key:
// a press passed on no longer gives the hotkey back at its release (the window registers
// the row's new key itself).
void ForgetKeyPress(int row);
