// The actions' keys as Windows knows them: registering a row's hotkey with the key the player
// chose for it, unregistering it, and whether a key or the modifier keys are held. The keys'
// thread registers them at start and when the player changes a key, unregisters one around a
// press meant for another program, and watches a held key until it is let go.
#pragma once

#include <windows.h>

#include "automation/Hotkeys.h"
#include "keys/KeyBindings.h"

// How often a held key is looked at until it is seen up.
constexpr UINT KeyPollMilliseconds = 30;

// Registers `hotkey`'s number to `window` with `binding`'s key and modifier keys and, where
// the system offers it, without auto-repeat (keys/HotkeyRegistration.h); false when another
// program has the key, and for a binding that is off.
bool RegisterKey(HWND window, const THotkey& hotkey, TKeyBinding binding);
// True when the hotkey was registered and now is not.
bool UnregisterKey(HWND window, const THotkey& hotkey);

// Which moment a key's state is asked of.
enum class TKeyMoment {
    Now,         // the keyboard as it is (the keys' thread, between key events)
    ThisMessage  // as the key message being handled left it (a window typed into)
};
bool KeyIsDown(unsigned key, TKeyMoment moment = TKeyMoment::Now);
// The modifier keys (ModAlt ...) held at that moment.
unsigned ModifiersDown(TKeyMoment moment = TKeyMoment::Now);
