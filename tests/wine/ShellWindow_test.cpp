// Tests of Varnhold's window and tray icon through the real Varnhold.exe under Wine: the
// state after start-up, the tray toggle, minimise, close, the notification area being
// recreated, and Cyrillic letters typed into the title list.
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
    Check(HotkeyTaken(VK_F10) && HotkeyTaken(VK_F11), "F10 and F11 are registered");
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
    Check(client.right == 172 && client.bottom == 22, "client area 172 x 22");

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
    CheckIni("800\r\n0\r\n1\r\n", "closing after a first start");
    Check(!HotkeyTaken(VK_F10) && !HotkeyTaken(VK_F11), "both hotkeys are free after close");
    Check(!IconPresent(shell.Form), "the tray icon is gone after close");
}

void TestTrayAndMinimise()
{
    RemoveSettings();
    TShell shell;
    if (!Start(shell))
        return;
    // The double-click message, moves and the other buttons leave the window as it is.
    for (LPARAM other : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
             WM_RBUTTONDBLCLK, WM_MBUTTONUP}) {
        Tray(shell, other);
        Check(!Visible(shell.Form), "tray message " + std::to_string(other) + " does not show the window");
    }
    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return Visible(shell.Form) && Visible(shell.Owner); }), "left-button release shows the window and its taskbar button");
    Check(Visible(shell.Combo), "the title list shows with the window");
    Tray(shell, WM_RBUTTONUP);
    Check(Visible(shell.Form), "a right click leaves the shown window");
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

}  // namespace

int main(int argc, char** argv)
{
    return RunShellTests(argc, argv, {
        {"first-start", TestFirstStart},
        {"tray", TestTrayAndMinimise},
        {"taskbar-created", TestTaskbarCreated},
        {"typed-cyrillic", TestTypedCyrillic},
    });
}
