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
    TScaledPlacement placements[4];
    count = ScaledPlacements(size.Width, size.Height, placements);
    for (int i = 0; i < count; ++i) {
        // A picture shown sharp is read pixel by pixel; one that may be smoothed is read
        // where it is even, and elsewhere reads as unknown.
        bool smooth = !ShowsSharpPixels(source, placements[i], {Signature[0].X, Signature[0].Y});
        TScaledScreen screen(source, placements[i], smooth);
        if (IsExchangeScreen(screen)) {
            where.Scaled = true;
            where.Scaling = placements[i];
            where.Smooth = smooth;
            return true;
        }
    }
    return false;
}

// Stands between an exchange and the screen to count its presses ahead: reads pass on,
// presses are answered as taken and made nowhere, so the exchange runs its whole plan over
// the screen as it stands and nothing read before is made stale.
class TNoPress : public TScreen {
public:
    explicit TNoPress(TScreen& screen) : Screen(screen) {}
    void WillRead(const TRect& area) override { Screen.WillRead(area); }
    COLORREF PixelAt(int x, int y) override { return Screen.PixelAt(x, y); }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

private:
    TScreen& Screen;
};

// What the player is told of an exchange that ran.
void TellExchange(const TExchangeResult& result, THotkeyOutcome& outcome)
{
    outcome.Taken = result.Taken;
    if (result.End == TExchangeEnd::Done) {
        outcome.End = TActionEnd::Exchanged;
        return;
    }
    // A probe read as unknown before any press left the screen as it was.
    if (result.End == TExchangeEnd::Unknown && result.Taken == 0) {
        outcome.End = TActionEnd::Unreadable;
        return;
    }
    outcome.End = TActionEnd::Stopped;
    outcome.Stop = result.End;
    outcome.Failure = result.Failure;
    // A press that changed another group than its own can make the plan longer than counted.
    if (outcome.Planned <= outcome.Taken)
        outcome.Planned = outcome.Taken + 1;
}

// The exchange on a recognised screen: every probe it needs is known (only a smoothed
// picture reads as unknown anywhere, so the others are not read twice for it), then the
// count ahead tells how many presses a stop leaves undone (F10's plan is its presses; F11
// reads each group as it stands, from the area already fetched), then the presses
// themselves.
void ExchangeOn(TScreen& screen, bool smooth, THotkeyOutcome& outcome)
{
    TExchangeRun run(screen);
    if (outcome.Hotkey == 1) {
        TArmyScan scan = ScanArmies(screen);
        if (scan.LeftCount == 0 || scan.RightCount == 0) {
            outcome.End = TActionEnd::NothingToExchange;
            return;
        }
        if (!EveryProbeKnown(scan)) {
            outcome.End = TActionEnd::Unreadable;
            return;
        }
        TArmyPresses plan = PlanArmies(scan);
        outcome.Planned = plan.Count;
        if (outcome.Planned == 0) {
            outcome.End = TActionEnd::NothingToExchange;
            return;
        }
        ExchangeArmies(run, plan);
    } else {
        if (smooth && !EveryArtifactProbeKnown(screen)) {
            outcome.End = TActionEnd::Unreadable;
            return;
        }
        TNoPress still(screen);
        TExchangeRun ahead(still);
        ExchangeArtifacts(ahead);
        outcome.Planned = ahead.Result.Taken;
        if (outcome.Planned == 0) {
            outcome.End = ahead.Result.End == TExchangeEnd::Unknown ? TActionEnd::Unreadable
                                                                   : TActionEnd::NothingToExchange;
            return;
        }
        ExchangeArtifacts(run);
    }
    TellExchange(run.Result, outcome);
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
            TScaledScreen screen(source, where.Scaling, where.Smooth);
            ExchangeOn(screen, where.Smooth, outcome);
        } else {
            TPlacedScreen screen(source, where.Origin);
            ExchangeOn(screen, false, outcome);
        }
    }
    view.EndRead();
    return outcome;
}
