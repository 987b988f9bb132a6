/*
 * Ties the reader to the screen's device context, placed over the window's client area, until
 * Close.
 */
#include "gameview/ScreenCopy_win.h"

#include "gameview/PhysicalPixels_win.h"
#include "gameview/VisiblePart_win.h"

bool TScreenCopyView::Open(HWND window, TClientSize client)
{
    Close();
    // Must precede the calls below: the rectangle, corner and monitors are then all measured in
    // physical pixels.
    TPhysicalPixels physical;
    RECT rect = {};
    POINT corner = {0, 0};
    if (!GetClientRect(window, &rect) || !ClientToScreen(window, &corner))
        return false;
    Dc = GetDC(nullptr);
    if (Dc == nullptr)
        return false;
    Physical = {rect.right - rect.left, rect.bottom - rect.top};
    Client = client;
    Reader.Open(Dc, corner, Physical.Width, Physical.Height, VisiblePart(corner, Physical.Width, Physical.Height));
    return true;
}

void TScreenCopyView::Close()
{
    // The reader is moved off the context before that is released.
    Reader.Open(nullptr, {}, 0, 0, {});
    if (Dc != nullptr)
        ReleaseDC(nullptr, Dc);
    Dc = nullptr;
}
