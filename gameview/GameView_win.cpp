#include "gameview/GameView_win.h"

#include "gameview/FindGameWindow_win.h"
#include "gameview/SentMessageWait_win.h"
#include "gameview/VisiblePart_win.h"

namespace {

// How long one press may take the game: far beyond any press it handles (under a
// millisecond), short enough that a hung game costs the player a moment, not Varnhold.
const UINT PressMilliseconds = 2000;

// Why a press was not taken, from the send's error. Windows refuses a message to a program
// of higher rights (a game run as administrator) with access denied; a window that is gone
// is asked after, since the error a send to it leaves is not the same everywhere.
TPressResult NotTaken(HWND window, DWORD error)
{
    if (error == ERROR_ACCESS_DENIED)
        return TPressResult::Refused;
    if (!IsWindow(window))
        return TPressResult::WindowGone;
    return TPressResult::NoAnswer;
}

}  // namespace

bool TGameView::Attach(const char* title)
{
    Window = FindGameWindow(title);
    Size = {};
    if (Window == nullptr)
        return false;
    // Taken once per action: where the exchange screen may lie depends on it.
    RECT client = {};
    if (GetClientRect(Window, &client))
        Size = {client.right - client.left, client.bottom - client.top};
    return true;
}

TClientSize TGameView::ClientSize()
{
    return Size;
}

void TGameView::BeginRead()
{
    // GetDC without a window hands out the whole screen's context, and a second one would
    // overwrite the first, which then is never given back.
    if (Window == nullptr || Dc != nullptr)
        return;
    Dc = GetDC(Window);
    // Only the client area can be read; a point outside it reads as nothing.
    POINT corner = {0, 0};
    ClientToScreen(Window, &corner);
    Reader.Open(Dc, {0, 0}, Size.Width, Size.Height, VisiblePart(corner, Size.Width, Size.Height));
}

void TGameView::WillRead(const TRect& area)
{
    Reader.WillRead(area);
}

void TGameView::WillReadRows(const TRect& area, const std::vector<int>& rows)
{
    Reader.WillReadRows(area, rows);
}

COLORREF TGameView::PixelAt(int x, int y)
{
    return Reader.PixelAt(x, y);
}

TPressResult TGameView::PressAt(int x, int y)
{
    // The press changes the screen: whatever was fetched before it is stale.
    Reader.Forget();
    // Button-down alone, sent rather than posted: the game has handled the press by the
    // time the send returns, so the next press lands on the updated screen. The limit keeps
    // a game that stopped answering from freezing Varnhold's window, tray icon and close
    // along with it; a press that ran out of time is dropped, not delivered later.
    LPARAM point = static_cast<LPARAM>((static_cast<DWORD>(y & 0xFFFF) << 16) | static_cast<DWORD>(x & 0xFFFF));
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(Window, WM_LBUTTONDOWN, 0, point, SMTO_ABORTIFHUNG, PressMilliseconds, &result) == 0)
        return NotTaken(Window, GetLastError());
    Pause.AfterPress();
    LastPress = GetTickCount();
    return TPressResult::Taken;
}

// A wrapper draws the game's frame on a thread of its own, a frame or more after the game
// drew it, and Wine shows a window's drawing to other programs once its thread is idle
// again, so a press the game took may show only a moment after the send returned; on a
// busy machine more than a second was seen. Until this long after the last press, the
// screen is read again now and then; only clicks the game threw away wait it out. The
// keyboard hook is answered all the while.
bool TGameView::LookAgain()
{
    const DWORD ShowMilliseconds = 2500;
    if (GetTickCount() - LastPress >= ShowMilliseconds)
        return false;
    WaitAnsweringSentMessages(nullptr, 10);
    Reader.Forget();
    return true;
}

void TGameView::EndRead()
{
    ScreenView.Close();
    // The end of the action on every path: the pauses' finer timing ends with it.
    Pause.End();
    Reader.Open(nullptr, {}, 0, 0, {});
    if (Dc != nullptr)
        ReleaseDC(Window, Dc);
    Dc = nullptr;
}

bool TGameView::InFront()
{
    // The game's window itself: over one of its dialogs the screen would show the dialog.
    return Window != nullptr && GetForegroundWindow() == Window;
}

bool TGameView::GameInFront()
{
    // The game's own dialogs and menus are windows it owns.
    HWND front = GetForegroundWindow();
    for (int depth = 0; Window != nullptr && front != nullptr && depth < 16; ++depth) {
        if (front == Window)
            return true;
        front = GetWindow(front, GW_OWNER);
    }
    return false;
}

TScreenCopy* TGameView::ScreenCopy()
{
    if (!ScreenView.IsOpen() && !ScreenView.Open(Window, Size))
        return nullptr;
    return &ScreenView;
}
