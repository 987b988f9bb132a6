#include "shell/HotkeyKeys_win.h"

#include "shell/HotkeyRegistration.h"

bool TakeHotkey(HWND window, const THotkey& hotkey)
{
    return RegisterWithoutRepeat(
        [&](unsigned modifiers) { return RegisterHotKey(window, hotkey.Id, modifiers, hotkey.Key) != 0; });
}

bool GiveUpHotkey(HWND window, const THotkey& hotkey)
{
    return UnregisterHotKey(window, hotkey.Id) != 0;
}

bool KeyIsDown(const THotkey& hotkey)
{
    return (GetAsyncKeyState(static_cast<int>(hotkey.Key)) & 0x8000) != 0;
}
