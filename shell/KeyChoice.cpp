// The main window's key choice: judging a key pressed or typed, and saying what became of it.
#include "shell/KeyChoice.h"

#include "shell/ActionNames.h"

// Sorts a pressed key by its code, weighs a typed one against the bindings, and words the outcome.
// Modifiers matter to the first step just for Tab. None of the three functions changes a binding:
// the caller does, before asking for the line.
TBoxKey JudgeBoxKey(TKeyBinding pressed)
{
    switch (pressed.Key) {
    case 0x1B:  // Esc
        return TBoxKey::Cancel;
    case 0x09:  // Tab
        return (pressed.Modifiers & ModShift) ? TBoxKey::Previous : TBoxKey::Next;
    case 0x08:  // Backspace
    case 0x2E:  // Delete
        return TBoxKey::TurnOff;
    case 0x0D:  // Enter
    case 0x20:  // Space
        return TBoxKey::Refuse;
    }
    return TBoxKey::Type;
}

TKeyRequest JudgeKeyRequest(const TKeyBindings& bindings, int row, TKeyBinding typed, bool modifierHeld)
{
    // Tested first: RowOfBinding is told no row to skip, so the action's own key could otherwise
    // come back as InUse.
    if (typed == bindings[row])
        return TKeyRequest::Nothing;
    // Ctrl held on the way to Ctrl+F5 shows no key yet; restoring then would interrupt the typing.
    if (typed.Key == 0)
        return modifierHeld ? TKeyRequest::Nothing : TKeyRequest::Restore;
    if (!Bindable(typed))
        return TKeyRequest::Restore;
    if (RowOfBinding(bindings, typed) >= 0)
        return TKeyRequest::InUse;
    return TKeyRequest::Take;
}

std::string KeyChangeText(const TKeyBindings& bindings, TKeyChange change, int row, TKeyBinding asked)
{
    const char* action = ActionName(Hotkeys[row]);
    // After a successful change this is already the new key.
    TKeyBinding kept = bindings[row];
    switch (change) {
    case TKeyChange::Set:
        return FormatText(TText::KeySet, {action, KeyName(kept)});
    case TKeyChange::TurnedOff:
        return FormatText(TText::KeyTurnedOff, {action});
    case TKeyChange::Taken:
        if (kept == KeyOff)
            return FormatText(TText::KeyTakenStaysOff, {KeyName(asked), action});
        return FormatText(TText::KeyTakenKeeps, {KeyName(asked), action, KeyName(kept)});
    case TKeyChange::Kept:
        if (kept == KeyOff)
            return FormatText(TText::KeyStaysOff, {action});
        return FormatText(TText::KeyKept, {action, KeyName(kept)});
    case TKeyChange::Refused:
        return FormatText(TText::KeyRefused, {KeyName(asked)});
    case TKeyChange::InUse:
        break;
    }
    // InUse lands here; a negative holder gives an empty name instead of indexing Hotkeys out of
    // range.
    int holder = RowOfBinding(bindings, asked);
    return FormatText(TText::KeyInUse, {KeyName(asked), holder >= 0 ? ActionName(Hotkeys[holder]) : ""});
}
