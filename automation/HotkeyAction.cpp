#include "automation/HotkeyAction.h"

#include "automation/ArmyPlanner.h"
#include "automation/ArmyScanner.h"
#include "automation/ArtifactExchange.h"
#include "automation/ScreenPlacement.h"

namespace {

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

// The exchange on a recognised screen: the count ahead tells how many presses a stop
// leaves undone (F10 plans from its scan alone; F11 reads each group as it stands, from
// the area already fetched), then the presses themselves.
void ExchangeOn(TScreen& screen, THotkeyOutcome& outcome)
{
    TArmyScan scan;
    if (outcome.Hotkey == 1) {
        scan = ScanArmies(screen);
        if (scan.LeftCount == 0 || scan.RightCount == 0) {
            outcome.End = TActionEnd::NothingToExchange;
            return;
        }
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
    struct Probe { int X, Y; COLORREF Expected; };
    static const Probe Signature[10] = {
        {400, 200, 0x001021}, {400, 250, 0x082039}, {400, 300, 0x082039},
        {400, 350, 0x213042}, {400, 400, 0x001021}, {420, 200, 0x081829},
        {420, 250, 0x18305a}, {420, 300, 0x001829}, {420, 350, 0x001018},
        {420, 400, 0x21385a},
    };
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

bool FindExchangeScreen(TGameWindow& view, TScreenOrigin& origin)
{
    // At 800 x 600 there is only the one corner, so such a game is read just as before.
    TClientSize size = view.ClientSize();
    TScreenOrigin origins[2];
    int count = ScreenOrigins(size.Width, size.Height, origins);
    for (int i = 0; i < count; ++i) {
        TPlacedScreen screen(view, origins[i]);
        if (IsExchangeScreen(screen)) {
            origin = origins[i];
            return true;
        }
    }
    return false;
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
    TScreenOrigin origin;
    if (FindExchangeScreen(view, origin)) {
        outcome.End = TActionEnd::NothingToExchange;
        TPlacedScreen screen(view, origin);
        if (hotkey == 1 || hotkey == 2)
            ExchangeOn(screen, outcome);
    }
    view.EndRead();
    return outcome;
}
