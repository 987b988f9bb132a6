/*
 * Registers, releases and polls keys through Windows; giving a hotkey up needs the same window and
 * Id that took it.
 */
#include "shell/HotkeyKeys_win.h"

#include "shell/HotkeyRegistration.h"

bool TakeHotkey(HWND window, const THotkey& hotkey, TKeyBinding binding)
{
    if (binding == KeyOff)
        return false;
    return RegisterWithoutRepeat([&](unsigned noRepeat) {
        return RegisterHotKey(window, hotkey.Id, binding.Modifiers | noRepeat, binding.Key) != 0;
    });
}

bool GiveUpHotkey(HWND window, const THotkey& hotkey)
{
    return UnregisterHotKey(window, hotkey.Id) != 0;
}

bool KeyIsDown(unsigned key)
{
    // The high bit means down now; the low bit, which can remember an earlier press, is masked
    // out.
    return (GetAsyncKeyState(static_cast<int>(key)) & 0x8000) != 0;
}

unsigned ModifiersDown()
{
    return ModifiersHeld(KeyIsDown(VK_CONTROL), KeyIsDown(VK_SHIFT), KeyIsDown(VK_MENU),
        KeyIsDown(VK_LWIN) || KeyIsDown(VK_RWIN));
}
