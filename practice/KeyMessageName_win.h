// How the practice screen and the tests' stand-in for another program write down a key
// message they received: "F10:sysdown", "F11:up"; a "+" after a key-down marks one flagged
// as a repeat (the key was already down).
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

inline std::string KeyMessageName(UINT message, WPARAM key, LPARAM flags)
{
    char name[16];
    if (key == VK_F10 || key == VK_F11)
        std::snprintf(name, sizeof name, "F%d", key == VK_F10 ? 10 : 11);
    else
        std::snprintf(name, sizeof name, "vk%02X", static_cast<unsigned>(key));
    bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const char* kind = message == WM_KEYDOWN ? "down" : message == WM_SYSKEYDOWN ? "sysdown"
                       : message == WM_KEYUP ? "up"   : "sysup";
    return std::string(name) + ":" + kind + (down && (flags & (1 << 30)) ? "+" : "");
}
