// Reading the pixels of a device context: an area of it copied into memory in one call,
// for reading its pixels without a round trip to the graphics system each, and the reader
// that fetches an announced area that way and any other point alone.
#pragma once

#include <windows.h>

#include <vector>

#include "picture/Screen.h"
#include "gameview/VisiblePart.h"

// A memory device context with a 32-bit bitmap selected into it, to copy into.
struct TCopyMemory {
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Old = nullptr;
    const DWORD* Bits = nullptr;
    int Width = 0, Height = 0;
};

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
    // The same for the `bands` of `area` alone (full width, sorted: gameview/RowBands.h),
    // each copied into its place; the rows between them are not held.
    bool TakeBands(HDC source, const TRect& area, const std::vector<TRect>& bands, DWORD rop);
    bool Holds(int x, int y) const { return Valid && Area.Contains(x, y) && HoldsRow(y); }
    // Whether the copy holds all of `area`.
    bool HoldsArea(const TRect& area) const
    {
        if (!Valid || area.Left < Area.Left || area.Top < Area.Top || area.Right > Area.Right || area.Bottom > Area.Bottom)
            return false;
        for (int y = area.Top; y < area.Bottom; ++y)
            if (!HoldsRow(y))
                return false;
        return true;
    }
    // Whether the copy holds `rows` of `area`.
    bool HoldsRows(const TRect& area, const std::vector<int>& rows) const
    {
        if (!Valid || area.Left < Area.Left || area.Right > Area.Right)
            return false;
        for (int row : rows)
            if (row >= area.Top && row < area.Bottom && !HoldsRow(row))
                return false;
        return true;
    }
    // The colour at (x, y) of the source, which Holds.
    COLORREF At(int x, int y) const;
    // Nothing is held any more (the source has changed), but the memory is kept for the next copy.
    void Forget() { Valid = false; }
    // Nothing is held, and the memory is given back (kept for the next copy where small).
    void Drop();

private:
    bool Make(HDC source, int width, int height);
    bool HoldsRow(int y) const
    {
        for (const TRect& band : Bands)
            if (y >= band.Top && y < band.Bottom)
                return true;
        return false;
    }

    // The memory copied into; its size may be larger than the area copied.
    TCopyMemory Memory;
    TRect Area;
    // The rows of Area held: all of it, or the bands taken.
    std::vector<TRect> Bands;
    bool Valid = false;
};

// Reads a rectangle of `width` x `height` whose top-left corner lies at `corner` of a device
// context, in the rectangle's own coordinates: an announced area is copied in one go,
// clipped to the rectangle and to its part that `visible` gives; a point the copy does not
// hold is read alone; a point outside the rectangle reads as nothing. The window's view and
// the screen's read this way.
class TAreaReader {
public:
    // `rop` is the copy's raster operation; `reads` counts the calls that fetched pixels;
    // `physical`: the device context is the screen's, read in its physical pixels.
    TAreaReader(DWORD rop, bool physical, long& reads) : Rop(rop), Physical(physical), Reads(reads) {}

    // Reads from `dc` from now on (null: nothing can be read); what was copied is dropped.
    void Open(HDC dc, POINT corner, int width, int height, const TRect& visible);
    void WillRead(const TRect& wanted);
    // Only `rows` of `wanted` (the rectangle's own rows) will be read: the bands that hold
    // them are copied, where that costs less than the whole.
    void WillReadRows(const TRect& wanted, const std::vector<int>& rows);
    COLORREF PixelAt(int x, int y);
    // Where to look for a picture scaled to what the screen shows (gameview/VisiblePart.h).
    TRect ShownPart() const { return ::ShownPart(Visible, Width, Height); }
    // The source has changed (a press): nothing copied before is used again.
    void Forget() { Copy.Forget(); }

private:
    // The part of `wanted` that can be copied, in the device context's coordinates.
    TRect SourceOf(const TRect& wanted) const;

    DWORD Rop;
    bool Physical;
    long& Reads;
    HDC Dc = nullptr;
    POINT Corner = {};
    int Width = 0, Height = 0;
    TRect Visible;
    TAreaCopy Copy;
};
