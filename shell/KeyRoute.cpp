// The verdict on each key event of F10 and F11: kept for the hotkey or passed on.
#include "shell/KeyRoute.h"

bool BeginsPress(TKeyHold hold, bool keyDown)
{
    return keyDown && hold == TKeyHold::Up;
}

TKeyRoute RouteKey(TKeyHold& hold, bool keyDown, TGameSight sight)
{
    TKeyRoute route;
    if (!keyDown) {
        route.RetakeHotkey = hold == TKeyHold::Passed;
        route.EndsKeptPress = hold == TKeyHold::Kept;
        hold = TKeyHold::Up;
        return route;
    }
    if (hold != TKeyHold::Up)
        return route;  // a repeat goes where its press went
    if (sight.Foreground && sight.ExchangeScreen) {
        hold = TKeyHold::Kept;
    } else {
        hold = TKeyHold::Passed;
        route.GiveUpHotkey = true;
    }
    return route;
}

TKeyRoute RouteKeyState(TKeyHold& hold, bool keyDown)
{
    if (keyDown)
        return {};
    return RouteKey(hold, false, {});
}
