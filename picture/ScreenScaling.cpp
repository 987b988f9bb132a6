#include "picture/ScreenScaling.h"

#include <cmath>
#include <initializer_list>

namespace {

// Division rounding toward minus infinity and toward plus infinity, for any signs.
long long FloorDiv(long long a, long long b)
{
    long long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

long long CeilDiv(long long a, long long b)
{
    return -FloorDiv(-a, b);
}

// Client pixel d's sampling point in game pixels, as a fraction over 2 * Size: the pixel's
// centre for the centre mapping, its left (top) edge for the edge mapping.
long long SampleNumerator(const TScaledAxis& a, int d)
{
    return (2LL * (d - a.Start) + (a.Mapping == TPixelMapping::Centre ? 1 : 0)) * a.Game;
}

// The first client pixel whose sampling point lies at or beyond game coordinate n / 2.
int FirstAtOrBeyond(const TScaledAxis& a, long long halfUnits)
{
    long long shift = a.Mapping == TPixelMapping::Centre ? a.Game : 0;
    return a.Start + static_cast<int>(CeilDiv(halfUnits * a.Size - shift, 2LL * a.Game));
}

}  // namespace

int GamePixelAt(const TScaledAxis& axis, int d)
{
    return static_cast<int>(FloorDiv(SampleNumerator(axis, d), 2LL * axis.Size));
}

TPixelSpan ClientPixelsOf(const TScaledAxis& axis, int g)
{
    return {FirstAtOrBeyond(axis, 2LL * g), FirstAtOrBeyond(axis, 2LL * (g + 1)) - 1};
}

int ClientPixelFor(const TScaledAxis& axis, int g)
{
    TPixelSpan span = ClientPixelsOf(axis, g);
    return span.First + (span.Last - span.First) / 2;
}

TPixelSpan SmoothedPixelsOf(const TScaledAxis& axis, int g)
{
    // Sampling points from the centre of g - 2 (g - 1.5) up to the centre of g + 2 (g + 2.5).
    return {FirstAtOrBeyond(axis, 2LL * g - 3), FirstAtOrBeyond(axis, 2LL * g + 5) - 1};
}

namespace {

bool FactorInRange(int size, int game)
{
    return size >= game && size <= 3 * game;
}

bool SamePlacement(const TScaledPlacement& a, const TScaledPlacement& b)
{
    auto same = [](const TScaledAxis& p, const TScaledAxis& q) {
        return p.Start == q.Start && p.Size == q.Size && p.Mapping == q.Mapping;
    };
    return same(a.X, b.X) && same(a.Y, b.Y);
}

}  // namespace

TScaledPlacement FittedPlacement(int width, int height, TPixelMapping mapping)
{
    // The picture fills the height with bars left and right on a wider area, the width with
    // bars above and below on a taller one.
    int w = width, h = height;
    if (static_cast<long long>(width) * 600 >= static_cast<long long>(height) * 800)
        w = static_cast<int>(static_cast<long long>(height) * 800 / 600);
    else
        h = static_cast<int>(static_cast<long long>(width) * 600 / 800);
    return {{(width - w) / 2, w, 800, mapping}, {(height - h) / 2, h, 600, mapping}};
}

TScaledPlacement StretchedPlacement(int width, int height, TPixelMapping mapping)
{
    return {{0, width, 800, mapping}, {0, height, 600, mapping}};
}

TScaledPlacement WrapperFittedPlacement(int width, int height, TPixelMapping mapping, bool flipped)
{
    // As the wrapper computes it, in doubles rounded half away from zero.
    int w = width;
    int h = static_cast<int>(std::round(600.0 / 800.0 * w));
    if (static_cast<double>(height) / width < 600.0 / 800.0) {
        w = static_cast<int>(std::round(static_cast<double>(w) / h * height));
        h = height;
    }
    w = w < width ? w : width;
    h = h < height ? h : height;
    int x = width / 2 - w / 2, y = height / 2 - h / 2;
    if (flipped)
        y = height - y - h;
    return {{x, w, 800, mapping}, {y, h, 600, mapping}};
}

int ScaledPlacements(int width, int height, TScaledPlacement placements[MostScaledPlacements])
{
    int count = 0;
    using TPlace = TScaledPlacement (*)(int, int, TPixelMapping);
    const TPlace places[] = {
        FittedPlacement, StretchedPlacement,
        [](int w, int h, TPixelMapping m) { return WrapperFittedPlacement(w, h, m, false); },
        [](int w, int h, TPixelMapping m) { return WrapperFittedPlacement(w, h, m, true); },
    };
    for (TPlace place : places) {
        for (TPixelMapping mapping : {TPixelMapping::Centre, TPixelMapping::Edge}) {
            TScaledPlacement p = place(width, height, mapping);
            if (!FactorInRange(p.X.Size, 800) || !FactorInRange(p.Y.Size, 600) ||
                (p.X.Size == 800 && p.Y.Size == 600))
                continue;
            // At a whole factor both mappings pick the same pixels.
            if (mapping == TPixelMapping::Edge && p.X.Size % 800 == 0 && p.Y.Size % 600 == 0)
                continue;
            bool repeated = false;
            for (int i = 0; i < count; ++i)
                repeated = repeated || SamePlacement(placements[i], p);
            if (!repeated)
                placements[count++] = p;
        }
    }
    return count;
}
