// The keys' own thread: the keyboard hook that lets the actions' keys through to the program in
// front whenever Varnhold would not act on them, the hotkeys registered for those keys, and
// the watch of a held key until it is let go. Nothing else runs there, so a key typed
// anywhere is answered within the hook's own decision whatever an action is doing meanwhile
// (solving colours, pressing, waiting on a hung game): Windows keeps every key waiting until the hook
// answers, and silently removes a hook that keeps one past LowLevelHooksTimeout.
//
// At the first key-down of each press of an action's key, with the modifier keys the player
// bound it with held, the hook looks whether the game is in front on the exchange screen. If
// so, the key goes on to the registered hotkey, and the press, once its own (one action per
// press, and a key bound with Ctrl, Shift or Alt only once they are let go), is handed to the
// window as WM_KEYACTION. If not, the hotkey is unregistered before the key goes on, so the
// program in front gets the press, its repeats and its release, and it is registered again at
// the release, or once the key is seen up without one (a release the hook never saw, made on
// another desktop or after the system removed the hook).
//
// The state of all this (bindings, presses, registrations) is the thread's own: the window
// hands it changes by message and is told what became of them.
#pragma once

#include <windows.h>

#include "keys/KeyBindings.h"

// The hotkeys' own message, as Windows sends it: posted by Windows to the keys' thread, and
// forwarded there by the window that receives it (the tests post it to the main window).
// WM_HOTKEYRELEASED, with the hotkey number: the press that went to the hotkey has ended,
// the next WM_HOTKEY of that key is a new press, not a repeat.
constexpr UINT WM_HOTKEYRELEASED = WM_USER + 124;
// Posted to the window with the row and the foreground window when a press of that row's key
// went on to the program in front (the window tells the player when that is the game of
// another edition).
constexpr UINT WM_KEYPASSED = WM_USER + 125;
// Posted to the window with the row when a press of its key is the action's to run.
constexpr UINT WM_KEYACTION = WM_USER + 126;

// Starts the thread with `bindings` and the game's title (title list lookup bytes, kept by the
// caller for as long as the thread runs), tells `window` of presses, and registers every bound
// key: `registered` by row, false where another program has the key. False when the thread
// cannot be started; the window then gets no key at all.
bool StartKeyThread(HWND window, const TKeyBindings& bindings, const char* title, bool registered[HotkeyCount]);

// What became of a change of a row's key.
struct TKeyChangeResult {
    bool Changed = false;     // the row now has the key asked for (or is off, as asked)
    bool Registered = false;  // the row's key, new or old, is registered to Varnhold now
};
// Gives row `row` the key `wanted` (KeyOff: turns it off). A press of the old key under way
// is forgotten. Where another program has `wanted`, the row keeps its old key, registered
// again at once. Answered by the keys' thread before it returns.
TKeyChangeResult RebindKey(int row, TKeyBinding wanted);

// The game window's title for the hook's look, from now on (lookup bytes, kept by the caller).
void SetHookTitle(const char* title);

// Hands a hotkey message (WM_HOTKEY or WM_HOTKEYRELEASED) that reached the window on to the
// keys' thread, as if Windows had posted it there.
void ForwardHotkeyMessage(UINT message, WPARAM id);

// Unregisters every key, removes the hook and ends the thread.
void StopKeyThread();
