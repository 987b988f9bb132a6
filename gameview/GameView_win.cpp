#include "gameview/GameView.h"

#include "gameview/FindGameWindow.h"

namespace {

// How long one press may take the game: far beyond any press it handles (under a
// millisecond), short enough that a hung game costs the player a moment, not Varnhold.
const UINT PressMilliseconds = 2000;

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
    Dc = GetDC(Window);
}

COLORREF TGameView::PixelAt(int x, int y)
{
    if (Dc == nullptr)
        return CLR_INVALID;
    return GetPixel(Dc, x, y);
}

bool TGameView::PressAt(int x, int y)
{
    // Button-down alone, sent rather than posted: the game has handled the press by the
    // time the send returns, so the next press lands on the updated screen. The limit keeps
    // a game that stopped answering from freezing Varnhold's window, tray icon and close
    // along with it; a press that ran out of time is dropped, not delivered later.
    LPARAM point = static_cast<LPARAM>((static_cast<DWORD>(y & 0xFFFF) << 16) | static_cast<DWORD>(x & 0xFFFF));
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(Window, WM_LBUTTONDOWN, 0, point, SMTO_ABORTIFHUNG, PressMilliseconds, &result) == 0)
        return false;
    Sleep(0);
    Sleep(1);
    return true;
}

void TGameView::EndRead()
{
    if (Dc != nullptr)
        ReleaseDC(Window, Dc);
    Dc = nullptr;
}
