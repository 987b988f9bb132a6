#include "picture/KeptReads.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "picture/FilteredRead.h"

namespace {

// One read kept: what was read, how, the client pixels it was solved from (the smallest
// rectangle that holds every one it asked for, row by row) and the colour it read as.
struct TKeptRead {
    TPictureFilter Filter;
    TScaledPlacement Placement;
    int X, Y;
    TRect Area;
    std::vector<COLORREF> Shown;
    COLORREF Colour;
};

// The client pixels a read asks for, and the smallest rectangle that holds them.
class TRecordedScreen : public TScreen {
public:
    explicit TRecordedScreen(TScreen& window) : Window(window) {}
    COLORREF PixelAt(int x, int y) override
    {
        COLORREF shown = Window.PixelAt(x, y);
        Area.Include(x, y);
        Reads.push_back({x, y, shown});
        return shown;
    }
    TPressResult PressAt(int x, int y) override { return Window.PressAt(x, y); }

    // What the window showed in Area, row by row. A read asks for every client pixel of
    // its windows of game pixels, the wider ones holding the narrower: the area's pixels
    // are all among those read, and a pixel that would not be is read now.
    std::vector<COLORREF> Shown()
    {
        std::vector<COLORREF> shown;
        if (Area.Right <= Area.Left || Area.Bottom <= Area.Top)
            return shown;
        int width = Area.Right - Area.Left;
        shown.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(Area.Bottom - Area.Top), Unread);
        for (const TRead& r : Reads)
            shown[static_cast<std::size_t>(r.Y - Area.Top) * width + static_cast<std::size_t>(r.X - Area.Left)] = r.Shown;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == Unread)
                shown[i] = Window.PixelAt(Area.Left + static_cast<int>(i % width), Area.Top + static_cast<int>(i / width));
        return shown;
    }
    TRect Area;

private:
    // No pixel shows this: the top byte of a colour read is 0, or all ones (CLR_INVALID).
    static constexpr COLORREF Unread = 0xFE000000;
    struct TRead {
        int X, Y;
        COLORREF Shown;
    };
    TScreen& Window;
    std::vector<TRead> Reads;
};

bool SameAxis(const TScaledAxis& a, const TScaledAxis& b)
{
    return a.Start == b.Start && a.Size == b.Size && a.Game == b.Game && a.Mapping == b.Mapping;
}

// Whether the window still shows every client pixel as the kept read saw it: the read,
// made again, would ask for the same pixels and come out the same.
bool StillShows(TScreen& window, const TKeptRead& kept)
{
    std::size_t i = 0;
    for (int y = kept.Area.Top; y < kept.Area.Bottom; ++y)
        for (int x = kept.Area.Left; x < kept.Area.Right; ++x)
            if (window.PixelAt(x, y) != kept.Shown[i++])
                return false;
    return true;
}

// An action reads 122 probes at most, the hook's look the ten of the signature through each
// filter. A few hundred kept reads hold them all, at a few kilobytes each.
constexpr std::size_t MostKept = 256;

// The kept reads, the oldest first.
std::vector<TKeptRead>& Kept()
{
    // Each thread keeps its own colours, as the keys' thread and the actions' thread each
    // look at the game apart.
    thread_local std::vector<TKeptRead> kept;
    return kept;
}

}  // namespace

COLORREF KeptReadThroughFilter(TScreen& window, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy)
{
    std::vector<TKeptRead>& kept = Kept();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        TKeptRead& k = kept[i];
        if (k.Filter != filter || k.X != gx || k.Y != gy || !SameAxis(k.Placement.X, placement.X) ||
            !SameAxis(k.Placement.Y, placement.Y))
            continue;
        if (!StillShows(window, k)) {
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
        // The newest last, so that the reads of a screen looked at again and again stay.
        TKeptRead found = std::move(k);
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
        kept.push_back(std::move(found));
        return kept.back().Colour;
    }
    TRecordedScreen recorded(window);
    COLORREF colour = ReadThroughFilter(recorded, placement, filter, gx, gy);
    if (kept.size() == MostKept)
        kept.erase(kept.begin());
    kept.push_back({filter, placement, gx, gy, recorded.Area, recorded.Shown(), colour});
    return colour;
}

void ForgetKeptReads()
{
    Kept().clear();
}
