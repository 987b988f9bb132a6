#include "gameview/ScreenCopy_win.h"

#include "gameview/GameView.h"

namespace {

// Physical pixels for the calling thread while it lives: the window's rectangle and the
// screen's pixels are then those of the display, not scaled for a program that is not
// DPI-aware. Windows before 10 (1607) lack the call, and scale nothing per thread.
class TPhysicalPixels {
public:
    TPhysicalPixels()
    {
        using TSetContext = HANDLE(WINAPI*)(HANDLE);
        auto set = reinterpret_cast<TSetContext>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetThreadDpiAwarenessContext")));
        if (set == nullptr)
            return;
        Set = set;
        // Per-monitor aware, version 2 where there is one, else version 1.
        Previous = Set(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4)));
        if (Previous == nullptr)
            Previous = Set(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-3)));
    }
    ~TPhysicalPixels()
    {
        if (Set != nullptr && Previous != nullptr)
            Set(Previous);
    }
    TPhysicalPixels(const TPhysicalPixels&) = delete;
    TPhysicalPixels& operator=(const TPhysicalPixels&) = delete;

private:
    HANDLE(WINAPI* Set)(HANDLE) = nullptr;
    HANDLE Previous = nullptr;
};

}  // namespace

bool TScreenCopyView::Open(HWND window, TClientSize client)
{
    Close();
    TPhysicalPixels physical;
    RECT rect = {};
    POINT corner = {0, 0};
    if (!GetClientRect(window, &rect) || !ClientToScreen(window, &corner))
        return false;
    Dc = GetDC(nullptr);
    if (Dc == nullptr)
        return false;
    Corner = corner;
    Physical = {rect.right - rect.left, rect.bottom - rect.top};
    Client = client;
    return true;
}

void TScreenCopyView::Close()
{
    Copy.Drop();
    if (Dc != nullptr)
        ReleaseDC(nullptr, Dc);
    Dc = nullptr;
}

void TScreenCopyView::WillRead(const TRect& wanted)
{
    if (Dc == nullptr)
        return;
    TRect area = wanted.ClippedTo(Physical.Width, Physical.Height);
    TRect onScreen = {area.Left + Corner.x, area.Top + Corner.y, area.Right + Corner.x, area.Bottom + Corner.y};
    if (Copy.HoldsArea(onScreen))
        return;
    TPhysicalPixels physical;
    // CAPTUREBLT takes in the layered windows over the area, as the player sees them.
    if (Copy.Take(Dc, onScreen, SRCCOPY | CAPTUREBLT))
        ++Reads;
}

COLORREF TScreenCopyView::PixelAt(int x, int y)
{
    if (Dc == nullptr || x < 0 || y < 0 || x >= Physical.Width || y >= Physical.Height)
        return CLR_INVALID;
    if (Copy.Holds(x + Corner.x, y + Corner.y))
        return Copy.At(x + Corner.x, y + Corner.y);
    TPhysicalPixels physical;
    ++Reads;
    return GetPixel(Dc, x + Corner.x, y + Corner.y);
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
