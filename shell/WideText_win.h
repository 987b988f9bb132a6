// The program's texts are UTF-8; Windows shows any script only through its wide calls.
#pragma once

#include <windows.h>

#include <string>

// `text` from code page `codePage` (UTF-8 unless told) as UTF-16 for a wide call.
std::wstring Widen(const std::string& text, UINT codePage = CP_UTF8);
