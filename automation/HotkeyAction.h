// One whole hotkey action: find the game window, recognise the exchange screen, hand over
// to what the hotkey's row (automation/Hotkeys.h) does: exchange the armies (F10), the
// artifacts (F11) or both, or gather either on one hero.
#pragma once

#include "automation/ExchangeRun.h"
#include "picture/Screen.h"

// How an action ended, as the player is told of it.
enum class TActionEnd {
    NoTitle,            // nothing chosen in the title list: no window looked for
    NoWindow,           // no window of the chosen title
    NoExchangeScreen,   // the window does not show the exchange screen
    NothingToExchange,  // the screen is there, but there is no press to make
    Unreadable,         // the screen is there, smoothed so that a probe the exchange needs
                        // reads as no colour of the game: nothing pressed
    Exchanged,          // every press was taken
    Stopped,            // the exchange ended part-way: a press was not taken, or after
                        // presses a probe read as unknown, or the screen showed neither the
                        // heroes as before the first presses nor what they must make; the
                        // presses before were taken
    Ignored,            // the game took the presses but the screen did not change: it
                        // threw them away, and the exchange went no further
};

struct THotkeyOutcome {
    int Hotkey = 0;
    TActionEnd End = TActionEnd::NoTitle;
    // The presses the exchange was to make, counted from the screen before the first one,
    // and the presses the game took.
    int Planned = 0;
    int Taken = 0;
    // Why the action stopped (Stopped only): a press not taken, and what became of it, a
    // probe read as unknown, or presses whose result did not show (Unconfirmed).
    TExchangeEnd Stop = TExchangeEnd::Done;
    TPressResult Failure = TPressResult::Taken;
    // Both swaps: the presses planned for the armies, the first of Planned; the rest are the
    // artifacts'.
    int ArmyPresses = 0;
    // A gather, as counted before its first press (an artifact gather that got through: as it
    // went): stacks or items moved into an empty slot, stacks merged onto one of the same
    // creature, the stack the giving hero keeps because the game leaves every hero one (0 or
    // 1), and stacks or items that stayed because the taking hero had no room for them (no
    // free slot and no stack of their creature; the item's slot taken).
    int Moved = 0;
    int Merged = 0;
    int Kept = 0;
    int NoRoom = 0;

    bool operator==(const THotkeyOutcome&) const = default;
};

// Runs the action for hotkey number `hotkey` against the game window that the title list
// entry `title` names, wherever LookAtGame finds the exchange screen; with an empty title
// (nothing chosen) it does nothing at all. On a picture that may be smoothed every
// probe an exchange needs is read before its first press, and nothing is pressed when one
// is unknown. Returns how it ended.
THotkeyOutcome RunHotkeyAction(TGameWindow& view, const char* title, int hotkey);
