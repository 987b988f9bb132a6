// The hotkey actions, each a row named once: the number it is registered under, its default
// key with its modifier keys, the name of that key and what the action does. The window, the
// keyboard hook, the outcome texts and the action all take them from here.
#pragma once

// What an action does on the exchange screen.
enum class TActionKind {
    SwapArmies,       // every stack to the other hero's slot of the same number
    SwapArtifacts,    // the equipment slot by slot, the marker items across
    GatherCreatures,  // every stack the giving hero can give onto the taking hero
    GatherArtifacts,  // every item whose slot is empty on the taking hero
    SwapBoth,         // the armies, then the artifacts
};

// Modifier keys as RegisterHotKey takes them (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN).
constexpr unsigned ModAlt = 0x0001;
constexpr unsigned ModControl = 0x0002;
constexpr unsigned ModShift = 0x0004;
constexpr unsigned ModWin = 0x0008;

struct THotkey {
    int Id;              // the hotkey number given to Windows: 1 and up, as WM_HOTKEY reports it
    unsigned Key;        // the default virtual-key code
    unsigned Modifiers;  // the default modifier keys held with it (ModAlt ...), 0 for none
    const char* Name;    // the default key's name
    TActionKind Kind;
    // The hero a gather gives everything to: 1 left, 2 right (automation/ArmySlots.h); 0 for
    // the swaps.
    int Taker;
};

// The defaults hold no modifier key: the presses reach the game while the key is still held,
// and the game reads Shift, Ctrl and Alt on a click on an army slot (splitting a stack, or in
// the popular mods making stacks of one and merging all alike). F6 to F9 take the gathers,
// the key nearer the left hero's side of the keyboard sending to the left hero, creatures
// before artifacts; F2 takes both swaps. None of them is a key Windows, the game, the
// wrapper or a graphics card's overlay takes for itself (F1 help, F4 the game's and the
// wrapper's full screen, F5 the mods' toolbar and the browsers' reload, F12 the debugger's,
// Alt+F1 to F3, F9, F10 the overlay's); elsewhere the keyboard hook leaves them to the
// program in front.
constexpr int HotkeyCount = 7;
constexpr THotkey Hotkeys[HotkeyCount] = {
    {1, 0x79 /* VK_F10 */, 0, "F10", TActionKind::SwapArmies, 0},
    {2, 0x7A /* VK_F11 */, 0, "F11", TActionKind::SwapArtifacts, 0},
    {3, 0x75 /* VK_F6 */, 0, "F6", TActionKind::GatherCreatures, 1},
    {4, 0x76 /* VK_F7 */, 0, "F7", TActionKind::GatherCreatures, 2},
    {5, 0x77 /* VK_F8 */, 0, "F8", TActionKind::GatherArtifacts, 1},
    {6, 0x78 /* VK_F9 */, 0, "F9", TActionKind::GatherArtifacts, 2},
    {7, 0x71 /* VK_F2 */, 0, "F2", TActionKind::SwapBoth, 0},
};

// The hotkey numbered `id`, or null for a number that is not one of them.
constexpr const THotkey* HotkeyById(long long id)
{
    return id >= 1 && id <= HotkeyCount ? &Hotkeys[id - 1] : nullptr;
}

// The hotkey of the action that does `kind`, giving to `taker` (0 for the swaps), or null.
constexpr const THotkey* HotkeyOfAction(TActionKind kind, int taker)
{
    for (const THotkey& hotkey : Hotkeys)
        if (hotkey.Kind == kind && hotkey.Taker == taker)
            return &hotkey;
    return nullptr;
}

// The hotkey whose default is virtual-key code `key` with exactly the modifier keys
// `modifiers` held, or null.
constexpr const THotkey* HotkeyOfKey(unsigned key, unsigned modifiers)
{
    for (const THotkey& hotkey : Hotkeys)
        if (hotkey.Key == key && hotkey.Modifiers == modifiers)
            return &hotkey;
    return nullptr;
}

// The hotkey whose default is virtual-key code `key` alone, or null.
constexpr const THotkey* HotkeyOfKey(unsigned key)
{
    return HotkeyOfKey(key, 0);
}
