// The automation's whole view of the game: read the colour at a client point, press a
// client point. The real window (gameview/) and the exchange-screen model (practice/) both
// implement it, so the same code runs against the game and in tests.
#pragma once

#include "automation/Colour.h"

class TScreen {
public:
    virtual ~TScreen() = default;
    // The colour at client point (x, y), or CLR_INVALID when it cannot be read.
    virtual COLORREF PixelAt(int x, int y) = 0;
    // One left-button press at client point (x, y); returns once the game has handled it.
    // False when the press could not be delivered or the game did not handle it in time:
    // the screen is then in a state nobody knows, so the action presses no further.
    virtual bool PressAt(int x, int y) = 0;
};

// The size of a window's client area in pixels.
struct TClientSize {
    int Width = 0;
    int Height = 0;
};

// A screen that must first be found by its window title and opened for reading.
class TGameWindow : public TScreen {
public:
    virtual bool Attach(const char* title) = 0;
    // The client area's size as found by the last successful Attach; nothing is read again.
    virtual TClientSize ClientSize() = 0;
    virtual void BeginRead() = 0;
    virtual void EndRead() = 0;
};
