#include "gameview/AreaCopy_win.h"

#include "gameview/Dib_win.h"
#include "gameview/PhysicalPixels_win.h"
#include "gameview/RowBands.h"

bool TAreaCopy::Take(HDC source, const TRect& area, DWORD rop)
{
    return TakeBands(source, area, {area}, rop);
}

bool TAreaCopy::TakeBands(HDC source, const TRect& area, const std::vector<TRect>& bands, DWORD rop)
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
    for (const TRect& band : bands)
        if (!BitBlt(Dc, 0, band.Top - area.Top, width, band.Bottom - band.Top, source, area.Left, band.Top, rop)) {
            Drop();
            return false;
        }
    GdiFlush();
    Area = area;
    Bands = bands;
    Valid = true;
    return true;
}

bool TAreaCopy::Make(HDC source, int width, int height)
{
    BITMAPINFO info = TopDownDib32(width, height);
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
    // The rows are as wide as the memory, which may be wider than the area copied.
    return DibColour(Bits[(y - Area.Top) * Width + (x - Area.Left)]);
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

void TAreaReader::Open(HDC dc, POINT corner, int width, int height, const TRect& visible)
{
    Copy.Drop();
    Dc = dc;
    Corner = corner;
    Width = width;
    Height = height;
    Visible = visible;
}

// One copy of the area into memory costs about as much as one single-pixel read, which is
// a round trip to the graphics system (and with desktop composition a readback of the
// composed surface). A copy that fails leaves the reads to GetPixel.
void TAreaReader::WillRead(const TRect& wanted)
{
    if (Dc == nullptr)
        return;
    TRect area = wanted.ClippedTo(Width, Height).Within(Visible);
    TRect source = {area.Left + Corner.x, area.Top + Corner.y, area.Right + Corner.x, area.Bottom + Corner.y};
    if (Copy.HoldsArea(source))
        return;
    TPhysicalPixels physical(Physical);
    if (Copy.Take(Dc, source, Rop))
        ++Reads;
}

void TAreaReader::WillReadRows(const TRect& wanted, const std::vector<int>& rows)
{
    if (Dc == nullptr)
        return;
    TRect area = wanted.ClippedTo(Width, Height).Within(Visible);
    TRect source = {area.Left + Corner.x, area.Top + Corner.y, area.Right + Corner.x, area.Bottom + Corner.y};
    std::vector<int> sourceRows(rows);
    for (int& row : sourceRows)
        row += Corner.y;
    if (Copy.HoldsRows(source, sourceRows))
        return;
    std::vector<TRect> bands = RowBands(source, sourceRows);
    TPhysicalPixels physical(Physical);
    if (Copy.TakeBands(Dc, source, bands, Rop))
        Reads += static_cast<long>(bands.size());
}

COLORREF TAreaReader::PixelAt(int x, int y)
{
    if (Dc == nullptr || x < 0 || y < 0 || x >= Width || y >= Height)
        return CLR_INVALID;
    if (Copy.Holds(x + Corner.x, y + Corner.y))
        return Copy.At(x + Corner.x, y + Corner.y);
    TPhysicalPixels physical(Physical);
    ++Reads;
    return GetPixel(Dc, x + Corner.x, y + Corner.y);
}
