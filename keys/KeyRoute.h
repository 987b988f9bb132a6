// Which presses of the actions' keys Varnhold keeps for itself and which it lets through to
// the program in front, as if Varnhold were not running. A press is judged once, when its
// first key-down arrives; its repeats and its release follow that verdict, so a key passed
// on is never acted on and a press of Varnhold's own never reaches the program in front
// halfway. In this room a key is "held" while it is down, a hotkey is "registered" to
// Varnhold or "lent" (unregistered for the length of a press passed on), and a press is
// "ours" or "passed".
#pragma once

#include "keys/KeyBindings.h"

// Where one key stands between its press and its release.
enum class TKeyPress {
    Up,      // not pressed, or its press was never seen
    Ours,    // pressed while the game showed the exchange screen in front: the hotkey gets it
    Passed,  // pressed anywhere else: the program in front gets it, repeats and release too
};

// What Varnhold saw when a press began.
struct TGameSight {
    bool Foreground = false;      // the game's window is the foreground window or owns it
    bool ExchangeScreen = false;  // and it shows the exchange screen
};

// What the key event needs before it goes on.
struct TKeyRoute {
    bool LendHotkey = false;     // unregister the hotkey first: the program in front gets the key
    bool RegisterAgain = false;  // register it again: the passed press has ended with this release
    bool EndsOwnPress = false;   // the release of a press of ours: the next down is a new press
};

// True when this event begins a press, so the game has to be looked at before RouteKey;
// repeats and releases are routed without looking.
bool BeginsPress(TKeyPress press, bool keyDown);

// Routes one key event (down, repeat or release) of a key in state `press`, which it updates.
// `sight` matters only when the event begins a press.
TKeyRoute RouteKey(TKeyPress& press, bool keyDown, TGameSight sight);

// Routes the key's own state, looked at apart from its events: a key seen up has been
// released, also when its release never came by (it happened on another desktop, or the
// system had removed the hook), so a hotkey given up for a passed press comes back.
TKeyRoute RouteKeyState(TKeyPress& press, bool keyDown);

// The action row a key event belongs to: the row whose press of `key` is under way
// (`presses` by row, not Up), whatever modifier keys are held by now; else, at a key-down, the
// row bound to `key` with exactly the modifier keys `modifiers` held. -1 for none: the event
// is no action's, and passes untouched (a bound key with other modifier keys among them).
int RowOfKeyEvent(const TKeyBindings& bindings, const TKeyPress presses[HotkeyCount], unsigned key, bool keyDown,
                  unsigned modifiers);

// One key event as the hook routes it: the row it belongs to (-1: no action's, and it passes
// untouched), whether it begins a press, and its route.
struct TKeyEventRoute {
    int Row = -1;
    bool Begins = false;
    TKeyRoute Route;
};

// Routes one event of virtual key `key`, with `modifiers` held at a key-down (RowOfKeyEvent),
// in `presses`, which it updates; `see()` tells what the game shows, and is asked only when
// the event begins a press.
template <class See>
TKeyEventRoute RouteKeyEvent(const TKeyBindings& bindings, TKeyPress presses[HotkeyCount], unsigned key, bool keyDown,
                             unsigned modifiers, See&& see)
{
    TKeyEventRoute event;
    event.Row = KeyIsBound(bindings, key) ? RowOfKeyEvent(bindings, presses, key, keyDown, modifiers) : -1;
    if (event.Row < 0)
        return event;
    event.Begins = BeginsPress(presses[event.Row], keyDown);
    event.Route = RouteKey(presses[event.Row], keyDown, event.Begins ? see() : TGameSight{});
    return event;
}
