#include "automation/HotkeyAction.h"

#include "automation/ArmyPlanner.h"
#include "automation/ArmyScanner.h"
#include "automation/ArtifactExchange.h"
#include "automation/ScaledScreen.h"
#include "automation/ScreenPlacement.h"

namespace {

struct Probe { int X, Y; COLORREF Expected; };
const Probe Signature[10] = {
    {400, 200, 0x001021}, {400, 250, 0x082039}, {400, 300, 0x082039},
    {400, 350, 0x213042}, {400, 400, 0x001021}, {420, 200, 0x081829},
    {420, 250, 0x18305a}, {420, 300, 0x001829}, {420, 350, 0x001018},
    {420, 400, 0x21385a},
};

// The placements of one source of pixels, plain ones first, so that a game shown unscaled
// costs no read more than before scaled pictures were known.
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
        // through each filter whose arithmetic is known, as graphics cards sample at the
        // pixels' centres, and failing those where it is even; the first that shows the
        // signature is the one. Bilinear goes first: it gives up on another filter's picture
        // at once, where Catmull-Rom tries its widest windows, and at a factor of 2 its
        // pictures can pass for Catmull-Rom ones here and there.
        bool sharp = ShowsSharpPixels(source, placements[i], {Signature[0].X, Signature[0].Y});
        TPictureFilter filters[3] = {TPictureFilter::Sharp};
        int tries = 1;
        if (!sharp) {
            tries = 0;
            if (placements[i].X.Mapping == TPixelMapping::Centre) {
                filters[tries++] = TPictureFilter::Bilinear;
                filters[tries++] = TPictureFilter::CatmullRom;
            }
            filters[tries++] = TPictureFilter::Blurred;
        }
        for (int f = 0; f < tries; ++f) {
            TScaledScreen screen(source, placements[i], filters[f]);
            if (IsExchangeScreen(screen)) {
                where.Scaled = true;
                where.Scaling = placements[i];
                where.Filter = filters[f];
                return true;
            }
        }
    }
    return false;
}

// Stands between an exchange and the screen, passing every read on. Pressing, it passes
// the presses on and counts those taken, up to the first that is not; counting ahead, it
// presses nothing and answers every press as taken, so the exchange runs its whole plan
// over the screen as it stands and nothing read before is made stale.
class TPressCount : public TScreen {
public:
    TPressCount(TScreen& screen, bool pressing) : Screen(screen), Pressing(pressing) {}
    void WillRead(const TRect& area) override { Screen.WillRead(area); }
    COLORREF PixelAt(int x, int y) override { return Screen.PixelAt(x, y); }
    TPressResult PressAt(int x, int y) override
    {
        TPressResult result = Pressing ? Screen.PressAt(x, y) : TPressResult::Taken;
        if (result == TPressResult::Taken)
            ++Taken;
        else
            Failure = result;
        return result;
    }

    int Taken = 0;
    TPressResult Failure = TPressResult::Taken;

private:
    TScreen& Screen;
    bool Pressing;
};

void Exchange(TScreen& screen, int hotkey, const TArmyScan& scan)
{
    if (hotkey == 1)
        ExchangeArmies(screen, scan);
    else
        ExchangeArtifacts(screen);
}

// The exchange on a recognised screen: every probe it needs is known (only a smoothed
// picture reads as unknown anywhere, so the others are not read twice for it), then the
// count ahead tells how many presses a stop leaves undone (F10 plans from its scan alone;
// F11 reads each group as it stands, from the area already fetched), then the presses
// themselves.
void ExchangeOn(TScreen& screen, bool smooth, THotkeyOutcome& outcome)
{
    TArmyScan scan;
    if (outcome.Hotkey == 1) {
        scan = ScanArmies(screen);
        if (scan.LeftCount == 0 || scan.RightCount == 0) {
            outcome.End = TActionEnd::NothingToExchange;
            return;
        }
        if (!EveryProbeKnown(scan)) {
            outcome.End = TActionEnd::Unreadable;
            return;
        }
    } else if (smooth && !EveryArtifactProbeKnown(screen)) {
        outcome.End = TActionEnd::Unreadable;
        return;
    }
    TPressCount ahead(screen, false);
    Exchange(ahead, outcome.Hotkey, scan);
    outcome.Planned = ahead.Taken;
    if (outcome.Planned == 0) {
        outcome.End = TActionEnd::NothingToExchange;
        return;
    }
    TPressCount pressing(screen, true);
    Exchange(pressing, outcome.Hotkey, scan);
    outcome.Taken = pressing.Taken;
    outcome.Failure = pressing.Failure;
    if (pressing.Failure == TPressResult::Taken) {
        outcome.End = TActionEnd::Exchanged;
        return;
    }
    outcome.End = TActionEnd::Stopped;
    // A press that changed another group than its own can make the plan longer than counted.
    if (outcome.Planned <= outcome.Taken)
        outcome.Planned = outcome.Taken + 1;
}

}  // namespace

bool IsExchangeScreen(TScreen& view)
{
    static const TRect Strip = [] {
        TRect area;
        for (const Probe& p : Signature)
            area.Include(p.X, p.Y);
        return area;
    }();
    view.WillRead(Strip);
    // Every probe is read, even once the verdict is settled: the reads are part of the
    // action's fixed shape and cost the same on every screen.
    int mismatches = 0;
    for (const Probe& p : Signature)
        if (!SameColour(view.PixelAt(p.X, p.Y), p.Expected))
            ++mismatches;
    return mismatches <= 2;
}

bool FindExchangeScreen(TGameWindow& view, TScreenPlacement& where)
{
    where = {};
    if (FindIn(view, view.ClientSize(), where))
        return true;
    // The window's own surface may not hold the picture (drawn by OpenGL or Direct3D, or
    // by a window of a graphics wrapper on top); what the screen shows is the game's only
    // while the game is in front.
    if (!view.InFront())
        return false;
    TScreenCopy* copy = view.ScreenCopy();
    if (copy == nullptr || !FindIn(*copy, copy->Size(), where))
        return false;
    where.FromScreen = true;
    return true;
}

THotkeyOutcome RunHotkeyAction(TGameWindow& view, const char* title, int hotkey)
{
    THotkeyOutcome outcome;
    outcome.Hotkey = hotkey;
    // Without a title there is no game to look for: an empty one would find whatever
    // untitled window happens to exist and read and press that.
    if (title == nullptr || title[0] == '\0')
        return outcome;
    outcome.End = TActionEnd::NoWindow;
    if (!view.Attach(title))
        return outcome;
    view.BeginRead();
    outcome.End = TActionEnd::NoExchangeScreen;
    TScreenPlacement where;
    if (FindExchangeScreen(view, where) && (hotkey == 1 || hotkey == 2)) {
        outcome.End = TActionEnd::NothingToExchange;
        TScreen& source = where.FromScreen ? static_cast<TScreen&>(*view.ScreenCopy()) : view;
        if (where.Scaled) {
            TScaledScreen screen(source, where.Scaling, where.Filter);
            ExchangeOn(screen, where.Filter != TPictureFilter::Sharp, outcome);
        } else {
            TPlacedScreen screen(source, where.Origin);
            ExchangeOn(screen, false, outcome);
        }
    }
    view.EndRead();
    return outcome;
}
