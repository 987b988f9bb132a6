// The game window as the automation sees it: found by its title list entry, read through its
// client-area device context (an announced area fetched in one go, single pixels otherwise)
// or, when asked, from the screen over its client area, pressed with left-button-down
// messages sent with a time limit.
#pragma once

#include <windows.h>

#include "picture/Screen.h"
#include "gameview/AreaCopy_win.h"
#include "gameview/PressPause_win.h"
#include "gameview/ScreenCopy_win.h"

class TGameView : public TGameWindow {
public:
    TGameView() : Pause(OwnTimers) {}
    // With other timers behind the pause after a press, for tests.
    explicit TGameView(TPauseTimers& timers) : Pause(timers) {}
    TGameView(const TGameView&) = delete;
    TGameView& operator=(const TGameView&) = delete;
    ~TGameView() override { EndRead(); }

    bool Attach(const char* title) override;
    TClientSize ClientSize() override;
    TRect ShownPart() override { return Reader.ShownPart(); }
    void BeginRead() override;
    void WillRead(const TRect& area) override;
    void WillReadRows(const TRect& area, const std::vector<int>& rows) override;
    COLORREF PixelAt(int x, int y) override;
    TPressResult PressAt(int x, int y) override;
    bool LookAgain() override;
    void EndRead() override;
    bool InFront() override;
    bool GameInFront() override;
    TScreenCopy* ScreenCopy() override;

    // The window found by Attach, or null.
    HWND Handle() const { return Window; }
    // Calls that fetched pixels from the window since attaching: area copies and single
    // pixel reads alike.
    long SystemReads = 0;

private:
    HWND Window = nullptr;
    HDC Dc = nullptr;
    TSystemPauseTimers OwnTimers;
    TPressPause Pause;
    TClientSize Size;
    // When the last press was handled (GetTickCount).
    DWORD LastPress = 0;
    // The last area fetched is held while no press has changed the screen since.
    TAreaReader Reader{SRCCOPY, false, SystemReads};
    TScreenCopyView ScreenView{*this, SystemReads};
};
