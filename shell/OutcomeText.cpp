// The tray icon's words for how a hotkey action ended.
#include "shell/OutcomeText.h"

#include "automation/Hotkeys.h"

namespace {

std::string Clicks(int count)
{
    return std::to_string(count) + (count == 1 ? " click" : " clicks");
}

// Why the action stopped after the taken presses, as the end of a sentence.
const char* Reason(const THotkeyOutcome& outcome)
{
    if (outcome.Stop == TExchangeEnd::Unknown)
        return "part of the picture could not be read";
    switch (outcome.Failure) {
    case TPressResult::NoAnswer:
        return "the game did not answer";
    case TPressResult::Refused:
        return "Windows refused a click";
    case TPressResult::WindowGone:
        return "the game window closed";
    case TPressResult::Taken:
        break;
    }
    return "";
}

// Windows refuses every press to a game run as administrator, so a refusal comes at the
// first press, before anything has changed.
bool RefusedOutright(const THotkeyOutcome& outcome)
{
    return outcome.End == TActionEnd::Stopped && outcome.Failure == TPressResult::Refused && outcome.Taken == 0;
}

}  // namespace

std::string OutcomeText(const THotkeyOutcome& outcome)
{
    const THotkey* hotkey = HotkeyById(outcome.Hotkey);
    if (hotkey == nullptr)
        return "";
    std::string key = std::string(hotkey->Name) + ": ";
    switch (outcome.End) {
    case TActionEnd::NoTitle:
        return key + "no game chosen in Varnhold's list";
    case TActionEnd::NoWindow:
        return key + "game window not found";
    case TActionEnd::NoExchangeScreen:
        return key + "exchange screen not found";
    case TActionEnd::NothingToExchange:
        return key + "nothing to exchange";
    case TActionEnd::Unreadable:
        return key + "the picture is too smooth to read, set the scaling to sharp";
    case TActionEnd::Exchanged:
        return key + (hotkey->Exchanges == TExchangeKind::Armies ? "armies" : "artifacts") + " exchanged (" +
               Clicks(outcome.Taken) + ")";
    case TActionEnd::Stopped:
        if (RefusedOutright(outcome))
            return key + "Windows refused the clicks, the game runs as administrator";
        return key + "stopped after " + std::to_string(outcome.Taken) + " of " + Clicks(outcome.Planned) + ", " +
               Reason(outcome);
    case TActionEnd::Ignored:
        return key + "the game ignored the clicks";
    }
    return key;
}

std::string TrayTip(const THotkeyOutcome& last)
{
    return "Varnhold\n" + OutcomeText(last);
}

TTrayNotice NoticeFor(const THotkeyOutcome& outcome, bool& administratorTold)
{
    TTrayNotice notice;
    if (RefusedOutright(outcome)) {
        if (administratorTold)
            return notice;
        administratorTold = true;
        notice.Show = true;
        notice.Title = "The game runs as administrator";
        notice.Text = "Windows does not let Varnhold click in it. Exit Varnhold and start it as administrator too.";
        return notice;
    }
    // A wrapper passes no click on until the player has clicked into its window; nothing
    // changed, so the key works once that is done.
    if (outcome.End == TActionEnd::Ignored) {
        notice.Show = true;
        notice.Title = "The game ignored the clicks";
        notice.Text = "Click once into the game's window, then press the key again.";
        return notice;
    }
    if (outcome.End == TActionEnd::Stopped && outcome.Taken > 0) {
        notice.Show = true;
        notice.Title = "Exchange stopped part-way";
        notice.Text = OutcomeText(outcome) + ". Check the screen: it may be half exchanged.";
    }
    return notice;
}
