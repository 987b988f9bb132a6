// A key the player chooses for an action in the main window: what a key pressed in an
// action's box does, and what a key typed into it asks for. The window shows the answer
// (shell/KeyChangeText.h); the keys' thread registers the key (keys/KeyThread_win.h).
#pragma once

#include "keys/KeyBindings.h"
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
    Change,    // a free key: the action's key is given up and this one registered
};

// `modifierHeld`: a modifier key is down as the box reports, so a box showing no key is
// still being typed into.
TKeyRequest JudgeKeyRequest(const TKeyBindings& bindings, int row, TKeyBinding typed, bool modifierHeld);
