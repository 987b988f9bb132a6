#include "gameview/GameView.h"

bool TGameView::Attach(const char* title)
{
    Window = FindWindowA(nullptr, title);
    return Window != nullptr;
}

void TGameView::BeginRead()
{
    Dc = GetDC(Window);
    if (!GetClientRect(Window, &Client))
        Client = {};
}

// One copy of the area into memory costs about as much as one single-pixel read, which is
// a round trip to the graphics system (and with desktop composition a readback of the
// composed surface). A copy that fails leaves the reads to GetPixel.
void TGameView::WillRead(const TRect& wanted)
{
    if (Dc == nullptr)
        return;
    TRect area = wanted;
    area.Left = area.Left > Client.left ? area.Left : Client.left;
    area.Top = area.Top > Client.top ? area.Top : Client.top;
    area.Right = area.Right < Client.right ? area.Right : Client.right;
    area.Bottom = area.Bottom < Client.bottom ? area.Bottom : Client.bottom;
    if (CaptureValid && area.Left >= Captured.Left && area.Top >= Captured.Top &&
        area.Right <= Captured.Right && area.Bottom <= Captured.Bottom)
        return;
    DropCapture();
    if (area.Left >= area.Right || area.Top >= area.Bottom)
        return;
    int width = area.Right - area.Left;
    int height = area.Bottom - area.Top;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 is the area's top row
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    CaptureDc = CreateCompatibleDC(Dc);
    CaptureBitmap = CaptureDc ? CreateDIBSection(Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (CaptureBitmap == nullptr || bits == nullptr) {
        DropCapture();
        return;
    }
    CaptureOld = SelectObject(CaptureDc, CaptureBitmap);
    ++SystemReads;
    if (!BitBlt(CaptureDc, 0, 0, width, height, Dc, area.Left, area.Top, SRCCOPY)) {
        DropCapture();
        return;
    }
    GdiFlush();
    CaptureBits = static_cast<const DWORD*>(bits);
    Captured = area;
    CaptureValid = true;
}

COLORREF TGameView::PixelAt(int x, int y)
{
    if (Dc == nullptr)
        return CLR_INVALID;
    if (CaptureValid && Captured.Contains(x, y)) {
        // A 32-bit DIB holds 0x00RRGGBB; a colour is 0x00BBGGRR.
        DWORD pixel = CaptureBits[(y - Captured.Top) * (Captured.Right - Captured.Left) + (x - Captured.Left)];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    ++SystemReads;
    return GetPixel(Dc, x, y);
}

void TGameView::PressAt(int x, int y)
{
    // The press changes the screen: whatever was fetched before it is stale.
    CaptureValid = false;
    // Button-down alone, sent rather than posted: the game has handled the press by the
    // time SendMessageA returns, so the next press lands on the updated screen.
    LPARAM point = static_cast<LPARAM>((static_cast<DWORD>(y & 0xFFFF) << 16) | static_cast<DWORD>(x & 0xFFFF));
    SendMessageA(Window, WM_LBUTTONDOWN, 0, point);
    Sleep(0);
    Sleep(1);
}

void TGameView::DropCapture()
{
    if (CaptureDc != nullptr) {
        if (CaptureOld != nullptr)
            SelectObject(CaptureDc, CaptureOld);
        DeleteDC(CaptureDc);
    }
    if (CaptureBitmap != nullptr)
        DeleteObject(CaptureBitmap);
    CaptureDc = nullptr;
    CaptureBitmap = nullptr;
    CaptureOld = nullptr;
    CaptureBits = nullptr;
    CaptureValid = false;
}

void TGameView::EndRead()
{
    DropCapture();
    if (Dc != nullptr)
        ReleaseDC(Window, Dc);
    Dc = nullptr;
}
