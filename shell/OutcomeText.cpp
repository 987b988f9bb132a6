// The tray icon's words for how a hotkey action ended, in the player's language.
#include "shell/OutcomeText.h"

#include "automation/Hotkeys.h"
#include "shell/KeyBindings.h"
#include "shell/Texts.h"
#include "shell/Titles.h"

namespace {

// A count with its word: "22 clicks".
std::string Clicks(int count)
{
    return std::to_string(count) + " " + Text(PluralForm(CurrentLanguage(), count, TText::ClicksOne));
}

// Why the action stopped after the taken presses, as the end of a sentence.
const char* Reason(const THotkeyOutcome& outcome)
{
    if (outcome.Stop == TExchangeEnd::Unknown)
        return Text(TText::ReasonUnknown);
    switch (outcome.Failure) {
    case TPressResult::NoAnswer:
        return Text(TText::ReasonNoAnswer);
    case TPressResult::Refused:
        return Text(TText::ReasonRefused);
    case TPressResult::WindowGone:
        return Text(TText::ReasonWindowGone);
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
    // The key the player has for the action now, as the player pressed it.
    std::string key = BoundKeyName(outcome.Hotkey) + ": ";
    switch (outcome.End) {
    case TActionEnd::NoTitle:
        return key + Text(TText::EndNoTitle);
    case TActionEnd::NoWindow:
        return key + Text(TText::EndNoWindow);
    case TActionEnd::NoExchangeScreen:
        return key + Text(TText::EndNoExchangeScreen);
    case TActionEnd::NothingToExchange:
        return key + Text(TText::EndNothingToExchange);
    case TActionEnd::Unreadable:
        return key + Text(TText::EndUnreadable);
    case TActionEnd::Exchanged:
        return key + FormatText(hotkey->Kind == TActionKind::SwapArmies ? TText::EndArmiesExchanged
                                                                           : TText::EndArtifactsExchanged,
                         {Clicks(outcome.Taken)});
    case TActionEnd::Stopped:
        if (RefusedOutright(outcome))
            return key + Text(TText::EndRefusedOutright);
        return key + FormatText(TText::EndStopped,
                         {std::to_string(outcome.Taken), std::to_string(outcome.Planned),
                             Text(PluralForm(CurrentLanguage(), outcome.Planned, TText::ClicksOne)),
                             Reason(outcome)});
    case TActionEnd::Ignored:
        return key + Text(TText::EndIgnored);
    }
    return key;
}

std::string TrayTip(const THotkeyOutcome& last)
{
    return TrayTip(OutcomeText(last));
}

std::string TrayTip(const std::string& lastLine)
{
    return "Varnhold\n" + lastLine;
}

TTrayNotice NoticeFor(const THotkeyOutcome& outcome, bool& administratorTold)
{
    TTrayNotice notice;
    if (RefusedOutright(outcome)) {
        if (administratorTold)
            return notice;
        administratorTold = true;
        notice.Show = true;
        notice.Title = Text(TText::NoticeAdministratorTitle);
        notice.Text = Text(TText::NoticeAdministratorText);
        return notice;
    }
    // A wrapper passes no click on until the player has clicked into its window; nothing
    // changed, so the key works once that is done.
    if (outcome.End == TActionEnd::Ignored) {
        notice.Show = true;
        notice.Title = Text(TText::NoticeIgnoredTitle);
        notice.Text = Text(TText::NoticeIgnoredText);
        return notice;
    }
    if (outcome.End == TActionEnd::Stopped && outcome.Taken > 0) {
        notice.Show = true;
        notice.Title = Text(TText::NoticePartWayTitle);
        notice.Text = FormatText(TText::NoticePartWayText, {OutcomeText(outcome)});
    }
    return notice;
}

std::string OtherEditionText(int hotkey, int edition)
{
    const THotkey* key = HotkeyById(hotkey);
    if (key == nullptr)
        return "";
    return BoundKeyName(key->Id) + ": " + FormatText(TText::EndOtherEdition, {TitleName(edition)});
}

TTrayNotice OtherEditionNotice(int edition, int chosen, bool& told)
{
    TTrayNotice notice;
    if (told)
        return notice;
    told = true;
    notice.Show = true;
    notice.Title = Text(TText::NoticeOtherEditionTitle);
    // TitleName is empty for no item, or one the list does not have.
    const char* chosenName = TitleName(chosen);
    std::string looksFor = *chosenName != 0 ? FormatText(TText::EditionChosen, {chosenName})
                                            : std::string(Text(TText::EditionNoneChosen));
    notice.Text = FormatText(TText::NoticeOtherEditionText, {TitleName(edition), looksFor});
    return notice;
}
