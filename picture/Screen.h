// The automation's whole view of the game: read the colour at a client point, press a
// client point. The real window (gameview/) and the exchange-screen model (practice/) both
// implement it, so the same code runs against the game and in tests.
#pragma once

#include <climits>
#include <vector>

#include "picture/Colour.h"

// A rectangle of client points: left and top included, right and bottom excluded.
struct TRect {
    int Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;

    // Grows the rectangle to take in client point (x, y); a fresh rectangle holds nothing.
    void Include(int x, int y)
    {
        Left = x < Left ? x : Left;
        Top = y < Top ? y : Top;
        Right = x + 1 > Right ? x + 1 : Right;
        Bottom = y + 1 > Bottom ? y + 1 : Bottom;
    }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    // The part of the rectangle inside (0, 0) to (width, height); it may be empty.
    TRect ClippedTo(int width, int height) const
    {
        return Within({0, 0, width, height});
    }
    // The part of the rectangle inside `bounds`; it may be empty.
    TRect Within(const TRect& bounds) const
    {
        return {Left > bounds.Left ? Left : bounds.Left, Top > bounds.Top ? Top : bounds.Top,
                Right < bounds.Right ? Right : bounds.Right, Bottom < bounds.Bottom ? Bottom : bounds.Bottom};
    }
};

// What became of one press. Anything but Taken leaves the screen in a state nobody knows.
enum class TPressResult {
    Taken,       // the game handled it
    NoAnswer,    // the game did not handle it in time
    Refused,     // Windows would not deliver it (access denied: the game runs with higher rights)
    WindowGone,  // the window no longer exists
};

class TScreen {
public:
    virtual ~TScreen() = default;
    // The reads that follow, up to the next press, all lie inside `area`. A screen whose
    // pixel reads are costly may fetch the whole area at once; after a press the caller
    // announces its area again before reading, so nothing read from before the press is
    // used. The default reads pixel by pixel.
    virtual void WillRead(const TRect& area) { (void)area; }
    // As WillRead, when the reads that follow lie only on `rows` of `area` (its own rows,
    // sorted): a screen whose copies cost by their size may fetch just the bands of rows
    // that hold them.
    virtual void WillReadRows(const TRect& area, const std::vector<int>& rows)
    {
        (void)rows;
        WillRead(area);
    }
    // The colour at client point (x, y), or CLR_INVALID when it cannot be read.
    virtual COLORREF PixelAt(int x, int y) = 0;
    // One left-button press at client point (x, y); returns once the game has handled it,
    // or why it did not. After any press not taken the action presses no further.
    virtual TPressResult PressAt(int x, int y) = 0;
    // For presses whose effect has not shown yet: forgets whatever was fetched, so that the
    // reads that follow see the screen anew, after a short wait for a picture still on its
    // way (a wrapper draws the game's frame a moment after the game drew it). False once
    // looking again is no use: the time a game that took a press needs to show it has
    // passed, or the screen shows every press at once.
    virtual bool LookAgain() { return false; }
};

// The size of a window's client area in pixels.
struct TClientSize {
    int Width = 0;
    int Height = 0;
};

// What the screen shows where a window's client area lies, as the player sees it: windows
// drawn over it included, and a picture presented by OpenGL or Direct3D, which the window's
// own surface does not hold. Its size may differ from the client area's (the screen's
// physical pixels on a scaled display); a press is sent to the window at the client point
// that the screen point shows.
class TScreenCopy : public TScreen {
public:
    virtual TClientSize Size() = 0;
    // The part of the copy that the screen shows, or all of it (see TGameWindow::ShownPart).
    virtual TRect ShownPart() = 0;
};

// A screen that must first be found by its window title and opened for reading.
class TGameWindow : public TScreen {
public:
    virtual bool Attach(const char* title) = 0;
    // The client area's size as found by the last successful Attach; nothing is read again.
    virtual TClientSize ClientSize() = 0;
    // The part of the client area that the screen shows, in client coordinates: less than
    // the client area where the window reaches past an edge of the monitor it is on, and
    // then not always from (0, 0). A full-screen wrapper's window may be a pixel taller than
    // the monitor, with the picture scaled to the monitor, not to the client area. The whole
    // client area when none of it shows.
    virtual TRect ShownPart() { return {0, 0, ClientSize().Width, ClientSize().Height}; }
    virtual void BeginRead() = 0;
    virtual void EndRead() = 0;
    // Whether the window itself is the foreground window: only then does the screen show
    // its picture (over one of its dialogs it shows the dialog).
    virtual bool InFront() { return false; }
    // Whether the window or one it owns (the game's dialogs and menus) is the foreground
    // window: then a key pressed is meant for the game.
    virtual bool GameInFront() { return InFront(); }
    // The screen copy of the client area, opened at the first call after BeginRead and
    // closed by EndRead; null when there is none to be had.
    virtual TScreenCopy* ScreenCopy() { return nullptr; }
};
