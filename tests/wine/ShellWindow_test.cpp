// Tests of Varnhold's window and tray icon through the real Varnhold.exe under Wine: the
// state after start-up, the tray toggle, minimise, close, the notification area being
// recreated, Cyrillic letters typed into the title list, the tray menu with its start with
// Windows and exit, and a second start while Varnhold runs.
#include "tests/wine/ShellHarness.h"

namespace {

void TestFirstStart()
{
    RemoveSettings();
    TShell shell;
    if (!Start(shell))
        return;
    Check(!Visible(shell.Form), "starts with its window hidden");
    Check(shell.Owner != nullptr && !Visible(shell.Owner), "the owner window (taskbar button) is hidden too");
    Check(DefaultKeysTaken(), "every action's default key is registered");
    Check(IconPresent(shell.Form), "the tray icon is present");
    Check(FindMessageBox() == nullptr, "no message box when both keys are free");

    char ownerTitle[64] = {}, ownerClass[64] = {};
    GetWindowTextA(shell.Owner, ownerTitle, sizeof ownerTitle);
    GetClassNameA(shell.Owner, ownerClass, sizeof ownerClass);
    Check(std::strcmp(ownerTitle, "Varnhold") == 0, std::string("application title from the file name: ") + ownerTitle);
    LONG exStyle = GetWindowLongA(shell.Form, GWL_EXSTYLE);
    Check(!(exStyle & WS_EX_APPWINDOW), "the main window has no taskbar button of its own");

    LONG style = GetWindowLongA(shell.Form, GWL_STYLE);
    Check((style & WS_SYSMENU) && (style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX) && !(style & WS_THICKFRAME),
        "system menu and minimise box only, no sizing frame");
    RECT rect = WindowRect(shell.Form), client = {};
    GetClientRect(shell.Form, &client);
    Check(rect.left == 800 && rect.top == 0, "designed position 800, 0 without a settings file");
    Check(client.right == 318 && client.bottom == 231, "client area 318 x 231 (" + std::to_string(client.right) +
        " x " + std::to_string(client.bottom) + ")");
    // The title list as designed, then per action its name, its key and its Off button, and
    // the line under them, each inside the window and clear of the others.
    std::vector<RECT> placed;
    auto place = [&](HWND control, const std::string& what) {
        RECT r = WindowRect(control);
        MapWindowPoints(nullptr, shell.Form, reinterpret_cast<POINT*>(&r), 2);
        bool inside = control != nullptr && r.left >= 0 && r.top >= 0 && r.right <= client.right &&
                      r.bottom <= client.bottom;
        bool clear = true;
        for (const RECT& other : placed) {
            RECT both;
            clear = clear && !IntersectRect(&both, &r, &other);
        }
        placed.push_back(r);
        Check(inside && clear, what + " lies in the window, clear of the other controls");
        return r;
    };
    RECT combo = place(shell.Combo, "the title list");
    Check(combo.left == 1 && combo.top == 1 && combo.right == 172, "the title list at 1, 1, 171 wide");
    const char* names[] = {"Exchange armies", "Exchange artifacts", "All creatures to the left hero",
        "All creatures to the right hero", "All artifacts to the left hero", "All artifacts to the right hero",
        "Exchange armies and artifacts"};
    const WORD keys[] = {VK_F10, VK_F11, VK_F6, VK_F7, VK_F8, VK_F9, VK_F2};
    for (int row = 0; row < HotkeyCount; ++row) {
        HWND name = GetDlgItem(shell.Form, KeyNameId + row);
        place(name, names[row]);
        Check(WindowText(name) == names[row], std::string("row ") + std::to_string(row) + " names \"" + names[row] +
            "\" (\"" + WindowText(name) + "\")");
        place(KeyBox(shell.Form, row), std::string(names[row]) + "'s key");
        Check(BoxShows(shell.Form, row) == keys[row], std::string(names[row]) + "'s box shows its default key");
        place(OffButton(shell.Form, row), std::string(names[row]) + "'s Off button");
        Check(WindowText(OffButton(shell.Form, row)) == "Off", "the button reads \"Off\"");
    }
    place(GetDlgItem(shell.Form, KeyLineId), "the line under the keys");
    Check(KeyLine(shell.Form) == "To change a key, click it and press the new one. Off turns the action off.",
        "the line under the keys tells how to change one (\"" + KeyLine(shell.Form) + "\")");

    Check(shell.Combo != nullptr, "the title list exists");
    LONG comboStyle = GetWindowLongA(shell.Combo, GWL_STYLE);
    Check((comboStyle & 3) == CBS_DROPDOWNLIST && !(comboStyle & WS_TABSTOP), "a drop-down list without tab stop");
    Check(SendMessageW(shell.Combo, CB_GETCOUNT, 0, 0) == 2 && SendMessageW(shell.Combo, CB_GETCURSEL, 0, 0) == 1,
        "two titles, the English one selected");
    wchar_t item[64] = {};
    SendMessageW(shell.Combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
    Check(std::wcscmp(item, RussianTitleText) == 0, "the Russian title reads as Cyrillic text in the list");
    SendMessageW(shell.Combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item));
    Check(std::wcscmp(item, L"Heroes of Might and Magic III") == 0, "the English title is item 1");

    Close(shell, "first start");
    CheckIni("800\r\n0\r\n1\r\n" + DefaultKeyLines, "closing after a first start");
    Check(DefaultKeysTaken(false), "every hotkey is free after close");
    Check(!IconPresent(shell.Form), "the tray icon is gone after close");
}

// A shown popup menu window of Varnhold's process, or null.
HWND MenuWindow(TShell& shell)
{
    for (HWND menu = FindWindowExA(nullptr, nullptr, "#32768", nullptr); menu;
         menu = FindWindowExA(nullptr, menu, "#32768", nullptr))
        if (ProcessOf(menu) == shell.Process.Info.dwProcessId && Visible(menu))
            return menu;
    return nullptr;
}

bool MenuShown(TShell& shell)
{
    return MenuWindow(shell) != nullptr;
}

// Varnhold's open menu once its thread tracks it (holding the mouse, so that a click
// anywhere reaches the menu), or null.
HWND OpenMenu(TShell& shell)
{
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(shell.Process.Info.dwThreadId, &thread) || !(thread.flags & GUI_INMENUMODE) ||
        thread.hwndCapture == nullptr)
        return nullptr;
    return MenuWindow(shell);
}

const DWORD MenuMilliseconds = 10000;

// Opens the tray menu with a right click as the shell reports it (the keyboard's menu key
// and Enter on the icon come the same way) and waits for it to show.
HWND ShowMenu(TShell& shell, const std::string& what)
{
    PostMessageA(shell.Form, WM_TRAYICONNOTIFY, 1, WM_RBUTTONDOWN);
    PostMessageA(shell.Form, WM_TRAYICONNOTIFY, 1, WM_RBUTTONUP);
    HWND menu = nullptr;
    bool shown = WaitFor([&] { return (menu = OpenMenu(shell)) != nullptr; }, MenuMilliseconds);
    Check(shown, what + ": a right click on the tray icon opens a menu within " +
        std::to_string(MenuMilliseconds / 1000) + " s");
    return shown ? menu : nullptr;
}

// Picks item `n` (1 for the first; separators are skipped) with the arrow key and Enter,
// as from the keyboard, and waits for the menu to close.
bool Choose(TShell& shell, HWND menu, int n, const std::string& what)
{
    for (int i = 0; i < n; ++i)
        PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
    bool closed = WaitFor([&] { return !MenuShown(shell); }, MenuMilliseconds);
    Check(closed, what + ": the menu closes once an item is chosen");
    return closed;
}

void TestTrayAndMinimise()
{
    RemoveSettings();
    TShell shell;
    if (!Start(shell))
        return;
    // The double-click message, moves and the other buttons leave the window as it is; the
    // right button's release opens the menu (below).
    for (LPARAM other : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK,
             WM_MBUTTONUP}) {
        Tray(shell, other);
        Check(!Visible(shell.Form), "tray message " + std::to_string(other) + " does not show the window");
    }
    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return Visible(shell.Form) && Visible(shell.Owner); }), "left-button release shows the window and its taskbar button");
    Check(Visible(shell.Combo), "the title list shows with the window");
    // A click elsewhere closes the menu, as menus from the notification area do, and leaves
    // the window as it was. Last of the menu's checks in a run: the click's input may still
    // be on its way to Varnhold when the menu has closed, and would close the next one.
    if (ShowMenu(shell, "click elsewhere")) {
        INPUT click[2] = {};
        click[0].type = click[1].type = INPUT_MOUSE;
        // A point clear of the menu, which opens at the pointer, and of every window.
        click[0].mi.dx = click[1].mi.dx = 65535 * 3 / 4;
        click[0].mi.dy = click[1].mi.dy = 65535 * 3 / 4;
        click[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
        click[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
        SendInput(2, click, sizeof(INPUT));
        Check(WaitFor([&] { return !MenuShown(shell); }, MenuMilliseconds), "a click elsewhere closes the menu");
    }
    Check(Visible(shell.Form), "the menu leaves the shown window");
    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return !Visible(shell.Form) && !Visible(shell.Owner); }), "the next release hides both");

    // A left double click as the system reports it: down, up, double-click, up.
    for (LPARAM m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        Tray(shell, m);
    Check(!Visible(shell.Form), "a double click shows and hides again");

    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return Visible(shell.Form); }), "shown again for minimising");
    SendMessageA(shell.Form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Check(WaitFor([&] { return !Visible(shell.Form) && !Visible(shell.Owner); }) && !IsIconic(shell.Form),
        "SC_MINIMIZE hides the window and its taskbar button instead of minimising");
    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return Visible(shell.Form) && !IsIconic(shell.Form); }), "the tray brings it back after minimising");

    // A minimise command with low bits set is the ordinary minimise of the application.
    SendMessageA(shell.Form, WM_SYSCOMMAND, SC_MINIMIZE | 2, 0);
    Check(WaitFor([&] { return IsIconic(shell.Owner) != FALSE; }), "SC_MINIMIZE with low bits set minimises the application");
    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return !Visible(shell.Owner); }), "then the tray hides it");
    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return Visible(shell.Form) && !IsIconic(shell.Owner); }), "and the next release restores it");
    Close(shell, "tray");
}

void TestTaskbarCreated()
{
    TShell shell;
    if (!Start(shell))
        return;
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = shell.Form;
    data.uID = 1;
    Shell_NotifyIconA(NIM_DELETE, &data);
    Check(!IconPresent(shell.Form), "the icon is gone as in a restarted notification area");
    SendMessageA(shell.Form, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    Check(WaitFor([&] { return IconPresent(shell.Form); }), "\"TaskbarCreated\" adds the icon again");
    Close(shell, "taskbar created");
}

// A Cyrillic letter reaches the title list as typed, on a system whose ANSI code page has
// no Cyrillic: the list moves to the Russian title, which begins with it.
void TestTypedCyrillic()
{
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    UINT codePage = GetACP();
    TShell shell;
    if (!Start(shell))
        return;
    Check(Selected(shell) == 1, "the English title is selected at first");
    PostMessageW(shell.Combo, WM_CHAR, 0x0413, 1);  // the Cyrillic capital Ghe
    Check(WaitFor([&] { return Selected(shell) == 0; }, 5000),
        "a typed Cyrillic letter selects the Russian title (code page " + std::to_string(codePage) + ", item " +
            std::to_string(Selected(shell)) + ")");
    Close(shell, "typed Cyrillic");
}

const char RunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The user's "Varnhold" value under the Run key, or NoFile.
std::string RunValue()
{
    char value[1024] = {};
    DWORD bytes = sizeof value - 1;
    if (RegGetValueA(HKEY_CURRENT_USER, RunKey, "Varnhold", RRF_RT_REG_SZ, nullptr, value, &bytes) != ERROR_SUCCESS)
        return NoFile;
    return value;
}

void SetRunValue(const std::string& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, RunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != 0)
        return;
    if (value == NoFile)
        RegDeleteValueA(key, "Varnhold");
    else
        RegSetValueExA(key, "Varnhold", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
            static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

// One running Varnhold for all of it: the menu shows the window, writes and removes the Run
// value by what the registry holds when it opens, and hides the window; a second start hands
// over to the running one; the menu's Exit ends it as closing the window does.
void TestTrayMenu()
{
    RemoveSettings();
    SetRunValue(NoFile);
    TAtEnd clean{[] {
        RemoveSettings();
        // Left behind, the value would start Varnhold with the prefix's next session.
        SetRunValue(NoFile);
    }};
    TTrayStandIn tray;
    OpenTray(tray);
    TShell shell;
    if (!Start(shell))
        return;

    // The first item toggles the window as the left click does: "Show Varnhold" while it is
    // hidden, as after start-up.
    if (HWND menu = ShowMenu(shell, "hidden window"); menu && Choose(shell, menu, 1, "show"))
        Check(WaitFor([&] { return Visible(shell.Form) && Visible(shell.Owner); }, MenuMilliseconds),
            "the first item shows the hidden window");

    // Start with Windows, the second item: its check mark is what the registry holds when
    // the menu opens, so choosing it writes the value wherever that was not this program.
    std::string ours = Quoted(VarnholdExe());
    struct Step {
        const char* What;
        std::string Before;  // written by the test before the menu opens; NoFile: none
        std::string After;
    };
    const Step steps[] = {
        {"no value: checking it", NoFile, ours},
        {"its own value: unchecking it", ours, NoFile},
        {"a value starting another copy: checking it", "\"C:\\Old\\Varnhold.exe\"", ours},
        {"the value removed behind its back: checking it", NoFile, ours},
    };
    for (const Step& step : steps) {
        SetRunValue(step.Before);
        HWND menu = ShowMenu(shell, step.What);
        if (menu == nullptr || !Choose(shell, menu, 2, step.What))
            break;
        bool written = WaitFor([&] { return RunValue() == step.After; }, MenuMilliseconds);
        Check(written, std::string(step.What) + " leaves the Run value " + step.After + " (reads " + RunValue() + ")");
    }

    // "Hide Varnhold" while it is shown. (Under Wine without a window manager, on a busy
    // machine, a menu opened the moment after the window was hidden is at times closed again
    // before it takes a key; the next menu here opens after the second start.)
    if (HWND menu = ShowMenu(shell, "shown window"); menu && Choose(shell, menu, 1, "hide"))
        Check(WaitFor([&] { return !Visible(shell.Form) && !Visible(shell.Owner); }, MenuMilliseconds),
            "the first item hides the shown window");

    // A second start while this one runs: it ends at once, without a box or an icon of its
    // own, and brings up the running one's window.
    TProcess second;
    if (!Launch(second, Quoted(VarnholdExe()))) {
        Check(false, "a second Varnhold.exe starts");
        return;
    }
    DWORD secondId = second.Info.dwProcessId;
    bool ended = Exited(second, 10000);
    DWORD exitCode = 1;
    if (ended)
        GetExitCodeProcess(second.Info.hProcess, &exitCode);
    Check(ended && exitCode == 0, "a second start ends by itself within 10 s, with exit code 0 (" +
        std::to_string(exitCode) + ")");
    if (!ended && FindMessageBox(secondId))
        Check(false, "the second start shows a box: \"" + MessageBoxText(FindMessageBox(secondId)) + "\"");
    Check(!tray.OtherAdded(shell.Form), "the second start adds no tray icon");
    Check(WaitFor([&] { return Visible(shell.Form); }, MenuMilliseconds), "and the running Varnhold shows its window");
    Check(HotkeyTaken(VK_F10) && HotkeyTaken(VK_F11) && IconPresent(shell.Form),
        "the running one keeps its keys and its icon");
    Kill(second);

    // Exit, the last item, ends Varnhold as closing its window does.
    HWND form = shell.Form;
    if (HWND menu = ShowMenu(shell, "exit"); menu && Choose(shell, menu, 3, "exit")) {
        bool exited = Exited(shell.Process, StartMilliseconds);
        Check(exited, "Exit ends Varnhold");
        if (exited) {
            CheckIni("800\r\n0\r\n1\r\n" + DefaultKeyLines, "after Exit");
            Check(DefaultKeysTaken(false), "every hotkey is free after Exit");
            Check(tray.Received(NIM_DELETE, form) && !tray.HasIcon(form), "the tray icon is removed at Exit");
        }
    }
    Kill(shell);
}

}  // namespace

int main(int argc, char** argv)
{
    return RunShellTests(argc, argv, {
        {"first-start", TestFirstStart},
        {"tray", TestTrayAndMinimise},
        {"taskbar-created", TestTaskbarCreated},
        {"typed-cyrillic", TestTypedCyrillic},
        {"tray-menu", TestTrayMenu},
    });
}
