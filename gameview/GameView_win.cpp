#include "gameview/GameView.h"

#include "gameview/FindGameWindow.h"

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

void TGameView::PressAt(int x, int y)
{
    // Button-down alone, sent rather than posted: the game has handled the press by the
    // time SendMessageA returns, so the next press lands on the updated screen.
    LPARAM point = static_cast<LPARAM>((static_cast<DWORD>(y & 0xFFFF) << 16) | static_cast<DWORD>(x & 0xFFFF));
    SendMessageA(Window, WM_LBUTTONDOWN, 0, point);
    Sleep(0);
    Sleep(1);
}

void TGameView::EndRead()
{
    if (Dc != nullptr)
        ReleaseDC(Window, Dc);
    Dc = nullptr;
}
