// A key the player chooses for an action in the main window: what a key typed into an
// action's box asks for, and the line the window then shows under the keys, in the
// player's language. The window itself (Main_win.cpp) takes and gives up the hotkeys.
#pragma once

#include <string>

#include "keys/KeyBindings.h"
#include "shell/Texts.h"

// What the box of row `row` asks for when it shows `typed`.
enum class TKeyRequest {
    Nothing,   // the key the action has, or modifier keys held before the key itself
    Restore,   // the box was cleared or shows no key that can be a hotkey: it shows the
               // action's key again
    InUse,     // another action has that key: refused, the box shows the action's key again
    Take,      // a free key: give up the action's key and take this one
};

// `modifierHeld`: a modifier key is down as the box reports, so a box showing no key is
// still being typed into.
TKeyRequest JudgeKeyRequest(const TKeyBindings& bindings, int row, TKeyBinding typed, bool modifierHeld);

// What became of a change.
enum class TKeyChange {
    Set,        // the action has the new key
    TurnedOff,  // the action has no key
    Taken,      // another program holds the key: the action keeps its old one (or stays off)
    InUse,      // another action has the key
};

// The line under the keys after a change of row `row`'s key, with `bindings` as they are
// after it: `asked` is the key that was asked for.
std::string KeyChangeText(const TKeyBindings& bindings, TKeyChange change, int row, TKeyBinding asked);
