// The verdict on each key event of an action's key: ours, for the hotkey, or passed on.
#include "keys/KeyRoute.h"

bool BeginsPress(TKeyPress press, bool keyDown)
{
    return keyDown && press == TKeyPress::Up;
}

TKeyRoute RouteKey(TKeyPress& press, bool keyDown, TGameSight sight)
{
    TKeyRoute route;
    if (!keyDown) {
        route.RegisterAgain = press == TKeyPress::Passed;
        route.EndsOwnPress = press == TKeyPress::Ours;
        press = TKeyPress::Up;
        return route;
    }
    if (press != TKeyPress::Up)
        return route;  // a repeat goes where its press went
    if (sight.Foreground && sight.ExchangeScreen) {
        press = TKeyPress::Ours;
    } else {
        press = TKeyPress::Passed;
        route.LendHotkey = true;
    }
    return route;
}

TKeyRoute RouteKeyState(TKeyPress& press, bool keyDown)
{
    if (keyDown)
        return {};
    return RouteKey(press, false, {});
}

int RowOfKeyEvent(const TKeyBindings& bindings, const TKeyPress presses[HotkeyCount], unsigned key, bool keyDown,
                  unsigned modifiers)
{
    // One press of a key is under way at most, whichever of its bindings it began as.
    for (int row = 0; row < HotkeyCount; ++row)
        if (presses[row] != TKeyPress::Up && bindings[row].Key == key)
            return row;
    return keyDown ? RowOfBinding(bindings, {key, modifiers}) : -1;
}
