// The verdict on each key event of an action's key: ours, for the hotkey, or passed on.
#include "keys/KeyRoute.h"

bool BeginsPress(TKeyHold hold, bool keyDown)
{
    return keyDown && hold == TKeyHold::Up;
}

TKeyRoute RouteKey(TKeyHold& hold, bool keyDown, TGameSight sight)
{
    TKeyRoute route;
    if (!keyDown) {
        route.RegisterAgain = hold == TKeyHold::Passed;
        route.EndsOwnPress = hold == TKeyHold::Ours;
        hold = TKeyHold::Up;
        return route;
    }
    if (hold != TKeyHold::Up)
        return route;  // a repeat goes where its press went
    if (sight.Foreground && sight.ExchangeScreen) {
        hold = TKeyHold::Ours;
    } else {
        hold = TKeyHold::Passed;
        route.LendHotkey = true;
    }
    return route;
}

TKeyRoute RouteKeyState(TKeyHold& hold, bool keyDown)
{
    if (keyDown)
        return {};
    return RouteKey(hold, false, {});
}

int RowOfKeyEvent(const TKeyBindings& bindings, const TKeyHold holds[HotkeyCount], unsigned key, bool keyDown,
                  unsigned modifiers)
{
    // One press of a key is under way at most, whichever of its bindings it began as.
    for (int row = 0; row < HotkeyCount; ++row)
        if (holds[row] != TKeyHold::Up && bindings[row].Key == key)
            return row;
    return keyDown ? RowOfBinding(bindings, {key, modifiers}) : -1;
}
