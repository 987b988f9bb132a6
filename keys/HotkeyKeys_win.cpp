// The actions' keys as Windows knows them: registration, and the keys' state.
#include "keys/HotkeyKeys_win.h"

#include "keys/HotkeyRegistration.h"

bool RegisterKey(HWND window, const THotkey& hotkey, TKeyBinding binding)
{
    if (binding == KeyOff)
        return false;
    // Ctrl+F6 is tried as 0x4002 and, only if that is refused, as 0x0002.
    return RegisterWithoutRepeat([&](unsigned noRepeat) {
        return RegisterHotKey(window, hotkey.Id, binding.Modifiers | noRepeat, binding.Key) != 0;
    });
}

bool UnregisterKey(HWND window, const THotkey& hotkey)
{
    return UnregisterHotKey(window, hotkey.Id) != 0;
}

bool KeyIsDown(unsigned key, TKeyMoment moment)
{
    SHORT state = moment == TKeyMoment::Now ? GetAsyncKeyState(static_cast<int>(key)) : GetKeyState(static_cast<int>(key));
    // Only the top bit means down; the low bit can be set on a key that is up, as with Caps Lock
    // switched on, so testing for nonzero would misread it.
    return (state & 0x8000) != 0;
}

unsigned ModifiersDown(TKeyMoment moment)
{
    // Windows has no side-neutral code for its own key as it has for Ctrl, Shift and Alt, so both
    // sides are asked.
    return ModifiersHeld(KeyIsDown(VK_CONTROL, moment), KeyIsDown(VK_SHIFT, moment), KeyIsDown(VK_MENU, moment),
        KeyIsDown(VK_LWIN, moment) || KeyIsDown(VK_RWIN, moment));
}
