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
    if (Memory.Dc == nullptr || width > Memory.Width || height > Memory.Height) {
        Drop();
        if (!Make(source, width, height))
            return false;
    }
    for (const TRect& band : bands)
        if (!BitBlt(Memory.Dc, 0, band.Top - area.Top, width, band.Bottom - band.Top, source, area.Left, band.Top, rop)) {
            Drop();
            return false;
        }
    GdiFlush();
    Area = area;
    Bands = bands;
    Valid = true;
    return true;
}

namespace {

void Free(TCopyMemory& memory)
{
    if (memory.Dc != nullptr) {
        if (memory.Old != nullptr)
            SelectObject(memory.Dc, memory.Old);
        DeleteDC(memory.Dc);
    }
    if (memory.Bitmap != nullptr)
        DeleteObject(memory.Bitmap);
    memory = {};
}

// Making the memory costs more than copying a small area into it (about 0.1 ms under Wine,
// ten times a look at the hook's key), and every look copies areas of the same few shapes:
// the signature's strip, a row and a column of the client area, a slot's or a group's
// points. Memory given back is kept for the next copy, the program's life long, up to a few
// pieces of at most 1 MiB each, by each thread for itself.
constexpr int MostSpare = 4;
constexpr long long MostSparePixels = 1 << 18;

std::vector<TCopyMemory>& Spare()
{
    // Each thread its own: the keys' thread and the actions' thread copy at the same time.
    thread_local struct TSpare {
        std::vector<TCopyMemory> Memory;
        ~TSpare()
        {
            for (TCopyMemory& m : Memory)
                Free(m);
        }
    } spare;
    return spare.Memory;
}

// The smallest spare memory that holds width x height, taken out of the spares.
bool TakeSpare(int width, int height, TCopyMemory& memory)
{
    std::vector<TCopyMemory>& spare = Spare();
    int best = -1;
    for (int i = 0; i < static_cast<int>(spare.size()); ++i)
        if (spare[i].Width >= width && spare[i].Height >= height &&
            (best < 0 || static_cast<long long>(spare[i].Width) * spare[i].Height <
                             static_cast<long long>(spare[best].Width) * spare[best].Height))
            best = i;
    if (best < 0)
        return false;
    memory = spare[best];
    spare.erase(spare.begin() + best);
    return true;
}

// Memory given back: kept as a spare where it is small enough and there is room, the
// oldest spare making room.
void GiveBack(TCopyMemory memory)
{
    if (memory.Dc == nullptr)
        return;
    if (static_cast<long long>(memory.Width) * memory.Height > MostSparePixels) {
        Free(memory);
        return;
    }
    std::vector<TCopyMemory>& spare = Spare();
    if (static_cast<int>(spare.size()) == MostSpare) {
        Free(spare.front());
        spare.erase(spare.begin());
    }
    spare.push_back(memory);
}

}  // namespace

bool TAreaCopy::Make(HDC source, int width, int height)
{
    TCopyMemory& memory = Memory;
    if (!TakeSpare(width, height, memory)) {
        BITMAPINFO info = TopDownDib32(width, height);
        void* bits = nullptr;
        memory.Dc = CreateCompatibleDC(source);
        memory.Bitmap = memory.Dc ? CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
        if (memory.Bitmap == nullptr || bits == nullptr) {
            Free(memory);
            return false;
        }
        memory.Old = SelectObject(memory.Dc, memory.Bitmap);
        memory.Bits = static_cast<const DWORD*>(bits);
        memory.Width = width;
        memory.Height = height;
    }
    return true;
}

COLORREF TAreaCopy::At(int x, int y) const
{
    // The rows are as wide as the memory, which may be wider than the area copied.
    return DibColour(Memory.Bits[(y - Area.Top) * Memory.Width + (x - Area.Left)]);
}

void TAreaCopy::Drop()
{
    GiveBack(Memory);
    Memory = {};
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
TRect TAreaReader::SourceOf(const TRect& wanted) const
{
    TRect area = wanted.ClippedTo(Width, Height).Within(Visible);
    return {area.Left + Corner.x, area.Top + Corner.y, area.Right + Corner.x, area.Bottom + Corner.y};
}

void TAreaReader::WillRead(const TRect& wanted)
{
    if (Dc == nullptr)
        return;
    TRect source = SourceOf(wanted);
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
    TRect source = SourceOf(wanted);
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
