// 32-bit device-independent bitmaps: how one is described and how its pixels hold colours.
// The area copies read them; the practice screen draws through them.
#pragma once

#include <windows.h>

#include "picture/Colour.h"

// A 32-bit top-down bitmap of `width` x `height`: row 0 is the top row.
inline BITMAPINFO TopDownDib32(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Such a bitmap's pixel holds 0x00RRGGBB; a colour is 0x00BBGGRR.
inline COLORREF DibColour(DWORD pixel)
{
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

inline DWORD DibPixel(COLORREF colour)
{
    return (static_cast<DWORD>(GetRValue(colour)) << 16) | (static_cast<DWORD>(GetGValue(colour)) << 8) |
           GetBValue(colour);
}
