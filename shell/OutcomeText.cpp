// The tray icon's words for how a hotkey action ended, in the player's language.
#include "shell/OutcomeText.h"

#include "automation/Hotkeys.h"
#include "keys/KeyBindings.h"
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
    if (outcome.Stop == TExchangeEnd::Unconfirmed)
        return Text(TText::ReasonUnconfirmed);
    if (outcome.Stop == TExchangeEnd::ShownLate)
        return Text(TText::ReasonShownLate);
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

// The line of a gather that moved something, by what it gathers and on whom.
TText GatherLine(const THotkey& hotkey)
{
    if (hotkey.Kind == TActionKind::GatherCreatures)
        return hotkey.Taker == 1 ? TText::EndCreaturesToLeft : TText::EndCreaturesToRight;
    return hotkey.Taker == 1 ? TText::EndArtifactsToLeft : TText::EndArtifactsToRight;
}

// What a gather moved (`moved`: also what went) and what stayed, and why: the parts with a
// count, joined.
std::string GatherParts(const THotkey& hotkey, const THotkeyOutcome& outcome, bool moved)
{
    std::string parts;
    auto add = [&](TText part, int count) {
        if (count == 0)
            return;
        if (!parts.empty())
            parts += ", ";
        parts += FormatText(part, {std::to_string(count)});
    };
    if (moved) {
        add(TText::PartMoved, outcome.Moved);
        add(TText::PartMerged, outcome.Merged);
    }
    add(TText::PartKept, outcome.LeftBehind);
    add(hotkey.Kind == TActionKind::GatherCreatures ? TText::PartNoFreeSlot : TText::PartSlotTaken, outcome.NoRoom);
    return parts;
}

bool IsGather(const THotkey& hotkey)
{
    return hotkey.Kind == TActionKind::GatherCreatures || hotkey.Kind == TActionKind::GatherArtifacts;
}

// What an action that went through did.
std::string Exchanged(const THotkey& hotkey, const THotkeyOutcome& outcome)
{
    std::string clicks = Clicks(outcome.Taken);
    if (IsGather(hotkey))
        return FormatText(GatherLine(hotkey), {clicks, GatherParts(hotkey, outcome, true)});
    TText line = hotkey.Kind == TActionKind::SwapArmies ? TText::EndArmiesExchanged : TText::EndArtifactsExchanged;
    // Both swaps where only one part had anything to do are told as that part.
    if (hotkey.Kind == TActionKind::SwapBoth)
        line = outcome.ArmyPresses == 0              ? TText::EndArtifactsExchanged
               : outcome.ArmyPresses >= outcome.Planned ? TText::EndArmiesExchanged
                                                        : TText::EndBothExchanged;
    return FormatText(line, {clicks});
}

// Why there was nothing to do: for a gather, what stayed and why, when anything did.
std::string NothingDone(const THotkey& hotkey, const THotkeyOutcome& outcome)
{
    if (!IsGather(hotkey))
        return Text(TText::EndNothingToExchange);
    std::string stayed = GatherParts(hotkey, outcome, false);
    return std::string(Text(TText::EndNothingToMove)) + (stayed.empty() ? "" : ": " + stayed);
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
        return key + NothingDone(*hotkey, outcome);
    case TActionEnd::Unreadable:
        return key + Text(TText::EndUnreadable);
    case TActionEnd::Exchanged:
        return key + Exchanged(*hotkey, outcome);
    case TActionEnd::Stopped:
        if (RefusedOutright(outcome))
            return key + Text(TText::EndRefusedOutright);
        return key + FormatText(TText::EndStopped,
                         {std::to_string(outcome.Taken), std::to_string(outcome.Planned),
                             Text(PluralForm(CurrentLanguage(), outcome.Planned, TText::ClicksOne)),
                             Reason(outcome)});
    case TActionEnd::NoChangeSeen:
        return key + Text(TText::EndNoChangeSeen);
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
    // What was seen is no change where the first clicks lie. Most often a wrapper that
    // passes no click on until the player has clicked into its window: nothing changed, so
    // the key works once that is done. A picture later still is corrected by a later look
    // (ShownLateOutcome), which tells the stop below instead.
    if (outcome.End == TActionEnd::NoChangeSeen) {
        notice.Show = true;
        notice.Title = Text(TText::NoticeNoChangeSeenTitle);
        notice.Text = Text(TText::NoticeNoChangeSeenText);
        return notice;
    }
    // The first clicks were taken after all, and nothing after them was pressed: the heroes
    // stand part-way, and pressing the key again would exchange back what was exchanged.
    if (outcome.End == TActionEnd::Stopped && outcome.Stop == TExchangeEnd::ShownLate) {
        notice.Show = true;
        notice.Title = Text(TText::NoticeShownLateTitle);
        notice.Text = FormatText(TText::NoticeShownLateText, {OutcomeText(outcome)});
        return notice;
    }
    // The screen showed neither the heroes as before nor the presses' result: the game may
    // have taken them in part, or shown them late; pressing again on a half-made state would
    // make it worse.
    if (outcome.End == TActionEnd::Stopped && outcome.Stop == TExchangeEnd::Unconfirmed) {
        notice.Show = true;
        notice.Title = Text(TText::NoticeUnconfirmedTitle);
        notice.Text = FormatText(TText::NoticeUnconfirmedText, {OutcomeText(outcome)});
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
