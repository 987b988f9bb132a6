// Tests of the resident shell through the real Varnhold.exe under Wine: start-up state,
// the tray toggle, minimise, the settings file on close and at session end, a failed save,
// the notification area being recreated, a hotkey held by another program, and hotkey
// messages reaching the action. Run without arguments it is the test; with a command it is
// a helper for ShellKeys_test.sh (see Usage below).
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "practice/ExchangeModel.h"

namespace {

const char EnglishTitle[] = "Heroes of Might and Magic III";
// The Russian edition's title as its ANSI window carries it: Windows-1251 bytes.
const char RussianTitleBytes[] = "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III";
// The same title in UTF-16, for comparison with what the list returns through the W calls; neither
// constant depends on the code page in which this source is compiled.
const wchar_t RussianTitleText[] =
    L"\u0413\u0435\u0440\u043e\u0438 \u041c\u0435\u0447\u0430 \u0438 \u041c\u0430\u0433\u0438\u0438 III";
// The tests send this message to Varnhold's window in place of the notification area, with the
// icon's number 1 in wParam and the mouse message in lParam.
const UINT WM_TRAYICONNOTIFY = 0x047B;

// Counted by Check over all tests and rounds; main turns it into the exit code.
int Failures = 0;

// A failed check is counted and the test goes on; a caller that can't continue has to return by
// itself. The flush puts each result out at once, so the lines are there even if the program hangs
// later.
void Check(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok)
        ++Failures;
}

// Waits for `done` while handling this thread's messages (the shell's presses are sent to
// the stand-in game window, which lives on this thread).
bool WaitFor(const std::function<bool()>& done, DWORD milliseconds = 10000)
{
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (done())
            return true;
        // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10
        // it gives 32. The check comes after done(), so the condition is tried at least once even
        // with a limit of 0.
        if (GetTickCount() - start > milliseconds)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// Handles messages for a while: used only where the test must show that something does
// NOT happen (no second message box, no further action).
void Settle(DWORD milliseconds)
{
    // The condition never holds, so the whole time passes, with messages handled throughout.
    WaitFor([] { return false; }, milliseconds);
}

std::string IniPath()
{
    char dir[MAX_PATH] = {};
    GetWindowsDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\Varnhold.ini";
}

// Returns false only when the file can't be opened. An empty file gives true and an empty text, so
// CheckIni can tell it from a missing one.
bool ReadIni(std::string& text)
{
    text.clear();
    HANDLE file = CreateFileA(IniPath().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char buffer[256];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(file);
    return true;
}

void WriteIni(const std::string& text)
{
    // CREATE_ALWAYS is refused on a read-only file, so the attribute is cleared first. If there is
    // no file yet, this call fails without effect and the next one creates it.
    SetFileAttributesA(IniPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    HANDLE file = CreateFileA(IniPath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

// Leaves no settings file, whether one was there or not. DeleteFile refuses a read-only file,
// hence the attribute is reset first.
void RemoveIni()
{
    SetFileAttributesA(IniPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(IniPath().c_str());
}

// Writes line ends as visible \r and \n, so that a settings file fits on one result line and
// "300\n" can be told from "300\r\n".
std::string Shown(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\r')
            out.append("\\r");
        else if (c == '\n')
            out.append("\\n");
        else
            out.push_back(c);
    }
    return out;
}

// Compares byte for byte, line ends included. A missing file fails even when the expected text is
// empty.
void CheckIni(const std::string& expected, const std::string& what)
{
    std::string text;
    bool read = ReadIni(text);
    Check(read && text == expected, what + ": Varnhold.ini is \"" + Shown(expected) + "\" (read \"" +
        (read ? Shown(text) : std::string("<no file>")) + "\")");
}

// Finds the window while it is hidden too, which is its state after start-up. The class is needed
// besides the title, because the owner window is also titled "Varnhold".
HWND FindForm()
{
    return FindWindowA("TFMain", "Varnhold");
}

// "#32770" is the system's class for dialogs, message boxes included; the title narrows it to
// Varnhold's.
HWND FindMessageBox()
{
    return FindWindowA("#32770", "Varnhold");
}

// The first static control of a message box with text: the message itself.
std::string MessageBoxText(HWND box)
{
    for (HWND child = FindWindowExA(box, nullptr, "Static", nullptr); child;
         child = FindWindowExA(box, child, "Static", nullptr)) {
        char text[256] = {};
        GetWindowTextA(child, text, sizeof text);
        // A message box's icon is a Static control as well, but without text, so empty ones are
        // passed over.
        if (text[0])
            return text;
    }
    return {};
}

// Whether another thread already holds `key` as a hotkey without modifiers.
bool HotkeyTaken(UINT key)
{
    // Registration is the only question asked of the system: it fails while the combination is
    // held. On success the key is given back at once, or the probe itself would keep it from
    // Varnhold. The number is derived from the key, 0x3079 for F10 (0x79), and so stays clear of
    // the number 1 under which this program holds F10 elsewhere.
    if (!RegisterHotKey(nullptr, 0x3000 + key, 0, key))
        return true;
    UnregisterHotKey(nullptr, 0x3000 + key);
    return false;
}

// Whether the notification area holds the icon of `form` with number 1: changing nothing
// about an icon succeeds only when the icon is there.
bool IconPresent(HWND form)
{
    NOTIFYICONDATAA data = {};
    // uFlags stays 0, so NIM_MODIFY changes no image, tip or callback. The window and the number
    // together name the icon, so any process can ask.
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = form;
    data.uID = 1;
    return Shell_NotifyIconA(NIM_MODIFY, &data);
}

std::string ProgramPath()
{
    // This program is <build>/tests/wine/ShellProbe_test.exe; Varnhold.exe is <build>/.
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir = path;
    // Each pass cuts the last part of the path: <build>\tests\wine\ShellProbe_test.exe becomes
    // <build>\tests\wine, then <build>\tests, then <build>. The result doesn't depend on the
    // current folder, but it does on this program's place in the build tree.
    for (int i = 0; i < 3; ++i)
        dir.erase(dir.find_last_of('\\'));
    return dir + "\\Varnhold.exe";
}

// One run of Varnhold as seen from outside. Start fills it; Close or Kill gives back the two
// process handles, after which the same object can be started again. The window handles keep their
// old values after the end, which lets a test ask whether the icon of the closed window is gone.
struct TShell {
    PROCESS_INFORMATION Process = {};
    HWND Form = nullptr;
    HWND Combo = nullptr;
    HWND Owner = nullptr;
};

// Starts Varnhold.exe; waits for its window. With `settled`, also for the end of its
// start-up: both hotkeys held and the icon added (settings are loaded right after).
bool Start(TShell& shell, bool settled = true)
{
    std::string command = ProgramPath();
    // The quotes keep a path with spaces together: without an application name, CreateProcess
    // takes the program from the first word of the command line.
    command.insert(command.begin(), '"');
    command.push_back('"');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &shell.Process)) {
        Check(false, "Varnhold.exe starts (" + command + ")");
        return false;
    }
    if (!WaitFor([&] { return (shell.Form = FindForm()) != nullptr; })) {
        Check(false, "Varnhold's window appears");
        return false;
    }
    // The list is created just after the window.
    WaitFor([&] { return (shell.Combo = FindWindowExA(shell.Form, nullptr, "ComboBox", nullptr)) != nullptr; });
    shell.Owner = GetWindow(shell.Form, GW_OWNER);
    // F11 is the key to wait for because it is registered after F10: when F10 is taken, the
    // message box holds F11 back until it is answered.
    if (settled && !WaitFor([&] { return HotkeyTaken(VK_F11) && IconPresent(shell.Form); })) {
        Check(false, "Varnhold finishes starting");
        return false;
    }
    // The settings are applied just after the last start-up step we can see; a message
    // answered by the window shows that step is over.
    SendMessageA(shell.Form, WM_NULL, 0, 0);
    return true;
}

bool Exited(TShell& shell, DWORD milliseconds = 10000)
{
    bool exited = false;
    // The zero timeout only looks at the process; the waiting is left to WaitFor, so this thread
    // goes on serving its windows while Varnhold shuts down. The assignment also keeps the last
    // answer for the return.
    WaitFor([&] { return exited = WaitForSingleObject(shell.Process.hProcess, 0) == WAIT_OBJECT_0; }, milliseconds);
    return exited;
}

// Sending WM_CLOSE waits until the window has dealt with it, and Exited then waits for the
// process. The settings file and the hotkeys can therefore be checked as soon as this returns.
void Close(TShell& shell, const std::string& what)
{
    SendMessageA(shell.Form, WM_CLOSE, 0, 0);
    Check(Exited(shell), what + ": the program ends when its window is closed");
    CloseHandle(shell.Process.hProcess);
    CloseHandle(shell.Process.hThread);
}

// Ends the program without WM_CLOSE, so its closing steps don't run. The wait matters: a window
// still there would be found by FindForm in the next Start and taken for the new one.
void Kill(TShell& shell)
{
    TerminateProcess(shell.Process.hProcess, 1);
    WaitForSingleObject(shell.Process.hProcess, 10000);
    CloseHandle(shell.Process.hProcess);
    CloseHandle(shell.Process.hThread);
}

// IsWindowVisible asks the parents as well, so the title list counts as hidden while the form is
// hidden. A minimised window still counts as visible, which is why the tests ask IsIconic
// separately.
bool Visible(HWND window)
{
    return IsWindowVisible(window) != FALSE;
}

RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// Sent, not posted: the message has been handled when this returns, so a test can check right away
// that the window did not change.
void Tray(TShell& shell, LPARAM mouseMessage)
{
    SendMessageA(shell.Form, WM_TRAYICONNOTIFY, 1, mouseMessage);
}

// --- A stand-in for the game: the exchange-screen model in an 800 x 600 window ----------

struct TGameStandIn {
    TExchangeModel Model;
    HWND Handle = nullptr;
    // One 32-bit pixel per element, row after row from the top, as Render fills it and Draw hands
    // it to GDI.
    std::vector<DWORD> Bits = std::vector<DWORD>(800 * 600);
    int Presses = 0;
    bool Echo = false;  // print each press (helper mode)

    void Render()
    {
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                COLORREF c = Model.PixelAt(x, y);
                // A COLORREF holds red in its lowest byte, a 32-bit bitmap pixel holds blue there,
                // so the two are exchanged: RGB(255, 128, 0) is 0x0080FF as a COLORREF and
                // 0xFF8000 in Bits.
                Bits[y * 800 + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
            }
    }
    void Draw(HDC dc)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 800;
        // A negative height means the first row is the top one, matching the index y * 800 + x; a
        // positive one would show the picture upside down.
        info.bmiHeader.biHeight = -600;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, 800, 600, 0, 0, 0, 600, Bits.data(), &info, DIB_RGB_COLORS);
        // GDI may batch drawing calls; flushing makes the pixels reach the window before another
        // process reads them.
        GdiFlush();
    }
};

TGameStandIn* Game = nullptr;

LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        Game->Draw(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        // Client coordinates are signed 16-bit values: without the cast a low word of 0xFFFF would
        // read as 65535 instead of -1.
        int x = static_cast<short>(LOWORD(lParam));
        int y = static_cast<short>(HIWORD(lParam));
        Game->Model.PressAt(x, y);
        ++Game->Presses;
        if (Game->Echo) {
            std::printf("press %d,%d\n", x, y);
            std::fflush(stdout);
        }
        // The next read must see the press's effect, as in the game.
        Game->Render();
        // Drawn at once instead of invalidated: a WM_PAINT would come only after this message had
        // returned and the sender had moved on, so its next look could still find the old picture.
        HDC dc = GetDC(window);
        Game->Draw(dc);
        ReleaseDC(window, dc);
        return 0;
    }
    case WM_DESTROY:
        // Ends the GetMessage loop of CommandGame; in the tests WaitFor removes the message and
        // carries on.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// One stack on each side (F10 swaps them with one pair of presses) and an item in a slot
// group of each side (F11 has something to exchange).
void OpenGame(TGameStandIn& game, const char* title)
{
    Game = &game;
    // Different creatures, 1 on the left and 2 on the right, so that a swap can be recognised in
    // the model afterwards and not just by the number of presses.
    game.Model.Left[1] = {1, 10};
    game.Model.Right[1] = {2, 5};
    game.Model.LeftItem[5] = 7;
    game.Model.RightItem[9] = 8;
    // The picture has to be ready before the window is created, because the first WM_PAINT draws
    // whatever Bits holds.
    game.Render();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = GameProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "GameStandIn";
    // For a second game the class already exists and this call fails without harm; the first
    // registration serves both windows.
    RegisterClassA(&wc);
    // A borderless window, so that its client area is the whole 800 x 600 window, placed
    // clear of Varnhold's window and of the notification area's fallback window.
    game.Handle = CreateWindowExA(0, "GameStandIn", title, WS_POPUP | WS_VISIBLE, 0, 100, 800, 600,
        nullptr, nullptr, wc.hInstance, nullptr);
    // Has the first WM_PAINT handled now, without waiting for the caller to reach a message loop.
    UpdateWindow(game.Handle);
}

// --- The test --------------------------------------------------------------------------

void TestFirstStart()
{
    // The position and the selection checked below are those of a start without a settings file;
    // one left by an earlier run would replace them.
    RemoveIni();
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
    // The kind of a combo box is a number in the two lowest style bits (simple 1, drop-down 2,
    // drop-down list 3), so they are compared as a whole; testing one bit would let another kind
    // pass.
    Check((comboStyle & 3) == CBS_DROPDOWNLIST && !(comboStyle & WS_TABSTOP), "a drop-down list without tab stop");
    Check(SendMessageW(shell.Combo, CB_GETCOUNT, 0, 0) == 2 && SendMessageW(shell.Combo, CB_GETCURSEL, 0, 0) == 1,
        "two titles, the English one selected");
    wchar_t item[64] = {};
    // The list belongs to another process, but the system copies the text of this standard message
    // across, so a buffer of our own can be passed.
    SendMessageW(shell.Combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
    Check(std::wcscmp(item, RussianTitleText) == 0, "the Russian title reads as Cyrillic text in the list");
    SendMessageW(shell.Combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item));
    Check(std::wcscmp(item, L"Heroes of Might and Magic III") == 0, "the English title is item 1");

    Close(shell, "first start");
    // The file's three lines are left, top and the index of the selected title, here the designed
    // position and the English title.
    CheckIni("800\r\n0\r\n1\r\n", "closing after a first start");
    Check(!HotkeyTaken(VK_F10) && !HotkeyTaken(VK_F11), "both hotkeys are free after close");
    Check(!IconPresent(shell.Form), "the tray icon is gone after close");
}

void TestTrayAndMinimise()
{
    RemoveIni();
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
    // Of the four messages only the two releases act: the first shows the window, the second hides
    // it.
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
    // A minimised application still has its taskbar button, so it counts as shown: the first
    // release hides it and a second one is needed to bring the window back.
    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return !Visible(shell.Owner); }), "then the tray hides it");
    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return Visible(shell.Form) && !IsIconic(shell.Owner); }), "and the next release restores it");
    Close(shell, "tray");
}

void TestSettingsAcrossRestarts()
{
    RemoveIni();
    TShell shell;
    if (!Start(shell))
        return;
    SetWindowPos(shell.Form, nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // CB_SETCURSEL sends the window no selection notice, so the 0 in the file below shows that the
    // list itself is read at close.
    SendMessageW(shell.Combo, CB_SETCURSEL, 0, 0);
    Close(shell, "moved");
    CheckIni("123\r\n45\r\n0\r\n", "a moved window and the Russian title");
    if (!Start(shell))
        return;
    RECT rect = WindowRect(shell.Form);
    Check(rect.left == 123 && rect.top == 45, "the position survives a restart");
    Check(SendMessageW(shell.Combo, CB_GETCURSEL, 0, 0) == 0, "the selection survives a restart");
    Close(shell, "restarted");

    // Text is put in the file before a start; Left, Top and Selected are what that start has to
    // apply; Written is the whole file expected after closing without any change.
    struct Case {
        const char* Text;
        int Left, Top, Selected;
        const char* Written;
    };
    // In turn: a negative position; bare \n line ends, written back as \r\n; an empty line; an
    // index outside the list, which selects nothing and is saved as -1; leading blanks and
    // hexadecimal, where $20 is 32 and -0x10 is -16, with no line end after the last value; a
    // blank after a number. The third and sixth show that a line that can't be read leaves its
    // value and the later ones as in a first start: "800 " gives 800, 0, 1 although 50 and 0
    // follow.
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
    // The position and the selection now differ from the file, so any write would show in the next
    // check.
    SetWindowPos(shell.Form, nullptr, 77, 88, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(shell.Combo, CB_SETCURSEL, 0, 0);
    // A wParam of FALSE says that the session goes on after all; only TRUE means it is ending.
    // Both are sent, so the file can be read as soon as the call returns.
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
        // Spoil runs after Start and before Close, so that only the save at close meets the
        // obstacle; Undo clears it before the results are looked at.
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
        // Has to come before the check for a leftover: GetFileAttributes finds folders too, and
        // the one made by the first case has the temporary file's name.
        c.Undo();
        CheckIni("11\r\n22\r\n1\r\n", std::string(c.What) + ": the old file stays as it was");
        // The settings went to the user's own file instead, which would be read in place of
        // the Windows folder's by the cases after this one.
        char appData[MAX_PATH] = {};
        SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
        std::string userIni = std::string(appData) + "\\Varnhold\\Varnhold.ini";
        HANDLE user = CreateFileA(userIni.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        // Filled with zeros and read one byte short, so the text always ends in a zero. If the
        // user's file is missing, the read fails, the text stays empty and the check below reports
        // it.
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

void TestTaskbarCreated()
{
    TShell shell;
    if (!Start(shell))
        return;
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = shell.Form;
    data.uID = 1;
    // The icon is named by its window and number, so this program can remove it behind Varnhold's
    // back, as when the notification area starts afresh without it.
    Shell_NotifyIconA(NIM_DELETE, &data);
    Check(!IconPresent(shell.Form), "the icon is gone as in a restarted notification area");
    SendMessageA(shell.Form, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    Check(WaitFor([&] { return IconPresent(shell.Form); }), "\"TaskbarCreated\" adds the icon again");
    Close(shell, "taskbar created");
}

void TestHotkeyHeldElsewhere()
{
    if (!RegisterHotKey(nullptr, 1, 0, VK_F10)) {
        Check(false, "this test can hold F10 itself");
        return;
    }
    TShell shell;
    // Not waited to the end: the message box holds up start-up before F11 is registered, so a
    // settled start would only run into its time limit.
    if (!Start(shell, false)) {
        UnregisterHotKey(nullptr, 1);
        return;
    }
    HWND box = nullptr;
    Check(WaitFor([&] { return (box = FindMessageBox()) != nullptr; }), "a message box appears with F10 taken");
    Check(MessageBoxText(box) == "Unable to assign <F10> as HotKey!",
        "its text is \"Unable to assign <F10> as HotKey!\" (read \"" + MessageBoxText(box) + "\")");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    // Makes up for the wait that Start left out; the WM_NULL after it does the same as at the end
    // of Start.
    Check(WaitFor([&] { return HotkeyTaken(VK_F11) && IconPresent(shell.Form); }), "F11 is registered after the box");
    SendMessageA(shell.Form, WM_NULL, 0, 0);
    Check(FindMessageBox() == nullptr, "the message box showed once");
    Close(shell, "F10 taken");
    // Held until Varnhold has closed, then given back, since the tests and rounds that follow
    // expect F10 to be free.
    UnregisterHotKey(nullptr, 1);
}

void TestHotkeyMessagesRunActions()
{
    RemoveIni();
    TGameStandIn english;
    // The window lives on this thread, so Varnhold's presses get through only while the test is
    // inside WaitFor or Settle, or waits in a SendMessage.
    OpenGame(english, EnglishTitle);
    TShell shell;
    if (!Start(shell))
        return;
    Settle(300);  // the stand-in's first paint
    // Built like the system's own message: the hotkey's number in wParam, modifiers in the low
    // word and the key in the high word of lParam. It is posted, as a real one is, and the key
    // itself is never down.
    PostMessageA(shell.Form, WM_HOTKEY, 1, MAKELPARAM(0, VK_F10));
    bool swapped = WaitFor([&] { return english.Presses == 2; });
    Check(swapped, "a hotkey 1 message swaps the single stacks (" + std::to_string(english.Presses) + " presses)");
    Check(english.Model.Left[1].Creature == 2 && english.Model.Right[1].Creature == 1, "the stacks changed sides");
    // F10 is not down: the shell sees it released at its first look, a few hundredths of a
    // second after the action.
    Settle(300);

    // Repeats arriving before the key was seen up are the same press.
    int before = english.Presses;
    for (int i = 0; i < 3; ++i)
        PostMessageA(shell.Form, WM_HOTKEY, 1, MAKELPARAM(0, VK_F10));
    Check(WaitFor([&] { return english.Presses == before + 2; }), "three quick hotkey 1 messages run one action");
    // The wait above stops at the first two presses, so a second action could still be on its way;
    // three actions would make six presses.
    Settle(500);
    Check(english.Presses == before + 2, "and only one (" + std::to_string(english.Presses - before) + " presses)");
    before = english.Presses;
    PostMessageA(shell.Form, WM_HOTKEY, 1, MAKELPARAM(0, VK_F10));
    Check(WaitFor([&] { return english.Presses == before + 2; }), "a press after the key was up runs its own action");

    before = english.Presses;
    PostMessageA(shell.Form, WM_HOTKEY, 2, MAKELPARAM(0, VK_F11));
    // Waits only for the first press of the exchange, without fixing how many it takes.
    Check(WaitFor([&] { return english.Presses > before; }), "a hotkey 2 message exchanges artifacts");
    DestroyWindow(english.Handle);
    Settle(200);

    // The Russian edition, found by its Windows-1251 title on any code page.
    TGameStandIn russian;
    OpenGame(russian, RussianTitleBytes);
    Settle(300);
    PostMessageA(shell.Form, WM_HOTKEY, 1, MAKELPARAM(0, VK_F10));
    // There is no event to wait for when nothing should happen, so the action gets a fixed time in
    // which a press would show.
    Settle(700);
    Check(russian.Presses == 0, "with the English title chosen the Russian window is left alone");
    SendMessageW(shell.Combo, CB_SETCURSEL, 0, 0);
    PostMessageA(shell.Form, WM_HOTKEY, 1, MAKELPARAM(0, VK_F10));
    Check(WaitFor([&] { return russian.Presses == 2; }), "the Russian title finds the Russian edition's window");
    DestroyWindow(russian.Handle);
    Settle(200);
    Close(shell, "actions");
    RemoveIni();
}

// --- Helper commands for ShellKeys_test.sh ---------------------------------------------

int Usage()
{
    std::printf("usage: ShellProbe_test [test NAME [COUNT] | game SECONDS | hold-f10 SECONDS | wait-started | box TEXT | no-box | close | show]\n");
    return 2;
}

int CommandGame(DWORD seconds)
{
    TGameStandIn game;
    game.Echo = true;
    OpenGame(game, EnglishTitle);
    std::printf("ready\n");
    std::fflush(stdout);
    // The timer goes to the game's window but is caught in the loop below, because GameProc has no
    // case for it.
    SetTimer(game.Handle, 1, seconds * 1000, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == game.Handle)
            DestroyWindow(game.Handle);
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

int CommandHold(DWORD seconds)
{
    bool held = RegisterHotKey(nullptr, 1, 0, VK_F10);
    std::printf("%s\n", held ? "held" : "taken");
    std::fflush(stdout);
    if (held)
        Settle(seconds * 1000);
    return held ? 0 : 1;
}

int CommandWaitStarted()
{
    HWND form = nullptr;
    // Allows 20 s instead of the usual 10, as this command may be started before Varnhold's window
    // exists.
    bool started = WaitFor([&] { return (form = FindForm()) != nullptr && HotkeyTaken(VK_F11) && IconPresent(form); }, 20000);
    std::printf("%s\n", started ? "started" : "not started");
    return started ? 0 : 1;
}

int CommandBox(const char* text)
{
    HWND box = nullptr;
    if (!WaitFor([&] { return (box = FindMessageBox()) != nullptr; })) {
        std::printf("no message box\n");
        return 1;
    }
    std::string shown = MessageBoxText(box);
    std::printf("box: %s\n", shown.c_str());
    // Presses OK whether the text matched or not, so that Varnhold isn't left waiting in the box;
    // the comparison only decides the exit code.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return shown == text ? 0 : 1;
}

int CommandClose()
{
    HWND form = FindForm();
    if (!form)
        return 1;
    DWORD id = 0;
    GetWindowThreadProcessId(form, &id);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    PostMessageA(form, WM_CLOSE, 0, 0);
    // If the process could not be opened there is nothing to wait on, and the answer is "still
    // running".
    bool ended = process && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
    std::printf("%s\n", ended ? "closed" : "still running");
    return ended ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Any first word but "test" is a helper command; an unknown one, or one with the wrong number
    // of arguments, ends in Usage with exit code 2.
    if (argc >= 2 && std::strcmp(argv[1], "test") != 0) {
        std::string command = argv[1];
        if (command == "game" && argc == 3)
            return CommandGame(std::strtoul(argv[2], nullptr, 10));
        if (command == "hold-f10" && argc == 3)
            return CommandHold(std::strtoul(argv[2], nullptr, 10));
        if (command == "wait-started")
            return CommandWaitStarted();
        if (command == "box" && argc == 3)
            return CommandBox(argv[2]);
        // Looks once and doesn't wait, so the caller has to choose a moment at which a box would
        // already be up.
        if (command == "no-box")
            return FindMessageBox() == nullptr ? 0 : 1;
        if (command == "close")
            return CommandClose();
        if (command == "show") {
            HWND form = FindForm();
            if (form && !Visible(form))
                SendMessageA(form, WM_TRAYICONNOTIFY, 1, WM_LBUTTONUP);
            return form && WaitFor([&] { return Visible(form); }) ? 0 : 1;
        }
        return Usage();
    }
    struct Test {
        const char* Name;
        void (*Run)();
    };
    const Test tests[] = {
        {"first-start", TestFirstStart},
        {"tray", TestTrayAndMinimise},
        {"settings", TestSettingsAcrossRestarts},
        {"session-end", TestSessionEnd},
        {"failed-save", TestFailedSave},
        {"taskbar-created", TestTaskbarCreated},
        {"hotkey-held", TestHotkeyHeldElsewhere},
        {"hotkey-messages", TestHotkeyMessagesRunActions},
    };
    // FindForm goes by class and title and can't tell two instances apart, and a running one would
    // hold the hotkeys. The helper commands are past this point already, as they work on a running
    // Varnhold.
    if (FindForm() != nullptr) {
        std::printf("FAIL another Varnhold is running; the tests need the desktop to themselves\n");
        return 1;
    }
    // ShellProbe_test: all tests; ShellProbe_test test NAME [COUNT]: one of them, COUNT times.
    const char* only = nullptr;
    int rounds = 1;
    if (argc >= 3 && std::strcmp(argv[1], "test") == 0) {
        only = argv[2];
        rounds = argc >= 4 ? std::atoi(argv[3]) : 1;
    }
    // Rounds are the outer loop, so a repeated run goes through the chosen tests in table order
    // each time, and failures add up over all of them.
    for (int round = 0; round < rounds; ++round)
        for (const Test& test : tests)
            if (only == nullptr || std::strcmp(only, test.Name) == 0)
                test.Run();
    std::printf("%d failure(s)\n", Failures);
    return Failures == 0 ? 0 : 1;
}
