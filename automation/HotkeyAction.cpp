#include "automation/HotkeyAction.h"

#include "automation/ArmyPlanner.h"
#include "automation/ArmyScanner.h"
#include "automation/ArtifactExchange.h"
#include "automation/ExchangeScreen.h"
#include "automation/Hotkeys.h"

namespace {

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
    if (result.End == TExchangeEnd::Ignored) {
        outcome.End = TActionEnd::Ignored;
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
void ExchangeOn(TScreen& screen, TActionKind kind, bool smooth, THotkeyOutcome& outcome)
{
    TExchangeRun run(screen);
    if (kind == TActionKind::SwapArmies) {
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
    } else if (kind == TActionKind::SwapArtifacts) {
        if (smooth && !EveryArtifactProbeKnown(screen)) {
            outcome.End = TActionEnd::Unreadable;
            return;
        }
        TNoPress still(screen);
        TExchangeRun ahead(still, false);
        ExchangeArtifacts(ahead);
        outcome.Planned = ahead.Result.Taken;
        if (outcome.Planned == 0) {
            outcome.End = ahead.Result.End == TExchangeEnd::Unknown ? TActionEnd::Unreadable
                                                                   : TActionEnd::NothingToExchange;
            return;
        }
        ExchangeArtifacts(run);
    } else {
        outcome.End = TActionEnd::NothingToExchange;
        return;
    }
    TellExchange(run.Result, outcome);
}

}  // namespace

THotkeyOutcome RunHotkeyAction(TGameWindow& view, const char* title, int hotkey)
{
    THotkeyOutcome outcome;
    outcome.Hotkey = hotkey;
    if (title == nullptr || title[0] == '\0')
        return outcome;
    TGameLook look = LookAtGame(view, title, false);
    outcome.End = TActionEnd::NoWindow;
    if (!look.Window)
        return outcome;
    outcome.End = TActionEnd::NoExchangeScreen;
    const THotkey* action = HotkeyById(hotkey);
    if (look.ExchangeScreen && action != nullptr) {
        bool smooth = look.Where.Filter != TPictureFilter::Sharp;
        OnFoundScreen(view, look.Where, [&](TScreen& screen) { ExchangeOn(screen, action->Kind, smooth, outcome); });
    }
    view.EndRead();
    return outcome;
}
