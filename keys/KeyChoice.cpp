// The main window's key choice: judging a key pressed or typed into an action's box.
#include "keys/KeyChoice.h"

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
    if (typed == bindings[row])
        return TKeyRequest::Nothing;
    if (typed.Key == 0)
        return modifierHeld ? TKeyRequest::Nothing : TKeyRequest::Restore;
    if (!Bindable(typed))
        return TKeyRequest::Restore;
    if (RowOfBinding(bindings, typed) >= 0)
        return TKeyRequest::InUse;
    return TKeyRequest::Change;
}
