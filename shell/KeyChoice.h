// A key the player chooses for an action in the main window: what a key pressed in an
// action's box does, what a key typed into it asks for, and the line the window then shows
// under the keys, in the player's language. The window itself (Main_win.cpp) takes and
// gives up the hotkeys.
#pragma once

#include <string>

#include "shell/KeyBindings.h"
#include "shell/Texts.h"

// What a key pressed in an action's box does. Six keys steer the box instead of naming an
// action's key, alone and with Ctrl, Shift, Alt or the Windows key alike (only Shift turns
// Tab round): Windows' hotkey control would clear itself at them without a word, leaving the
// action's key bound behind a box that shows none.
enum class TBoxKey {
    Type,      // any other key: the box takes it as the key typed (JudgeKeyRequest)
    Cancel,    // Esc: whatever was typed is dropped, the box shows the action's key again
    Next,      // Tab: the keyboard moves on to the next box, this one showing its action's key
    Previous,  // Shift+Tab: back to the box before
    TurnOff,   // Backspace, Delete: the action is turned off, its key freed
    Refuse,    // Enter, Space: never an action's key, as they are the keys that confirm and
               // press buttons everywhere; the box shows the action's key again
};

TBoxKey JudgeBoxKey(TKeyBinding pressed);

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
    Kept,       // the player cancelled (Esc): the action keeps its key (or stays off)
    Refused,    // a key that steers the box (Enter, Space) cannot be an action's key
};

// The line under the keys after a change of row `row`'s key, with `bindings` as they are
// after it: `asked` is the key that was asked for.
std::string KeyChangeText(const TKeyBindings& bindings, TKeyChange change, int row, TKeyBinding asked);
