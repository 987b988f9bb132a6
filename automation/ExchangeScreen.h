// Looking at the game: the window a title list entry names, whether it is in front, and
// where it shows the exchange screen. The keyboard hook looks before it keeps a key, the
// action before it exchanges, the benchmark to time the hook's decision: all the same way.
#pragma once

#include "picture/ScaledScreen.h"
#include "picture/Screen.h"
#include "picture/ScreenPlacement.h"

// The ten-probe signature of the exchange screen; up to two mismatches are tolerated.
bool IsExchangeScreen(TScreen& view);
// The signature read through a filter whose arithmetic is known (a TScaledScreen reading
// through it): up to two probes unknown, and not one read as another colour.
bool SignatureShowsThrough(TScreen& filtered);

// Looks for the exchange screen in the opened window: at the client area's top-left corner,
// then centred in a larger client area, then scaled into it (ScaledPlacements); when none
// shows it and the window is in front, the same in the screen copy of its client area.
// True with `where` set to the first placement whose signature passes; it holds the screen
// for the whole action. A game shown unscaled in its own surface is read just as when
// nothing else was known.
bool FindExchangeScreen(TGameWindow& view, TScreenPlacement& where);

struct TGameLook {
    bool Window = false;          // a window of the title was found
    bool InFront = false;         // it, or a window it owns, is the foreground window
    bool ExchangeScreen = false;  // it shows the exchange screen, at Where
    TScreenPlacement Where;
};

// Finds the window that the title list entry `title` names and, reading it, the exchange
// screen in it; with `onlyInFront`, only while the game or a window it owns is in front
// (a key pressed elsewhere is not the game's). An empty title names no window. Once the
// window is found the view is left open for reading: the caller ends it (EndRead), after
// using the place found.
TGameLook LookAtGame(TGameWindow& view, const char* title, bool onlyInFront);

// Hands `use` the game's screen where FindExchangeScreen found it in `view`: read and pressed
// in the 800 x 600 screen's own coordinates, through its corner or its scaling and filter.
template <class Use>
void OnFoundScreen(TGameWindow& view, const TScreenPlacement& where, Use&& use)
{
    TScreen& source = where.FromScreen ? static_cast<TScreen&>(*view.ScreenCopy()) : view;
    if (where.Scaled) {
        TScaledScreen screen(source, where.Scaling, where.Filter);
        use(static_cast<TScreen&>(screen));
    } else {
        TPlacedScreen screen(source, where.Origin);
        use(static_cast<TScreen&>(screen));
    }
}
