// What the Run value holds and whether it starts this program file.
#include "shell/StartWithWindows.h"

namespace {

wchar_t Folded(wchar_t c)
{
    // Only A to Z are folded; letters outside ASCII must match exactly.
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i]))
            return false;
    return true;
}

}  // namespace

std::wstring RunValueFor(const std::wstring& exePath)
{
    return L"\"" + exePath + L"\"";
}

bool RunValueStarts(const std::wstring& value, const std::wstring& exePath)
{
    // Only spaces around the command are ignored. A value of nothing but spaces, or an unknown
    // program path, never matches.
    size_t first = value.find_first_not_of(L' ');
    size_t last = value.find_last_not_of(L' ');
    if (first == std::wstring::npos || exePath.empty())
        return false;
    std::wstring command = value.substr(first, last - first + 1);
    if (command.front() == L'"') {
        // The size test refuses a single quote character, which would otherwise count as both the
        // opening and the closing one.
        if (command.size() < 2 || command.back() != L'"')
            return false;
        command = command.substr(1, command.size() - 2);
        // A quote left inside means more than one quoted part, such as a path followed by a quoted
        // argument.
        if (command.find(L'"') != std::wstring::npos)
            return false;
    }
    return SamePath(command, exePath);
}
