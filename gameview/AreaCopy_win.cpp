#include "gameview/AreaCopy_win.h"

bool TAreaCopy::Take(HDC source, const TRect& area, DWORD rop)
{
    Valid = false;
    if (area.Left >= area.Right || area.Top >= area.Bottom)
        return false;
    int width = area.Right - area.Left;
    int height = area.Bottom - area.Top;
    if (Dc == nullptr || width > Width || height > Height) {
        Drop();
        if (!Make(source, width, height))
            return false;
    }
    if (!BitBlt(Dc, 0, 0, width, height, source, area.Left, area.Top, rop)) {
        Drop();
        return false;
    }
    GdiFlush();
    Area = area;
    Valid = true;
    return true;
}

bool TAreaCopy::Make(HDC source, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 is the area's top row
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
    Bits = static_cast<const DWORD*>(bits);
    Width = width;
    Height = height;
    return true;
}

COLORREF TAreaCopy::At(int x, int y) const
{
    // A 32-bit DIB holds 0x00RRGGBB; a colour is 0x00BBGGRR. Its rows are as wide as the
    // memory, which may be wider than the area copied.
    DWORD pixel = Bits[(y - Area.Top) * Width + (x - Area.Left)];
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
    Width = 0;
    Height = 0;
    Valid = false;
}
