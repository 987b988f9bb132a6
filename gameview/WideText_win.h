// Text for Windows' wide calls: the program's texts are UTF-8, and Windows shows any script
// only through its wide calls; a game's title bytes are read in the code page they were written in.
#pragma once

#include <windows.h>

#include <string>

// `text` from code page `codePage` (UTF-8 unless told) as UTF-16 for a wide call.
std::wstring Widen(const std::string& text, UINT codePage = CP_UTF8);
