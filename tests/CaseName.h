// The name of a test case that runs a hotkey on a sample position: "full_armies_txt_F10".
#pragma once

#include <cctype>
#include <string>

#include "automation/Hotkeys.h"

inline std::string PositionCaseName(const char* position, int hotkey)
{
    std::string name = std::string(position) + "_" + HotkeyById(hotkey)->Name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
