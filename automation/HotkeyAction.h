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
    NoChangeSeen,       // the game took the presses, but at the last look the screen still
                        // showed, where the first presses that must change it lie, what it
                        // showed before them: thrown away (a wrapper does until it has the
                        // mouse) or shown later still; the exchange went no further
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
    // ShownLate: a NoChangeSeen outcome whose first presses a later look found made
    // (ShownLateOutcome).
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
    int LeftBehind = 0;
    int NoRoom = 0;
    // NoChangeSeen only: the proof that was looked at, the first presses' probes with what
    // they showed before and must show once made, for a later look (LookAtProof).
    TProof Proof;

    bool operator==(const THotkeyOutcome&) const = default;
};

// Runs the action for hotkey number `hotkey` against the game window that the title list
// entry `title` names, wherever LookAtGame finds the exchange screen; with an empty title
// (nothing chosen) it does nothing at all. On a picture that may be smoothed every
// probe an exchange needs is read before its first press, and nothing is pressed when one
// is unknown. Returns how it ended.
THotkeyOutcome RunHotkeyAction(TGameWindow& view, const char* title, int hotkey);

// What a later look at the game shows of a NoChangeSeen outcome's proof.
enum class TLateLook {
    Made,        // every point what the first presses must make: the game took them
    Before,      // every point as before them: still no change seen
    Neither,     // anything else, an unknown read included
    ScreenGone,  // no window of the title, or it does not show the exchange screen
};

// Looks once more, as the action does (LookAtGame, then the exchange screen where it is
// found), and reads the proof's points once; nothing is pressed. Portable: the window is
// reached through `view` alone.
TLateLook LookAtProof(TGameWindow& view, const char* title, const TProof& proof);

// The NoChangeSeen outcome `noChange` once a later look found its first presses made: the
// action stopped after the presses it had made, those the game did take, and the rest was
// never pressed. A stop part-way (End Stopped, Stop ShownLate) with the same counts; when
// those presses were all the plan held, the action is done (Exchanged). Any other outcome
// is returned as it is.
THotkeyOutcome ShownLateOutcome(const THotkeyOutcome& noChange);
