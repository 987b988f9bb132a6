#include "automation/HotkeyAction.h"

#include "automation/ArmyGather.h"
#include "automation/ArmyPlanner.h"
#include "automation/ArmyScanner.h"
#include "automation/ArtifactExchange.h"
#include "automation/ArtifactGather.h"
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
    void WillReadRows(const TRect& area, const std::vector<int>& rows) override { Screen.WillReadRows(area, rows); }
    COLORREF PixelAt(int x, int y) override { return Screen.PixelAt(x, y); }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

private:
    TScreen& Screen;
};

// What the player is told of an exchange that ran, once its last press is made.
void TellExchange(TExchangeRun& run, THotkeyOutcome& outcome)
{
    run.Close();
    const TExchangeResult& result = run.Result;
    outcome.Taken = result.Taken;
    if (result.End == TExchangeEnd::Done) {
        outcome.End = TActionEnd::Exchanged;
        return;
    }
    if (result.End == TExchangeEnd::NoChangeSeen) {
        outcome.End = TActionEnd::NoChangeSeen;
        outcome.Proof = run.LastProof();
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
    // A press that changed another group than its own can make the plan longer than
    // counted. A press not taken or a group read as unknown left one press at least undone;
    // a result that did not show may follow the last press.
    if (result.End == TExchangeEnd::Unconfirmed) {
        if (outcome.Planned < outcome.Taken)
            outcome.Planned = outcome.Taken;
    } else if (outcome.Planned <= outcome.Taken) {
        outcome.Planned = outcome.Taken + 1;
    }
}

// The armies' part of an action, planned from one scan before any press: nothing when a
// hero shows no stack. False, with the end told, when a probe read as unknown.
bool PlanArmyPart(TScreen& screen, TArmyPresses& plan, THotkeyOutcome& outcome)
{
    TArmyScan scan = ScanArmies(screen);
    if (scan.LeftCount == 0 || scan.RightCount == 0)
        return true;
    if (!EveryProbeKnown(scan)) {
        outcome.End = TActionEnd::Unreadable;
        return false;
    }
    plan = PlanArmies(scan);
    return true;
}

// The artifacts' part of an action, counted ahead: the presses a pass over the screen as it
// stands would make. False, with the end told, when a probe read as unknown where nothing
// would be pressed before it (on a picture that may be smoothed, anywhere).
bool CountArtifactPart(TScreen& screen, bool smooth, int& presses, THotkeyOutcome& outcome)
{
    if (smooth && !EveryArtifactProbeKnown(screen)) {
        outcome.End = TActionEnd::Unreadable;
        return false;
    }
    TNoPress still(screen);
    TExchangeRun ahead(still, false);
    ExchangeArtifacts(ahead);
    presses = ahead.Result.Taken;
    if (presses == 0 && ahead.Result.End == TExchangeEnd::Unknown) {
        outcome.End = TActionEnd::Unreadable;
        return false;
    }
    return true;
}

// The exchange on a recognised screen: every probe it needs is known (only a smoothed
// picture reads as unknown anywhere, so the others are not read twice for it), then the
// count ahead tells how many presses a stop leaves undone (F10's plan is its presses; F11
// reads each group as it stands, from the area already fetched), then the presses
// themselves. Both swaps plan the armies and count the artifacts before the first press,
// press the armies, and go on to the artifacts when every army press was taken.
void ExchangeOn(TScreen& screen, TActionKind kind, bool smooth, THotkeyOutcome& outcome)
{
    bool armies = kind == TActionKind::SwapArmies || kind == TActionKind::SwapBoth;
    bool artifacts = kind == TActionKind::SwapArtifacts || kind == TActionKind::SwapBoth;
    TArmyPresses armyPlan;
    if (armies && !PlanArmyPart(screen, armyPlan, outcome))
        return;
    int artifactPresses = 0;
    if (artifacts && !CountArtifactPart(screen, smooth, artifactPresses, outcome))
        return;
    outcome.Planned = armyPlan.Count + artifactPresses;
    if (kind == TActionKind::SwapBoth)
        outcome.ArmyPresses = armyPlan.Count;
    if (outcome.Planned == 0) {
        outcome.End = TActionEnd::NothingToExchange;
        return;
    }
    TExchangeRun run(screen);
    if (armyPlan.Count > 0)
        ExchangeArmies(run, armyPlan);
    if (artifacts && run.Result.End == TExchangeEnd::Done)
        ExchangeArtifacts(run);
    TellExchange(run, outcome);
}

// Gathering the army on the taking hero, planned from one scan: the plan is its presses, and
// what it moves, merges and leaves is told whether or not anything is pressed.
void GatherCreaturesOn(TScreen& screen, int taker, THotkeyOutcome& outcome)
{
    TArmyScan scan = ScanArmies(screen);
    if (SideOf(scan, OtherSide(taker)).Count == 0) {
        outcome.End = TActionEnd::NothingToExchange;
        return;
    }
    if (!EveryProbeKnown(scan)) {
        outcome.End = TActionEnd::Unreadable;
        return;
    }
    TArmyGather plan = PlanGather(scan, taker);
    outcome.Moved = plan.Moved;
    outcome.Merged = plan.Merged;
    outcome.LeftBehind = plan.LeftBehind;
    outcome.NoRoom = plan.NoRoom;
    outcome.Planned = plan.Presses.Count;
    if (outcome.Planned == 0) {
        outcome.End = TActionEnd::NothingToExchange;
        return;
    }
    TExchangeRun run(screen);
    ExchangeArmies(run, plan.Presses);
    TellExchange(run, outcome);
}

// Gathering the artifacts on the taking hero, counted ahead as the artifact exchange is; the
// counts told are those of the pass that pressed, once it got through.
void GatherArtifactsOn(TScreen& screen, int taker, bool smooth, THotkeyOutcome& outcome)
{
    if (smooth && !EveryArtifactProbeKnown(screen)) {
        outcome.End = TActionEnd::Unreadable;
        return;
    }
    TNoPress still(screen);
    TExchangeRun ahead(still, false);
    TArtifactGather counted = GatherArtifacts(ahead, taker);
    outcome.Moved = counted.Moved;
    outcome.NoRoom = counted.Stayed;
    outcome.Planned = ahead.Result.Taken;
    if (outcome.Planned == 0) {
        outcome.End = ahead.Result.End == TExchangeEnd::Unknown ? TActionEnd::Unreadable
                                                               : TActionEnd::NothingToExchange;
        return;
    }
    TExchangeRun run(screen);
    TArtifactGather done = GatherArtifacts(run, taker);
    if (run.Result.End == TExchangeEnd::Done) {
        outcome.Moved = done.Moved;
        outcome.NoRoom = done.Stayed;
    }
    TellExchange(run, outcome);
}

// What the hotkey's row does, on the screen found.
void ActOn(TScreen& screen, const THotkey& action, bool smooth, THotkeyOutcome& outcome)
{
    switch (action.Kind) {
    case TActionKind::GatherCreatures:
        GatherCreaturesOn(screen, action.Taker, outcome);
        return;
    case TActionKind::GatherArtifacts:
        GatherArtifactsOn(screen, action.Taker, smooth, outcome);
        return;
    case TActionKind::SwapArmies:
    case TActionKind::SwapArtifacts:
    case TActionKind::SwapBoth:
        ExchangeOn(screen, action.Kind, smooth, outcome);
        return;
    }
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
        OnFoundScreen(view, look.Where, [&](TScreen& screen) { ActOn(screen, *action, smooth, outcome); });
    }
    view.EndRead();
    return outcome;
}

TLateLook LookAtProof(TGameWindow& view, const char* title, const TProof& proof)
{
    if (title == nullptr || title[0] == '\0')
        return TLateLook::ScreenGone;
    TGameLook look = LookAtGame(view, title, false);
    TLateLook seen = TLateLook::ScreenGone;
    if (look.Window && look.ExchangeScreen) {
        OnFoundScreen(view, look.Where, [&](TScreen& screen) {
            screen.WillRead(proof.Area());
            switch (ProofShows(screen, proof)) {
            case TProofShows::Made:
                seen = TLateLook::Made;
                break;
            case TProofShows::Before:
                seen = TLateLook::Before;
                break;
            case TProofShows::Neither:
                seen = TLateLook::Neither;
                break;
            }
        });
    }
    if (look.Window)
        view.EndRead();
    return seen;
}

THotkeyOutcome ShownLateOutcome(const THotkeyOutcome& noChange)
{
    if (noChange.End != TActionEnd::NoChangeSeen)
        return noChange;
    THotkeyOutcome outcome = noChange;
    outcome.Proof = TProof();
    if (outcome.Planned <= outcome.Taken) {
        outcome.Planned = outcome.Taken;
        outcome.End = TActionEnd::Exchanged;
        return outcome;
    }
    outcome.End = TActionEnd::Stopped;
    outcome.Stop = TExchangeEnd::ShownLate;
    return outcome;
}
