// The line the main window shows under the keys after a change of an action's key, in the
// player's language.
#pragma once

#include <string>

#include "keys/KeyBindings.h"

// What became of a change.
enum class TKeyChange {
    Set,        // the action has the new key
    TurnedOff,  // the action has no key
    OtherProgram,  // another program has the key: the action keeps its old one (or stays off)
    InUse,      // another action has the key
    Cancelled,  // the player cancelled (Esc): the action keeps its key (or stays off)
    Refused,    // a key that steers the box (Enter, Space) cannot be an action's key
};

// The line under the keys after a change of row `row`'s key, with `bindings` as they are
// after it: `asked` is the key that was asked for.
std::string KeyChangeText(const TKeyBindings& bindings, TKeyChange change, int row, TKeyBinding asked);
