// Tests of Varnhold's settings file through the real Varnhold.exe under Wine: read at
// start, written whole at close and at the session's end, a failed save, the user's own
// file where the Windows folder cannot be written, a close that cannot save at all, and
// the actions' keys: an older Varnhold's three lines, a file with keys, damaged key lines.
#include "tests/wine/ShellHarness.h"

namespace {

void TestSettingsAcrossRestarts()
{
    RemoveSettings();
    TShell shell;
    if (!Start(shell))
        return;
    SetWindowPos(shell.Form, nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(shell.Combo, CB_SETCURSEL, 0, 0);
    Close(shell, "moved");
    CheckIni("123\r\n45\r\n0\r\n" + DefaultKeyLines, "a moved window and the Russian title");
    if (!Start(shell))
        return;
    RECT rect = WindowRect(shell.Form);
    Check(rect.left == 123 && rect.top == 45, "the position survives a restart");
    Check(SendMessageW(shell.Combo, CB_GETCURSEL, 0, 0) == 0, "the selection survives a restart");
    Close(shell, "restarted");

    struct Case {
        const char* Text;
        int Left, Top, Selected;
        std::string Written;
    };
    const Case cases[] = {
        {"-20\r\n15\r\n1\r\n", -20, 15, 1, "-20\r\n15\r\n1\r\n" + DefaultKeyLines},
        {"300\n40\n0\n", 300, 40, 0, "300\r\n40\r\n0\r\n" + DefaultKeyLines},
        {"100\r\n\r\n0\r\n", 100, 0, 1, "100\r\n0\r\n1\r\n" + DefaultKeyLines},
        {"100\r\n200\r\n5\r\n", 100, 200, -1, "100\r\n200\r\n-1\r\n" + DefaultKeyLines},
        {"  $20\r\n-0x10\r\n0", 32, -16, 0, "32\r\n-16\r\n0\r\n" + DefaultKeyLines},
        {"800 \r\n50\r\n0\r\n", 800, 0, 1, "800\r\n0\r\n1\r\n" + DefaultKeyLines},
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
    CheckIni("77\r\n88\r\n0\r\n" + DefaultKeyLines, "the session's end saves the settings");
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
        CheckText(UserIniPath(), "300\r\n300\r\n1\r\n" + DefaultKeyLines,
            std::string(c.What) + ": the settings are saved in the user's own file");
        Remove(UserIniPath());
        DWORD leftover = GetFileAttributesA(temporary.c_str());
        Check(leftover == INVALID_FILE_ATTRIBUTES, std::string(c.What) + ": no temporary file is left behind");
    }
    RemoveSettings();
}

// The Windows folder cannot be written (a directory stands where the file would go): the
// settings go to the user's own file and come back from it; a later save that reaches the
// Windows folder removes the user's file; a file in the Windows folder alone is still read.
void TestSettingsWhereTheWindowsFolderIsBlocked()
{
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    CreateDirectoryA(IniPath().c_str(), nullptr);
    {
        TShell shell;
        if (!Start(shell))
            return;
        SetWindowPos(shell.Form, nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(shell.Combo, CB_SETCURSEL, 0, 0);
        Close(shell, "blocked Windows folder");
    }
    CheckText(UserIniPath(), "123\r\n45\r\n0\r\n" + DefaultKeyLines, "a save the Windows folder refuses goes to the user's file");
    {
        TShell shell;
        if (!Start(shell))
            return;
        RECT rect = WindowRect(shell.Form);
        Check(rect.left == 123 && rect.top == 45, "the moved window survives a restart (at " +
            std::to_string(rect.left) + ", " + std::to_string(rect.top) + ")");
        Check(Selected(shell) == 0, "the Russian title survives a restart (item " + std::to_string(Selected(shell)) + ")");
        // The folder can be written again: the next save goes there and the user's file goes.
        RemoveDirectoryA(IniPath().c_str());
        SetWindowPos(shell.Form, nullptr, 130, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Close(shell, "unblocked");
    }
    CheckIni("130\r\n50\r\n0\r\n" + DefaultKeyLines, "a save the Windows folder takes");
    CheckText(UserIniPath(), NoFile, "the user's file is removed once the Windows folder holds the settings");

    struct Case {
        const char* What;
        const char* WindowsText;
        const char* UserText;
        int Left, Top, Item;
    };
    const Case cases[] = {
        {"a Windows-folder file alone", "300\r\n40\r\n0\r\n", nullptr, 300, 40, 0},
        {"the user's file before the Windows folder's", "300\r\n40\r\n1\r\n", "310\r\n60\r\n0\r\n", 310, 60, 0},
    };
    for (const Case& c : cases) {
        RemoveSettings();
        WriteIni(c.WindowsText);
        if (c.UserText) {
            CreateDirectoryA(UserFolder().c_str(), nullptr);
            WriteText(UserIniPath(), c.UserText);
        }
        TShell shell;
        if (!Start(shell))
            return;
        RECT rect = WindowRect(shell.Form);
        Check(rect.left == c.Left && rect.top == c.Top && Selected(shell) == c.Item,
            std::string(c.What) + " is read (at " + std::to_string(rect.left) + ", " + std::to_string(rect.top) +
                ", item " + std::to_string(Selected(shell)) + ")");
        Close(shell, c.What);
    }
}

// Neither the Windows folder nor the user's folder can be written: the save fails, and the
// close still frees both keys and removes the icon (which only a stand-in notification
// area shows).
void TestUnsavedCloseStillCleansUp()
{
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    CreateDirectoryA(IniPath().c_str(), nullptr);
    CreateDirectoryA(UserFolder().c_str(), nullptr);
    CreateDirectoryA(UserIniPath().c_str(), nullptr);
    {
        TTrayStandIn tray;
        OpenTray(tray);
        TShell shell;
        if (!Start(shell))
            return;
        HWND form = shell.Form;
        if (!tray.Received(NIM_ADD, form)) {
            Check(false, "blocked save: the stand-in notification area receives Varnhold's icon");
            return;
        }
        Close(shell, "blocked save");
        Check(tray.Received(NIM_DELETE, form), "blocked save: Varnhold removes its tray icon at close");
    }
    Check(DefaultKeysTaken(false), "blocked save: every hotkey is free after close");
    Check(ReadText(IniPath()) == NoFile && ReadText(UserIniPath()) == NoFile, "blocked save: no file written");
}

// The actions' keys from the file: an older Varnhold's three lines give every default; key
// lines give their keys, 0 an action turned off, a damaged line its action's default, and a
// key named twice goes to the earlier line. Each is registered as read, the old keys are
// free, the boxes show the keys, and the file is written back with the keys as they are.
void TestKeysFromTheFile()
{
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    struct Key {
        UINT Key;
        UINT Modifiers;  // MOD_
    };
    const Key defaults[HotkeyCount] = {{VK_F10, 0}, {VK_F11, 0}, {VK_F6, 0}, {VK_F7, 0}, {VK_F8, 0}, {VK_F9, 0}, {VK_F2, 0}};
    const Key off = {0, 0};
    struct Case {
        const char* What;
        std::string Text;
        Key Keys[HotkeyCount];
        std::string Written;
    };
    const Case cases[] = {
        {"an older Varnhold's three lines", "810\r\n5\r\n1\r\n",
            {defaults[0], defaults[1], defaults[2], defaults[3], defaults[4], defaults[5], defaults[6]},
            "810\r\n5\r\n1\r\n" + DefaultKeyLines},
        {"keys on every line: Ctrl+F10, off, Alt+Shift+A, the rest default",
            "810\r\n5\r\n1\r\n633\r\n0\r\n1345\r\n118\r\n119\r\n120\r\n113\r\n",
            {{VK_F10, MOD_CONTROL}, off, {'A', MOD_ALT | MOD_SHIFT}, defaults[3], defaults[4], defaults[5], defaults[6]},
            "810\r\n5\r\n1\r\n633\r\n0\r\n1345\r\n118\r\n119\r\n120\r\n113\r\n"},
        {"damaged lines give their defaults, a key named twice the earlier line, the first lines kept",
            "810\r\n5 \r\n1\r\nrubbish\r\n$275\r\n16\r\n629\r\n\r\n0\r\n",
            {defaults[0], {VK_F6, MOD_CONTROL}, defaults[2], off, defaults[4], off, defaults[6]},
            "810\r\n0\r\n1\r\n121\r\n629\r\n117\r\n0\r\n119\r\n0\r\n113\r\n"},
    };
    for (const Case& c : cases) {
        WriteIni(c.Text);
        TShell shell;
        if (!Start(shell))
            return;
        for (int row = 0; row < HotkeyCount; ++row) {
            const Key& k = c.Keys[row];
            std::string what = std::string(c.What) + ": row " + std::to_string(row);
            if (k.Key != 0)
                Check(HotkeyTaken(k.Key, k.Modifiers), what + "'s key is registered");
            BYTE flags = ((k.Modifiers & MOD_CONTROL) ? HOTKEYF_CONTROL : 0) | ((k.Modifiers & MOD_SHIFT) ? HOTKEYF_SHIFT : 0) |
                         ((k.Modifiers & MOD_ALT) ? HOTKEYF_ALT : 0);
            WORD shown = k.Key == 0 ? 0 : MAKEWORD(k.Key, flags);
            Check(BoxShows(shell.Form, row) == shown, what + "'s box shows its key");
            // The default key, unless the action or another has it now, is free.
            const Key& d = defaults[row];
            bool heldNow = false;
            for (const Key& any : c.Keys)
                heldNow = heldNow || (any.Key == d.Key && any.Modifiers == d.Modifiers);
            if (!heldNow)
                Check(!HotkeyTaken(d.Key, d.Modifiers), what + "'s default key is free");
        }
        Close(shell, c.What);
        CheckIni(c.Written, std::string(c.What) + ": written back");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return RunShellTests(argc, argv, {
        {"settings", TestSettingsAcrossRestarts},
        {"session-end", TestSessionEnd},
        {"failed-save", TestFailedSave},
        {"settings-blocked", TestSettingsWhereTheWindowsFolderIsBlocked},
        {"unsaved-close", TestUnsavedCloseStillCleansUp},
        {"keys-from-the-file", TestKeysFromTheFile},
    });
}
