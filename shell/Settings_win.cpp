// Reading and writing Varnhold.ini in the Windows folder or the user's application data.
#include "shell/Settings_win.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

namespace {

// Found once, at the first load, and kept for the save at close.
const TSettingsFiles& Files()
{
    static const TSettingsFiles files = [] {
        char windows[MAX_PATH] = {};
        GetWindowsDirectoryA(windows, MAX_PATH);
        char appData[MAX_PATH] = {};
        if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData)))
            appData[0] = '\0';
        return SettingsFiles(windows, appData);
    }();
    return files;
}

// A directory of that name counts as no file.
bool IsFile(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The file's lines that are read (or all of it when shorter); false when it cannot be read.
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
    } while (got > 0 && lineFeeds < SettingsLineCount);
    return true;
}

// Puts `text` in place of the file at `path`.
bool WriteWhole(const std::string& path, const std::string& text)
{
    // A read-only settings file is left alone, as it would be if it were rewritten in place.
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;

    // The new text goes to a file beside the old one and then takes its place in one
    // step: a failure at any point leaves the old file as it was, never empty or cut short.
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

}  // namespace

TSettingsValues LoadSettings()
{
    TSettingsValues values;
    const TSettingsFiles& files = Files();
    const std::string& path = SettingsFileToRead(files, IsFile(files.User));
    if (!IsFile(path))
        return values;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return values;
    std::string text;
    bool read = ReadHead(file, text);
    CloseHandle(file);
    if (read) {
        values.Count = ReadSettingsText(text, values.Values);
        values.Keys = ReadKeyLines(text);
    }
    return values;
}

bool SaveSettings(int32_t left, int32_t top, int32_t itemIndex, const TKeyBindings& keys)
{
    const TSettingsFiles& files = Files();
    std::string text = FormatSettings(left, top, itemIndex, keys);
    if (WriteWhole(files.Windows, text)) {
        // The Windows folder's file is current now; a user's file left from a time the
        // folder could not be written would otherwise be read in its place.
        if (!files.User.empty())
            DeleteFileA(files.User.c_str());
        return true;
    }
    if (files.User.empty())
        return false;
    CreateDirectoryA(files.UserFolder.c_str(), nullptr);
    return WriteWhole(files.User, text);
}
