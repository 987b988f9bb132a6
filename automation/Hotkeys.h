// The two hotkey actions, each named once: the number it is registered under, its key, the
// name the player knows it by and what it exchanges. The window, the keyboard hook, the
// outcome texts and the action all take them from here.
#pragma once

enum class TExchangeKind { Armies, Artifacts };

struct THotkey {
    int Id;           // the hotkey number given to Windows: 1 and up, as WM_HOTKEY reports it
    unsigned Key;     // the virtual-key code
    const char* Name;
    TExchangeKind Exchanges;
};

constexpr int HotkeyCount = 2;
constexpr THotkey Hotkeys[HotkeyCount] = {
    {1, 0x79 /* VK_F10 */, "F10", TExchangeKind::Armies},
    {2, 0x7A /* VK_F11 */, "F11", TExchangeKind::Artifacts},
};

// The hotkey numbered `id`, or null for a number that is not one of them.
constexpr const THotkey* HotkeyById(long long id)
{
    return id >= 1 && id <= HotkeyCount ? &Hotkeys[id - 1] : nullptr;
}

// The hotkey of virtual-key code `key`, or null.
constexpr const THotkey* HotkeyOfKey(unsigned key)
{
    for (const THotkey& hotkey : Hotkeys)
        if (hotkey.Key == key)
            return &hotkey;
    return nullptr;
}
