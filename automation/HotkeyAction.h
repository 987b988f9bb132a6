// One whole hotkey action: find the game window, recognise the exchange screen, hand over
// to the army exchange (hotkey 1, F10) or the artifact exchange (hotkey 2, F11).
#pragma once

#include "automation/Screen.h"
#include "automation/ScreenPlacement.h"

// The ten-probe signature of the exchange screen; up to two mismatches are tolerated.
bool IsExchangeScreen(TScreen& view);

// Looks for the exchange screen in the opened window: at the client area's top-left corner,
// then centred in a larger client area. True with `origin` set to the first corner whose
// signature passes; that corner holds the screen for the whole action.
bool FindExchangeScreen(TGameWindow& view, TScreenOrigin& origin);

// How an action ended, as the player is told of it.
enum class TActionEnd {
    NoTitle,            // nothing chosen in the title list: no window looked for
    NoWindow,           // no window of the chosen title
    NoExchangeScreen,   // the window does not show the exchange screen
    NothingToExchange,  // the screen is there, but there is no press to make
    Exchanged,          // every press was taken
    Stopped,            // a press was not taken; the ones before it were
};

struct THotkeyOutcome {
    int Hotkey = 0;
    TActionEnd End = TActionEnd::NoTitle;
    // The presses the exchange was to make, counted from the screen before the first one,
    // and the presses the game took.
    int Planned = 0;
    int Taken = 0;
    // What became of the press that stopped the action (Stopped only).
    TPressResult Failure = TPressResult::Taken;

    bool operator==(const THotkeyOutcome&) const = default;
};

// Runs the action for hotkey number `hotkey` against the game window that the title list
// entry `title` names, with the exchange screen at the client area's top-left corner or
// centred in a larger client area; with an empty title (nothing chosen) it does nothing at
// all. Returns how it ended.
THotkeyOutcome RunHotkeyAction(TGameWindow& view, const char* title, int hotkey);
