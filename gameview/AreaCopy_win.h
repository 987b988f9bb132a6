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
    // when the copy failed, and nothing is held then. The memory of an earlier copy takes a
    // smaller area again: making it anew costs more than copying a small area.
    bool Take(HDC source, const TRect& area, DWORD rop);
    bool Holds(int x, int y) const { return Valid && Area.Contains(x, y); }
    // Whether the copy holds all of `area`.
    bool HoldsArea(const TRect& area) const
    {
        return Valid && area.Left >= Area.Left && area.Top >= Area.Top && area.Right <= Area.Right &&
               area.Bottom <= Area.Bottom;
    }
    // The colour at (x, y) of the source, which Holds.
    COLORREF At(int x, int y) const;
    // Nothing is held any more (the source has changed), but the memory is kept for the next copy.
    void Forget() { Valid = false; }
    // Nothing is held, and the memory is given back.
    void Drop();

private:
    bool Make(HDC source, int width, int height);

    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Old = nullptr;
    const DWORD* Bits = nullptr;
    int Width = 0, Height = 0;  // the memory's size; the area copied may be smaller
    TRect Area;
    bool Valid = false;
};
