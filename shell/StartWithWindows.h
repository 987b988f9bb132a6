// Starting with Windows: a value named "Varnhold" under the user's Run key holding the
// quoted path of the program file. The decisions here; the registry in StartWithWindows_win.
#pragma once

#include <string>

// The value to write for the program file at `exePath`: the path in quotes, so that a path
// with spaces is one program and not a program and its arguments.
std::wstring RunValueFor(const std::wstring& exePath);

// Whether Windows, running the command `value` at logon, starts the program file at
// `exePath`: the value is that path, quoted or not, letter case aside, with nothing after it.
bool RunValueStarts(const std::wstring& value, const std::wstring& exePath);
