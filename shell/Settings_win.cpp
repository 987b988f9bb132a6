// Reading and writing Varnhold.ini in the Windows directory.
#include "shell/Settings_win.h"

#include <windows.h>

#include <string>

#include "shell/Main_win.h"
#include "shell/Settings.h"

namespace {

std::string SettingsPath;

const std::string& Path()
{
    if (SettingsPath.empty()) {
        char dir[260] = {};
        GetWindowsDirectoryA(dir, 260);
        SettingsPath = std::string(dir) + "\\Varnhold.ini";
    }
    return SettingsPath;
}

// The file's first three lines (or all of it when shorter); false when it cannot be read.
bool ReadHead(HANDLE file, std::string& text)
{
    char chunk[4096];
    DWORD got = 0;
    int lineFeeds = 0;
    do {
        if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr))
            return false;
        text.append(chunk, got);
        for (DWORD i = 0; i < got; ++i)
            lineFeeds += chunk[i] == '\n';
    } while (got > 0 && lineFeeds < 3);
    return true;
}

}  // namespace

void LoadSettings()
{
    const std::string& path = Path();
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    std::string text;
    bool read = ReadHead(file, text);
    CloseHandle(file);
    if (!read)
        return;

    int32_t values[3];
    int count = ReadSettingsText(text, values);
    if (count >= 1)
        FMain->SetLeft(values[0]);
    if (count >= 2)
        FMain->SetTop(values[1]);
    if (count >= 3)
        FMain->CB_HV.SetItemIndex(values[2]);
}

bool SaveSettings()
{
    const std::string& path = Path();
    // A read-only settings file is left alone, as it would be if it were rewritten in place.
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;

    // The new text goes to a file beside the old one and then takes its place in one
    // step: a failure at any point leaves the old file as it was, never empty or cut short.
    std::string text = FormatSettings(FMain->Left, FMain->Top, FMain->CB_HV.ItemIndex());
    std::string temporary = path + ".new";
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
        && written == text.size() && FlushFileBuffers(file);
    ok = CloseHandle(file) && ok;
    if (ok)
        ok = MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok)
        DeleteFileA(temporary.c_str());
    return ok;
}
