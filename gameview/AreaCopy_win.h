// One area of a device context copied into memory in one call, for reading its pixels
// without a round trip to the graphics system each.
#pragma once

#include <windows.h>

#include "automation/Screen.h"

class TAreaCopy {
public:
    TAreaCopy() = default;
    TAreaCopy(const TAreaCopy&) = delete;
    TAreaCopy& operator=(const TAreaCopy&) = delete;
    ~TAreaCopy() { Drop(); }

    // Copies `area` of `source` (in its own coordinates) with raster operation `rop`; false
    // when the copy failed, and nothing is held then.
    bool Take(HDC source, const TRect& area, DWORD rop);
    bool Holds(int x, int y) const { return Bits != nullptr && Area.Contains(x, y); }
    // The colour at (x, y) of the source, which Holds.
    COLORREF At(int x, int y) const;
    void Drop();

private:
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Old = nullptr;
    const DWORD* Bits = nullptr;
    TRect Area;
};
