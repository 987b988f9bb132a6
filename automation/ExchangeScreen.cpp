#include "automation/ExchangeScreen.h"

#include "picture/ScaledScreen.h"

namespace {

struct Probe { int X, Y; COLORREF Expected; };
const Probe Signature[10] = {
    {400, 200, 0x001021}, {400, 250, 0x082039}, {400, 300, 0x082039},
    {400, 350, 0x213042}, {400, 400, 0x001021}, {420, 200, 0x081829},
    {420, 250, 0x18305a}, {420, 300, 0x001829}, {420, 350, 0x001018},
    {420, 400, 0x21385a},
};

// Whether the signature shows, up to two probes amiss. Every probe is read, even once the
// verdict is settled: the reads are part of the action's fixed shape and cost the same on
// every screen. Read through a filter the probes cost time, not reads (the area is copied
// at once), and a screen that is not the exchange screen may be given up at the third probe
// amiss; there a probe may be amiss only by reading as unknown: read through the wrong
// filter, a few colours come out as others, and one such rejects the filter.
bool SignatureShows(TScreen& view, bool throughFilter)
{
    static const TRect Strip = [] {
        TRect area;
        for (const Probe& p : Signature)
            area.Include(p.X, p.Y);
        return area;
    }();
    view.WillRead(Strip);
    int mismatches = 0;
    for (const Probe& p : Signature) {
        COLORREF read = view.PixelAt(p.X, p.Y);
        if (SameColour(read, p.Expected))
            continue;
        ++mismatches;
        if (throughFilter && (!Unreadable(read) || mismatches > 2))
            return false;
    }
    return mismatches <= 2;
}

// The placements of one source of pixels, plain ones first, so that a game shown unscaled
// costs no read more than if scaled pictures were not looked for.
bool FindIn(TScreen& source, TClientSize size, TScreenPlacement& where)
{
    TScreenOrigin origins[2];
    int count = ScreenOrigins(size.Width, size.Height, origins);
    for (int i = 0; i < count; ++i) {
        TPlacedScreen screen(source, origins[i]);
        if (IsExchangeScreen(screen)) {
            where.Scaled = false;
            where.Origin = origins[i];
            return true;
        }
    }
    TScaledPlacement placements[MostScaledPlacements];
    count = ScaledPlacements(size.Width, size.Height, placements);
    for (int i = 0; i < count; ++i) {
        // A picture shown sharp is read pixel by pixel. One that may be smoothed is read
        // through both filters whose arithmetic is known, as graphics cards sample at the
        // pixels' centres: read through the other filter, a few colours come out wrong (as
        // measured on the wrapper's own pictures), so a filter is taken only when the
        // signature passes through it, none of its probes read as another colour, and not
        // through the other. Failing both, the picture is read where it is even.
        bool sharp = ShowsSharpPixels(source, placements[i], {Signature[0].X, Signature[0].Y});
        TPictureFilter found = sharp ? TPictureFilter::Sharp : TPictureFilter::UnknownSmoothing;
        if (!sharp && placements[i].X.Mapping == TPixelMapping::Centre) {
            TScaledScreen bilinear(source, placements[i], TPictureFilter::Bilinear);
            TScaledScreen catmullRom(source, placements[i], TPictureFilter::CatmullRom);
            bool throughBilinear = SignatureShowsThrough(bilinear), throughCatmullRom = SignatureShowsThrough(catmullRom);
            if (throughBilinear != throughCatmullRom)
                found = throughBilinear ? TPictureFilter::Bilinear : TPictureFilter::CatmullRom;
        }
        if (!IsSolvedFilter(found)) {
            TScaledScreen screen(source, placements[i], found);
            if (!IsExchangeScreen(screen))
                continue;
        }
        where.Scaled = true;
        where.Scaling = placements[i];
        where.Filter = found;
        return true;
    }
    return false;
}

// The placements in the whole of `size`, then in the part the screen shows, where less; that
// part may begin right of or below the client area's corner (a window reaching above or
// left of its monitor), and its placements are moved by as much.
bool FindInShown(TScreen& source, TClientSize size, const TRect& shown, TScreenPlacement& where)
{
    if (FindIn(source, size, where))
        return true;
    if (shown.Left == 0 && shown.Top == 0 && shown.Right == size.Width && shown.Bottom == size.Height)
        return false;
    TPlacedScreen part(source, {shown.Left, shown.Top});
    if (!FindIn(part, {shown.Right - shown.Left, shown.Bottom - shown.Top}, where))
        return false;
    if (where.Scaled) {
        where.Scaling.X.Start += shown.Left;
        where.Scaling.Y.Start += shown.Top;
    } else {
        where.Origin.X += shown.Left;
        where.Origin.Y += shown.Top;
    }
    return true;
}

}  // namespace

bool IsExchangeScreen(TScreen& view)
{
    return SignatureShows(view, false);
}

bool SignatureShowsThrough(TScreen& filtered)
{
    return SignatureShows(filtered, true);
}

bool FindExchangeScreen(TGameWindow& view, TScreenPlacement& where)
{
    where = {};
    if (FindInShown(view, view.ClientSize(), view.ShownPart(), where))
        return true;
    // The window's own surface may not hold the picture (drawn by OpenGL or Direct3D, or
    // by a window of a graphics wrapper on top); what the screen shows is the game's only
    // while the game is in front. Where the screen shows just what the window's surface
    // holds (a game or wrapper drawing with GDI), its reads through a filter are the ones
    // just made, kept with the pixels they were solved from: the search there costs its
    // copies, not the solving again.
    if (!view.InFront())
        return false;
    TScreenCopy* copy = view.ScreenCopy();
    if (copy == nullptr)
        return false;
    if (!FindInShown(*copy, copy->Size(), copy->ShownPart(), where))
        return false;
    where.FromScreen = true;
    return true;
}

TGameLook LookAtGame(TGameWindow& view, const char* title, bool onlyInFront)
{
    TGameLook look;
    // Without a title there is no game to look for: an empty one would find whatever
    // untitled window happens to exist.
    if (title == nullptr || title[0] == '\0' || !view.Attach(title))
        return look;
    look.Window = true;
    look.InFront = view.GameInFront();
    view.BeginRead();
    if (look.InFront || !onlyInFront)
        look.ExchangeScreen = FindExchangeScreen(view, look.Where);
    return look;
}
