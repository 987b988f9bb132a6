// Tests of Varnhold's settings file through the real Varnhold.exe under Wine: read at
// start, written whole at close and at the session's end, and a failed save.
#include <shlobj.h>

#include "tests/wine/ShellHarness.h"

namespace {

void TestSettingsAcrossRestarts()
{
    RemoveIni();
    TShell shell;
    if (!Start(shell))
        return;
    SetWindowPos(shell.Form, nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(shell.Combo, CB_SETCURSEL, 0, 0);
    Close(shell, "moved");
    CheckIni("123\r\n45\r\n0\r\n", "a moved window and the Russian title");
    if (!Start(shell))
        return;
    RECT rect = WindowRect(shell.Form);
    Check(rect.left == 123 && rect.top == 45, "the position survives a restart");
    Check(SendMessageW(shell.Combo, CB_GETCURSEL, 0, 0) == 0, "the selection survives a restart");
    Close(shell, "restarted");

    struct Case {
        const char* Text;
        int Left, Top, Selected;
        const char* Written;
    };
    const Case cases[] = {
        {"-20\r\n15\r\n1\r\n", -20, 15, 1, "-20\r\n15\r\n1\r\n"},
        {"300\n40\n0\n", 300, 40, 0, "300\r\n40\r\n0\r\n"},
        {"100\r\n\r\n0\r\n", 100, 0, 1, "100\r\n0\r\n1\r\n"},
        {"100\r\n200\r\n5\r\n", 100, 200, -1, "100\r\n200\r\n-1\r\n"},
        {"  $20\r\n-0x10\r\n0", 32, -16, 0, "32\r\n-16\r\n0\r\n"},
        {"800 \r\n50\r\n0\r\n", 800, 0, 1, "800\r\n0\r\n1\r\n"},
    };
    for (const Case& c : cases) {
        WriteIni(c.Text);
        if (!Start(shell))
            return;
        RECT r = WindowRect(shell.Form);
        int selected = static_cast<int>(SendMessageW(shell.Combo, CB_GETCURSEL, 0, 0));
        Check(r.left == c.Left && r.top == c.Top && selected == c.Selected,
            "file \"" + Shown(c.Text) + "\" applies left " + std::to_string(r.left) + ", top " +
                std::to_string(r.top) + ", item " + std::to_string(selected));
        Close(shell, "file");
        CheckIni(c.Written, "rewritten whole at close");
    }
}

void TestSessionEnd()
{
    WriteIni("10\r\n20\r\n1\r\n");
    TShell shell;
    if (!Start(shell))
        return;
    SetWindowPos(shell.Form, nullptr, 77, 88, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(shell.Combo, CB_SETCURSEL, 0, 0);
    SendMessageA(shell.Form, WM_ENDSESSION, FALSE, 0);
    CheckIni("10\r\n20\r\n1\r\n", "a cancelled session end writes nothing");
    SendMessageA(shell.Form, WM_ENDSESSION, TRUE, 0);
    CheckIni("77\r\n88\r\n0\r\n", "the session's end saves the settings");
    Kill(shell);
}

void TestFailedSave()
{
    std::string temporary = IniPath() + ".new";
    struct Case {
        const char* What;
        std::function<void()> Spoil, Undo;
    };
    const Case cases[] = {
        {"no room for the new file beside the old",
            [&] { CreateDirectoryA(temporary.c_str(), nullptr); },
            [&] { RemoveDirectoryA(temporary.c_str()); }},
        {"a read-only settings file",
            [&] { SetFileAttributesA(IniPath().c_str(), FILE_ATTRIBUTE_READONLY); },
            [&] { SetFileAttributesA(IniPath().c_str(), FILE_ATTRIBUTE_NORMAL); }},
    };
    for (const Case& c : cases) {
        WriteIni("11\r\n22\r\n1\r\n");
        TShell shell;
        if (!Start(shell))
            return;
        SetWindowPos(shell.Form, nullptr, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        c.Spoil();
        Close(shell, c.What);
        c.Undo();
        CheckIni("11\r\n22\r\n1\r\n", std::string(c.What) + ": the old file stays as it was");
        // The settings went to the user's own file instead, which would be read in place of
        // the Windows folder's by the cases after this one.
        char appData[MAX_PATH] = {};
        SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
        std::string userIni = std::string(appData) + "\\Varnhold\\Varnhold.ini";
        HANDLE user = CreateFileA(userIni.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        char userText[64] = {};
        DWORD got = 0;
        ReadFile(user, userText, sizeof userText - 1, &got, nullptr);
        CloseHandle(user);
        DeleteFileA(userIni.c_str());
        Check(std::string(userText) == "300\r\n300\r\n1\r\n",
            std::string(c.What) + ": the settings are saved in the user's own file (read \"" + Shown(userText) + "\")");
        DWORD leftover = GetFileAttributesA(temporary.c_str());
        Check(leftover == INVALID_FILE_ATTRIBUTES, std::string(c.What) + ": no temporary file is left behind");
    }
    RemoveIni();
}

}  // namespace

int main(int argc, char** argv)
{
    return RunShellTests(argc, argv, {
        {"settings", TestSettingsAcrossRestarts},
        {"session-end", TestSessionEnd},
        {"failed-save", TestFailedSave},
    });
}
