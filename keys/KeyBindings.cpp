// The player's keys for the actions: defaults, the settings file's numbers, names, lookups.
#include "keys/KeyBindings.h"

#include <charconv>

TKeyBindings BoundKeys = DefaultBindings();

namespace {

// Keys that cannot stand alone as a hotkey's key: the mouse buttons (which share the
// virtual-key codes), the modifier keys, the input method's and the typed-character keys'
// stand-ins, and the code that means none.
bool NeverBindable(unsigned key)
{
    switch (key) {
    case 0x00:
    case 0x01:  // the mouse buttons
    case 0x02:
    case 0x04:
    case 0x05:
    case 0x06:
    case 0x10:  // Shift, Ctrl, Alt
    case 0x11:
    case 0x12:
    case 0x5B:  // the Windows keys
    case 0x5C:
    case 0xA0:  // left and right Shift, Ctrl, Alt
    case 0xA1:
    case 0xA2:
    case 0xA3:
    case 0xA4:
    case 0xA5:
    case 0xE5:  // VK_PROCESSKEY
    case 0xE7:  // VK_PACKET
    case 0xFF:
        return true;
    }
    return false;
}

constexpr unsigned BindableModifiers = ModAlt | ModControl | ModShift;

struct TKeyNameRow {
    unsigned Key;
    const char* Name;
};

// The keys without a letter, digit or number in their name.
constexpr TKeyNameRow KeyNames[] = {
    {0x03, "Break"}, {0x08, "Backspace"}, {0x09, "Tab"}, {0x0C, "Clear"}, {0x0D, "Enter"},
    {0x13, "Pause"}, {0x14, "Caps Lock"}, {0x1B, "Esc"}, {0x20, "Space"}, {0x21, "Page Up"},
    {0x22, "Page Down"}, {0x23, "End"}, {0x24, "Home"}, {0x25, "Left"}, {0x26, "Up"},
    {0x27, "Right"}, {0x28, "Down"}, {0x2C, "Print Screen"}, {0x2D, "Insert"}, {0x2E, "Delete"},
    {0x5D, "Menu"}, {0x6A, "Num *"}, {0x6B, "Num +"}, {0x6D, "Num -"}, {0x6E, "Num ."},
    {0x6F, "Num /"}, {0x90, "Num Lock"}, {0x91, "Scroll Lock"}, {0xBA, ";"}, {0xBB, "="},
    {0xBC, ","}, {0xBD, "-"}, {0xBE, "."}, {0xBF, "/"}, {0xC0, "`"}, {0xDB, "["}, {0xDC, "\\"},
    {0xDD, "]"}, {0xDE, "'"},
};

// Written into a buffer: the compiler's string concatenation warns falsely here, and the
// C library's formatting would bring about 25 KB into the program for these four names.
std::string KeyOnlyName(unsigned key)
{
    for (const TKeyNameRow& row : KeyNames)
        if (row.Key == key)
            return row.Name;
    char name[16];
    char* end = name;
    char* const last = name + sizeof name;
    auto put = [&](const char* text) {
        while (*text != '\0')
            *end++ = *text++;
    };
    if (key >= 0x70 && key <= 0x87) {
        put("F");
        end = std::to_chars(end, last, key - 0x70 + 1).ptr;
    } else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        *end++ = static_cast<char>(key);
    } else if (key >= 0x60 && key <= 0x69) {
        put("Num ");
        end = std::to_chars(end, last, key - 0x60).ptr;
    } else {
        // A key no keyboard labels alike: its code, two upper-case hexadecimal digits.
        const char* digits = "0123456789ABCDEF";
        put("0x");
        *end++ = digits[(key >> 4) & 0xF];
        *end++ = digits[key & 0xF];
    }
    return std::string(name, end);
}

}  // namespace

TKeyBinding DefaultBinding(const THotkey& hotkey)
{
    return {hotkey.Key, hotkey.Modifiers};
}

TKeyBindings DefaultBindings()
{
    TKeyBindings bindings;
    for (int row = 0; row < HotkeyCount; ++row)
        bindings[row] = DefaultBinding(Hotkeys[row]);
    return bindings;
}

bool Bindable(TKeyBinding binding)
{
    return binding.Key < 0x100 && !NeverBindable(binding.Key) && (binding.Modifiers & ~BindableModifiers) == 0;
}

int32_t PackBinding(TKeyBinding binding)
{
    if (binding == KeyOff)
        return 0;
    return static_cast<int32_t>(binding.Key + 256 * binding.Modifiers);
}

bool UnpackBinding(int32_t value, TKeyBinding& binding)
{
    if (value == 0) {
        binding = KeyOff;
        return true;
    }
    if (value < 0 || value >= 256 * 8)
        return false;
    TKeyBinding read = {static_cast<unsigned>(value) % 256, static_cast<unsigned>(value) / 256};
    if (!Bindable(read))
        return false;
    binding = read;
    return true;
}

std::string KeyName(TKeyBinding binding)
{
    if (binding == KeyOff)
        return "";
    std::string name;
    if (binding.Modifiers & ModControl)
        name += "Ctrl+";
    if (binding.Modifiers & ModShift)
        name += "Shift+";
    if (binding.Modifiers & ModAlt)
        name += "Alt+";
    name += KeyOnlyName(binding.Key);
    return name;
}

int RowOfBinding(const TKeyBindings& bindings, TKeyBinding binding)
{
    if (binding == KeyOff)
        return -1;
    for (int row = 0; row < HotkeyCount; ++row)
        if (bindings[row] == binding)
            return row;
    return -1;
}

bool KeyIsBound(const TKeyBindings& bindings, unsigned key)
{
    for (const TKeyBinding& binding : bindings)
        if (binding.Key == key && key != 0)
            return true;
    return false;
}

unsigned ModifiersHeld(bool control, bool shift, bool alt, bool win)
{
    return (control ? ModControl : 0) | (shift ? ModShift : 0) | (alt ? ModAlt : 0) | (win ? ModWin : 0);
}

std::string BoundKeyName(int hotkeyId)
{
    const THotkey* hotkey = HotkeyById(hotkeyId);
    if (hotkey == nullptr)
        return "";
    TKeyBinding binding = BoundKeys[hotkey - Hotkeys];
    return binding == KeyOff ? hotkey->Name : KeyName(binding);
}
