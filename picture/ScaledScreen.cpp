#include "picture/ScaledScreen.h"

#include <vector>

#include "picture/FilteredRead.h"
#include "picture/KeptReads.h"

TRect ClientArea(const TScaledPlacement& placement, const TRect& area, TPictureFilter filter)
{
    TRect client;
    // A read through a filter takes in the client pixels of the game pixels up to FilterReach
    // around the probe; the even area a picture smoothed otherwise is read over, those of the
    // game pixels two around it (SmoothedPixelsOf).
    int reach = IsSolvedFilter(filter) ? FilterReach : 2;
    client.Left = ClientPixelsOf(placement.X, area.Left - reach).First;
    client.Top = ClientPixelsOf(placement.Y, area.Top - reach).First;
    client.Right = ClientPixelsOf(placement.X, area.Right - 1 + reach).Last + 1;
    client.Bottom = ClientPixelsOf(placement.Y, area.Bottom - 1 + reach).Last + 1;
    return client;
}

COLORREF TScaledScreen::PixelAt(int x, int y)
{
    if (IsSolvedFilter(Filter))
        return KeptReadThroughFilter(Window, Placement, Filter, x, y);
    COLORREF colour = Window.PixelAt(ClientPixelFor(Placement.X, x), ClientPixelFor(Placement.Y, y));
    if (Filter == TPictureFilter::Sharp)
        return colour;
    // A bilinear filter gives each of these pixels a blend of game pixels x - 2 .. x + 2 and
    // y - 2 .. y + 2 only. Where those are all one colour, any renderer shows its texel to
    // the byte (a filter's weights add up to one), so the area counts as even only where its
    // pixels are equal to the byte, on a colour whose every channel is a widened level. No
    // byte more is allowed: the widenings of one level lie up to 7 bytes apart, as far as
    // the game's levels (green's 4), so a step of one level, blended, shows some level's
    // byte in some widening; what betrays the blend is that its pixels are not all equal.
    if (!ShowsWidenedLevels(colour))
        return CLR_UNKNOWN;
    TPixelSpan columns = SmoothedPixelsOf(Placement.X, x);
    TPixelSpan rows = SmoothedPixelsOf(Placement.Y, y);
    for (int cy = rows.First; cy <= rows.Last; ++cy)
        for (int cx = columns.First; cx <= columns.Last; ++cx)
            if (Window.PixelAt(cx, cy) != colour)
                return CLR_UNKNOWN;
    return colour;
}

namespace {

// How a line of client pixels across the whole picture fits the sharp pixels of a
// nearest-neighbour scaler with the axis's mapping: whether every pixel has exactly the
// colour of the pixel standing for its game pixel, and whether a game pixel drawn two or
// more pixels wide meets a neighbour of another colour there (where smoothing would blend).
struct TLineFit {
    bool Consistent = true;
    bool Evidence = false;
};

TLineFit FitLine(const std::vector<COLORREF>& line, const TScaledAxis& axis)
{
    TLineFit fit;
    COLORREF previous = CLR_INVALID;
    bool previousWide = false;
    for (int g = 0; g < axis.Game; ++g) {
        TPixelSpan span = ClientPixelsOf(axis, g);
        COLORREF shown = line[ClientPixelFor(axis, g) - axis.Start];
        for (int d = span.First; d <= span.Last; ++d)
            if (line[d - axis.Start] != shown)
                fit.Consistent = false;
        bool wide = span.Last > span.First;
        if (g > 0 && shown != previous && (wide || previousWide))
            fit.Evidence = true;
        previous = shown;
        previousWide = wide;
    }
    return fit;
}

TScaledAxis OtherMapping(TScaledAxis axis)
{
    axis.Mapping = axis.Mapping == TPixelMapping::Centre ? TPixelMapping::Edge : TPixelMapping::Centre;
    return axis;
}

}  // namespace

bool ShowsSharpPixels(TScreen& window, const TScaledPlacement& placement, TGamePoint through)
{
    const TScaledAxis& x = placement.X;
    const TScaledAxis& y = placement.Y;
    int row = ClientPixelFor(y, through.Y);
    int column = ClientPixelFor(x, through.X);
    std::vector<COLORREF> across(x.Size), down(y.Size);
    window.WillRead({x.Start, row, x.Start + x.Size, row + 1});
    for (int d = 0; d < x.Size; ++d)
        across[d] = window.PixelAt(x.Start + d, row);
    // A row that does not fit settles it: the column's copy is spared (a smoothed picture,
    // another screen's art).
    TLineFit fitX = FitLine(across, x);
    if (!fitX.Consistent)
        return false;
    window.WillRead({column, y.Start, column + 1, y.Start + y.Size});
    for (int d = 0; d < y.Size; ++d)
        down[d] = window.PixelAt(column, y.Start + d);
    TLineFit fitY = FitLine(down, y);
    if (!fitY.Consistent || !(fitX.Evidence || fitY.Evidence))
        return false;
    // A scaler maps both directions alike: one direction that the other mapping does not fit
    // tells which mapping drew the picture. At whole factors both mappings are the same.
    if (x.Size % x.Game == 0 && y.Size % y.Game == 0)
        return true;
    return !FitLine(across, OtherMapping(x)).Consistent || !FitLine(down, OtherMapping(y)).Consistent;
}
