// The "Varnhold" value under HKEY_CURRENT_USER's Run key. Wide calls throughout, so that a
// program folder named in any script is written and compared as it is.
#include "shell/StartWithWindows_win.h"

#include <windows.h>

#include <string>

#include "shell/StartWithWindows.h"

namespace {

const wchar_t RunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t ValueName[] = L"Varnhold";

std::wstring ProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A path that does not fit is cut short and the returned length equals the buffer's size,
        // so only a smaller length proves it whole. Otherwise the buffer doubles, from 260 to 520
        // characters and on, and the call is repeated.
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

bool StartsWithWindows()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD bytes = 0;
    std::wstring value;
    // The first query passes no buffer and learns only the type and the size in bytes; a value
    // that is not text counts as absent.
    bool read = RegQueryValueExW(key, ValueName, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
                (type == REG_SZ || type == REG_EXPAND_SZ);
    if (read) {
        // The extra character also covers an odd byte count, which the division rounds down. The
        // size passed to the second query is that of the enlarged buffer, and the call replaces it
        // with the bytes really stored.
        value.resize(bytes / sizeof(wchar_t) + 1);
        bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        read = RegQueryValueExW(key, ValueName, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes) ==
               ERROR_SUCCESS;
        // The stored text may or may not end in a null character.
        value.resize(bytes / sizeof(wchar_t));
        // Null characters left at the end would make the closing quote or the path's length fail
        // the comparison.
        while (!value.empty() && value.back() == L'\0')
            value.pop_back();
    }
    RegCloseKey(key);
    return read && RunValueStarts(value, ProgramPath());
}

bool SetStartWithWindows(bool on)
{
    HKEY key = nullptr;
    // Opens the key, or creates it where the user has none yet.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, RunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    LONG result;
    if (on) {
        std::wstring value = RunValueFor(ProgramPath());
        // The size is in bytes and includes the terminating null: a value of 10 characters is
        // stored as 22 bytes.
        result = RegSetValueExW(key, ValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    } else {
        result = RegDeleteValueW(key, ValueName);
        // A value that was not there is already the state asked for, so turning off twice
        // succeeds.
        if (result == ERROR_FILE_NOT_FOUND)
            result = ERROR_SUCCESS;
    }
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}
