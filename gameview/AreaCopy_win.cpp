#include "gameview/AreaCopy_win.h"

bool TAreaCopy::Take(HDC source, const TRect& area, DWORD rop)
{
    Drop();
    if (area.Left >= area.Right || area.Top >= area.Bottom)
        return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = area.Right - area.Left;
    info.bmiHeader.biHeight = -(area.Bottom - area.Top);  // top-down: row 0 is the area's top row
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Dc = CreateCompatibleDC(source);
    Bitmap = Dc ? CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (Bitmap == nullptr || bits == nullptr) {
        Drop();
        return false;
    }
    Old = SelectObject(Dc, Bitmap);
    if (!BitBlt(Dc, 0, 0, area.Right - area.Left, area.Bottom - area.Top, source, area.Left, area.Top, rop)) {
        Drop();
        return false;
    }
    GdiFlush();
    Bits = static_cast<const DWORD*>(bits);
    Area = area;
    return true;
}

COLORREF TAreaCopy::At(int x, int y) const
{
    // A 32-bit DIB holds 0x00RRGGBB; a colour is 0x00BBGGRR.
    DWORD pixel = Bits[(y - Area.Top) * (Area.Right - Area.Left) + (x - Area.Left)];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

void TAreaCopy::Drop()
{
    if (Dc != nullptr) {
        if (Old != nullptr)
            SelectObject(Dc, Old);
        DeleteDC(Dc);
    }
    if (Bitmap != nullptr)
        DeleteObject(Bitmap);
    Dc = nullptr;
    Bitmap = nullptr;
    Old = nullptr;
    Bits = nullptr;
}
