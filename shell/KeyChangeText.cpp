// The line under the keys after a change of an action's key.
#include "shell/KeyChangeText.h"

#include "shell/ActionNames.h"
#include "shell/Texts.h"

// `bindings` must already hold the result of the change, since Set names the key found there, not
// `asked`. `row` indexes both tables unchecked.
std::string KeyChangeText(const TKeyBindings& bindings, TKeyChange change, int row, TKeyBinding asked)
{
    const char* action = ActionName(Hotkeys[row]);
    TKeyBinding kept = bindings[row];
    switch (change) {
    case TKeyChange::Set:
        return FormatText(TText::KeySet, {action, KeyName(kept)});
    case TKeyChange::TurnedOff:
        return FormatText(TText::KeyTurnedOff, {action});
    case TKeyChange::OtherProgram:
        // With the action off there is no kept key to name, so this wording takes one argument
        // fewer.
        if (kept == KeyOff)
            return FormatText(TText::KeyTakenStaysOff, {KeyName(asked), action});
        return FormatText(TText::KeyTakenKeeps, {KeyName(asked), action, KeyName(kept)});
    case TKeyChange::Cancelled:
        if (kept == KeyOff)
            return FormatText(TText::KeyStaysOff, {action});
        return FormatText(TText::KeyKept, {action, KeyName(kept)});
    case TKeyChange::Refused:
        return FormatText(TText::KeyRefused, {KeyName(asked)});
    case TKeyChange::InUse:
        break;
    }
    // Only InUse gets here: the row already bound to `asked` supplies the action named. A negative
    // row means no holder and leaves that name empty.
    int holder = RowOfBinding(bindings, asked);
    return FormatText(TText::KeyInUse, {KeyName(asked), holder >= 0 ? ActionName(Hotkeys[holder]) : ""});
}
