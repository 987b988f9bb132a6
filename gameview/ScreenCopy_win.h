// The screen where the game window's client area shows, read as the player sees it: the
// screen's device context copied with the windows on top (layered ones included), in the
// screen's physical pixels, so that display scaling neither blurs nor shifts the copy; the
// presses go to the game window at its own client points.
#pragma once

#include <windows.h>

#include "picture/Screen.h"
#include "gameview/AreaCopy_win.h"
#include "gameview/DisplayScaling.h"

class TScreenCopyView : public TScreenCopy {
public:
    // `presses` delivers presses to the window at its own client points; `reads` counts the
    // calls that fetch pixels.
    TScreenCopyView(TScreen& presses, long& reads) : Presses(presses), Reader(SRCCOPY | CAPTUREBLT, true, reads) {}
    // Takes the screen's device context and where the window's client area lies on it;
    // `client` is the client area's size in the window's own pixels.
    bool Open(HWND window, TClientSize client);
    void Close();
    bool IsOpen() const { return Dc != nullptr; }

    TClientSize Size() override { return Physical; }
    TRect ShownPart() override { return Reader.ShownPart(); }
    void WillRead(const TRect& area) override { Reader.WillRead(area); }
    void WillReadRows(const TRect& area, const std::vector<int>& rows) override { Reader.WillReadRows(area, rows); }
    COLORREF PixelAt(int x, int y) override { return Reader.PixelAt(x, y); }
    TPressResult PressAt(int x, int y) override
    {
        // The press changes the screen: whatever was copied before it is stale.
        Reader.Forget();
        return Presses.PressAt(WindowPixelOf(x, Physical.Width, Client.Width),
                               WindowPixelOf(y, Physical.Height, Client.Height));
    }
    bool LookAgain() override
    {
        Reader.Forget();
        return Presses.LookAgain();
    }

private:
    TScreen& Presses;
    HDC Dc = nullptr;
    TClientSize Physical;
    TClientSize Client;
    // CAPTUREBLT takes in the layered windows over the area, as the player sees them.
    TAreaReader Reader;
};
