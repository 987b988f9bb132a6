// Faults a player would meet, through the real Varnhold.exe under Wine: settings on a
// system whose Windows folder cannot be written, a save that fails at close, a game that
// stops answering in the middle of an action, no title chosen, a system that refuses
// MOD_NOREPEAT, and Cyrillic letters typed into the title list.
//
//   ShellFaults_test                 all tests
//   ShellFaults_test test NAME       one of them
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "practice/ExchangeModel.h"
#include "shell/HotkeyRegistration.h"

namespace {

const UINT WM_TRAYICONNOTIFY = 0x047B;

int Failures = 0;

void Check(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok)
        ++Failures;
}

// Waits for `done` while handling this thread's messages (a stand-in game window of this
// thread must answer the presses Varnhold sends it). False once `milliseconds` have passed.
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
        if (GetTickCount() - start > milliseconds)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// --- Files ------------------------------------------------------------------------------

std::string WindowsIni()
{
    char dir[MAX_PATH] = {};
    GetWindowsDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\Varnhold.ini";
}

std::string UserFolder()
{
    char dir[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, dir);
    return std::string(dir) + "\\Varnhold";
}

std::string UserIni()
{
    return UserFolder() + "\\Varnhold.ini";
}

// The file's text, or "<no file>".
std::string ReadText(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<no file>";
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(file);
    return text;
}

void WriteText(const std::string& path, const std::string& text)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

// A file, or a directory put there to block one, is gone.
void Remove(const std::string& path)
{
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileA(path.c_str()))
        RemoveDirectoryA(path.c_str());
}

// No settings file anywhere, nothing blocking one.
void RemoveSettings()
{
    for (const std::string& path : {WindowsIni(), WindowsIni() + ".new", UserIni(), UserIni() + ".new"})
        Remove(path);
    Remove(UserFolder());
}

// Runs `Undo` when the test ends, on every path out of it.
struct TAtEnd {
    std::function<void()> Undo;
    ~TAtEnd() { Undo(); }
};

std::string Shown(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

void CheckText(const std::string& path, const std::string& expected, const std::string& what)
{
    std::string text = ReadText(path);
    Check(text == expected, what + ": " + path + " is \"" + Shown(expected) + "\" (read \"" + Shown(text) + "\")");
}

// --- Varnhold -----------------------------------------------------------------------------

// <build>, from this program's path <build>/tests/wine/ShellFaults_test.exe.
std::string BuildFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir = path;
    for (int i = 0; i < 3; ++i)
        dir.erase(dir.find_last_of('\\'));
    return dir;
}

// A path in quotes, for a command line.
std::string Quoted(const std::string& path)
{
    std::string quoted = "\"";
    quoted += path;
    quoted += '"';
    return quoted;
}

HWND FindForm()
{
    return FindWindowA("TFMain", "Varnhold");
}

HWND FindMessageBox()
{
    return FindWindowA("#32770", "Varnhold");
}

// Whether another thread holds `key` as a hotkey without modifiers. Only asked while no
// Varnhold of this test is running or starting, so that it never takes a key from one.
bool HotkeyTaken(UINT key)
{
    if (!RegisterHotKey(nullptr, 0x3000 + key, 0, key))
        return true;
    UnregisterHotKey(nullptr, 0x3000 + key);
    return false;
}

// A program this test started; ended on every path, by force when it is still running.
struct TProcess {
    PROCESS_INFORMATION Info = {};

    bool Start(std::string command)
    {
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        return CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &Info);
    }
    bool Exited(DWORD milliseconds)
    {
        bool exited = false;
        WaitFor([&] { return exited = WaitForSingleObject(Info.hProcess, 0) == WAIT_OBJECT_0; }, milliseconds);
        return exited;
    }
    ~TProcess()
    {
        if (Info.hProcess == nullptr)
            return;
        if (WaitForSingleObject(Info.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(Info.hProcess, 1);
            WaitForSingleObject(Info.hProcess, 10000);
        }
        CloseHandle(Info.hProcess);
        CloseHandle(Info.hThread);
    }
};

struct TShell {
    TProcess Process;
    HWND Form = nullptr;
    HWND Combo = nullptr;
};

// Starts Varnhold.exe and waits until its start-up is over: the process waits for input,
// its window answers, and no message box is open.
bool Start(TShell& shell)
{
    if (!shell.Process.Start(Quoted(BuildFolder() + "\\Varnhold.exe"))) {
        Check(false, "Varnhold.exe starts");
        return false;
    }
    // Polled while this thread's windows answer: Varnhold's start-up may send to them.
    if (!WaitFor([&] { return WaitForInputIdle(shell.Process.Info.hProcess, 0) == 0; }, 30000)) {
        Check(false, "Varnhold waits for input within 30 s of its start");
        return false;
    }
    DWORD_PTR result = 0;
    bool answers = WaitFor([&] {
        shell.Form = FindForm();
        return shell.Form != nullptr &&
               SendMessageTimeoutA(shell.Form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result) != 0;
    }, 30000);
    if (!answers) {
        Check(false, "Varnhold's window appears and answers within 30 s");
        return false;
    }
    if (FindMessageBox() != nullptr) {
        Check(false, "Varnhold starts without a message box");
        return false;
    }
    shell.Combo = FindWindowExA(shell.Form, nullptr, "ComboBox", nullptr);
    return true;
}

// Posted, so that it queues behind anything posted before it, and it works on a Varnhold
// that is busy sending.
bool Close(TShell& shell)
{
    PostMessageA(shell.Form, WM_CLOSE, 0, 0);
    return shell.Process.Exited(10000);
}

RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

int Selected(TShell& shell)
{
    return static_cast<int>(SendMessageW(shell.Combo, CB_GETCURSEL, 0, 0));
}

// --- A stand-in game window of this thread: the exchange-screen model in 800 x 600 ----------

struct TGameStandIn {
    TExchangeModel Model;
    HWND Handle = nullptr;
    std::vector<DWORD> Bits = std::vector<DWORD>(800 * 600);
    int Presses = 0;

    void Render()
    {
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                COLORREF c = Model.PixelAt(x, y);
                Bits[y * 800 + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
            }
    }
    void Draw(HDC dc)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 800;
        info.bmiHeader.biHeight = -600;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, 800, 600, 0, 0, 0, 600, Bits.data(), &info, DIB_RGB_COLORS);
        GdiFlush();
    }
    ~TGameStandIn()
    {
        if (Handle)
            DestroyWindow(Handle);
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
        Game->Model.PressAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        ++Game->Presses;
        Game->Render();
        HDC dc = GetDC(window);
        Game->Draw(dc);
        ReleaseDC(window, dc);
        return 0;
    }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// One stack a side and an item a side, so that either hotkey would press. Topmost, so that
// it is the first window a lookup by title meets; placed clear of Varnhold's window.
void OpenGame(TGameStandIn& game, const char* title)
{
    Game = &game;
    game.Model.Left[1] = {1, 10};
    game.Model.Right[1] = {2, 5};
    game.Model.LeftItem[5] = 7;
    game.Model.RightItem[9] = 8;
    game.Render();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = GameProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "ShellFaultsGame";
    RegisterClassA(&wc);
    game.Handle = CreateWindowExA(WS_EX_TOPMOST, "ShellFaultsGame", title, WS_POPUP | WS_VISIBLE, 0, 100, 800, 600,
        nullptr, nullptr, wc.hInstance, nullptr);
    UpdateWindow(game.Handle);
}

// --- The tests --------------------------------------------------------------------------

// The Windows folder cannot be written (a directory stands where the file would go): the
// settings go to the user's own file and come back from it; a later save that reaches the
// Windows folder removes the user's file; a file in the Windows folder alone is still read.
void TestSettingsWhereTheWindowsFolderIsBlocked()
{
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    CreateDirectoryA(WindowsIni().c_str(), nullptr);
    {
        TShell shell;
        if (!Start(shell))
            return;
        SetWindowPos(shell.Form, nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(shell.Combo, CB_SETCURSEL, 0, 0);
        Check(Close(shell), "blocked Windows folder: Varnhold ends when closed");
    }
    CheckText(UserIni(), "123\r\n45\r\n0\r\n", "a save the Windows folder refuses goes to the user's file");
    {
        TShell shell;
        if (!Start(shell))
            return;
        RECT rect = WindowRect(shell.Form);
        Check(rect.left == 123 && rect.top == 45, "the moved window survives a restart (at " +
            std::to_string(rect.left) + ", " + std::to_string(rect.top) + ")");
        Check(Selected(shell) == 0, "the Russian title survives a restart (item " + std::to_string(Selected(shell)) + ")");
        // The folder can be written again: the next save goes there and the user's file goes.
        RemoveDirectoryA(WindowsIni().c_str());
        SetWindowPos(shell.Form, nullptr, 130, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Check(Close(shell), "unblocked: Varnhold ends when closed");
    }
    CheckText(WindowsIni(), "130\r\n50\r\n0\r\n", "a save the Windows folder takes");
    CheckText(UserIni(), "<no file>", "the user's file is removed once the Windows folder holds the settings");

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
        WriteText(WindowsIni(), c.WindowsText);
        if (c.UserText) {
            CreateDirectoryA(UserFolder().c_str(), nullptr);
            WriteText(UserIni(), c.UserText);
        }
        TShell shell;
        if (!Start(shell))
            return;
        RECT rect = WindowRect(shell.Form);
        Check(rect.left == c.Left && rect.top == c.Top && Selected(shell) == c.Item,
            std::string(c.What) + " is read (at " + std::to_string(rect.left) + ", " + std::to_string(rect.top) +
                ", item " + std::to_string(Selected(shell)) + ")");
        Check(Close(shell), std::string(c.What) + ": Varnhold ends when closed");
    }
}

// A stand-in notification area. Wine's Shell_NotifyIcon hands each call to the first
// top-level "Shell_TrayWnd" window as WM_COPYDATA (dwData the NIM_ command, wParam the icon's
// window); a topmost one made here is that window, and it sees what Varnhold asks of the
// notification area. Wine's own removes a gone window's icons by itself, so only a stand-in
// shows whether Varnhold removed its icon.
struct TTrayStandIn {
    HWND Handle = nullptr;
    std::vector<std::pair<ULONG_PTR, HWND>> Calls;

    bool Received(ULONG_PTR command, HWND owner) const
    {
        for (const auto& call : Calls)
            if (call.first == command && call.second == owner)
                return true;
        return false;
    }
    ~TTrayStandIn()
    {
        if (Handle)
            DestroyWindow(Handle);
    }
};

TTrayStandIn* Tray = nullptr;

LRESULT CALLBACK TrayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA && Tray) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        Tray->Calls.push_back({data->dwData, reinterpret_cast<HWND>(wParam)});
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void OpenTray(TTrayStandIn& tray)
{
    Tray = &tray;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TrayProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Shell_TrayWnd";
    RegisterClassA(&wc);
    tray.Handle = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "Shell_TrayWnd", nullptr, WS_POPUP, 0, 0, 1, 1,
        nullptr, nullptr, wc.hInstance, nullptr);
}

// Neither the Windows folder nor the user's folder can be written: the save fails, and the
// close still frees both keys and removes the icon.
void TestFailedSaveStillCleansUp()
{
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    CreateDirectoryA(WindowsIni().c_str(), nullptr);
    CreateDirectoryA(UserFolder().c_str(), nullptr);
    CreateDirectoryA(UserIni().c_str(), nullptr);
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
        Check(Close(shell), "blocked save: Varnhold ends when closed");
        Check(tray.Received(NIM_DELETE, form), "blocked save: Varnhold removes its tray icon at close");
    }
    Check(!HotkeyTaken(VK_F10) && !HotkeyTaken(VK_F11), "blocked save: both hotkeys are free after close");
    Check(ReadText(WindowsIni()) == "<no file>" && ReadText(UserIni()) == "<no file>", "blocked save: no file written");
}

int StatePresses(const std::string& statePath)
{
    std::string text = ReadText(statePath);
    int presses = 0;
    for (size_t at = 0; (at = text.find("\npress ", at)) != std::string::npos; ++at)
        ++presses;
    return presses;
}

// The practice screen stops answering after its third press; the artifact exchange has 48
// to make. Varnhold gives up on the fourth, answers its own window again within seconds
// (long before the screen does) and closes normally; the screen, once it answers again,
// has received three presses and no more.
void TestHungGame()
{
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string position = std::string(temp) + "ShellFaults-position.txt";
    std::string state = std::string(temp) + "ShellFaults-state.txt";
    std::string text = "screen exchange\nleft slot 1: 1 x 10\nright slot 1: 8 x 10\n";
    for (int g = 1; g <= 17; ++g) {
        text += "left item " + std::to_string(g) + ": " + std::to_string(g) + "\n";
        if (g > 3)
            text += "right item " + std::to_string(g) + ": " + std::to_string(200 + g) + "\n";
    }
    WriteText(position, text);
    Remove(state);
    TAtEnd removeFiles{[&] {
        Remove(position);
        Remove(state);
    }};

    const int HangAfter = 3;
    const int HangSeconds = 20;
    TProcess screen;
    if (!screen.Start(Quoted(BuildFolder() + "\\practice\\PracticeScreen.exe") + " --hang-after " +
            std::to_string(HangAfter) + " --hang-seconds " + std::to_string(HangSeconds) + " " + Quoted(position) +
            " " + Quoted(state))) {
        Check(false, "PracticeScreen.exe starts");
        return;
    }
    HWND screenWindow = nullptr;
    if (WaitForInputIdle(screen.Info.hProcess, 30000) != 0 ||
        !WaitFor([&] { return (screenWindow = FindWindowA("VarnholdPracticeScreen", nullptr)) != nullptr; }, 30000)) {
        Check(false, "the practice screen's window appears within 30 s");
        return;
    }
    TTrayStandIn tray;
    OpenTray(tray);
    TShell shell;
    if (!Start(shell))
        return;
    PostMessageA(shell.Form, WM_HOTKEY, 2, MAKELPARAM(0, VK_F11));
    if (!WaitFor([&] { return StatePresses(state) == HangAfter; }, 20000)) {
        Check(false, "the practice screen reports its third press and hangs, within 20 s (" +
            std::to_string(StatePresses(state)) + " presses)");
        return;
    }
    DWORD hangStart = GetTickCount();
    PostMessageA(shell.Form, WM_TRAYICONNOTIFY, 1, WM_LBUTTONUP);
    bool answered = WaitFor([&] { return IsWindowVisible(shell.Form) != FALSE; }, 8000);
    Check(answered, "Varnhold shows its window on a tray click within 8 s of the game hanging (took " +
        std::to_string(GetTickCount() - hangStart) + " ms)");
    Check(GetTickCount() - hangStart < HangSeconds * 1000u, "and before the game answers again");
    bool closed = Close(shell);
    Check(closed, "Varnhold ends within 10 s when closed while the game hangs");
    Check(tray.Received(NIM_ADD, shell.Form) && tray.Received(NIM_DELETE, shell.Form), "its tray icon is removed at close");
    if (closed)
        Check(!HotkeyTaken(VK_F10) && !HotkeyTaken(VK_F11), "both hotkeys are free after close");

    // The hang over, the screen writes its state on request: no press came after the third.
    DWORD_PTR written = 0;
    bool wrote = SendMessageTimeoutA(screenWindow, RegisterWindowMessageA("VarnholdPracticeWriteState"), 0, 0,
                     SMTO_NORMAL, (HangSeconds + 30) * 1000, &written) != 0 && written == 1;
    Check(wrote, "the practice screen answers again after its hang");
    Check(StatePresses(state) == HangAfter, "the game received " + std::to_string(HangAfter) +
        " presses and no more (" + std::to_string(StatePresses(state)) + ")");
    PostMessageA(screenWindow, WM_CLOSE, 0, 0);
    Check(screen.Exited(10000), "the practice screen ends when closed");
}

// Nothing selected in the list (the settings file's third line -1 or out of range): an
// untitled window that looks like the exchange screen is neither read nor pressed.
void TestNoTitleNoLookup()
{
    TAtEnd clean{RemoveSettings};
    for (const char* settings : {"800\r\n0\r\n-1\r\n", "800\r\n0\r\n5\r\n"}) {
        RemoveSettings();
        WriteText(WindowsIni(), settings);
        TShell shell;
        if (!Start(shell))
            return;
        Check(Selected(shell) == -1, "nothing is selected with \"" + Shown(settings) + "\"");
        TGameStandIn untitled;
        OpenGame(untitled, "");
        PostMessageA(shell.Form, WM_HOTKEY, 1, MAKELPARAM(0, VK_F10));
        PostMessageA(shell.Form, WM_HOTKEY, 2, MAKELPARAM(0, VK_F11));
        // Handled after both hotkeys: once the window shows, both actions are over.
        PostMessageA(shell.Form, WM_TRAYICONNOTIFY, 1, WM_LBUTTONUP);
        Check(WaitFor([&] { return IsWindowVisible(shell.Form) != FALSE; }), "Varnhold handles both hotkeys and a tray click");
        Check(untitled.Presses == 0, "no title: the untitled window got no press (" + std::to_string(untitled.Presses) + ")");
        Check(Close(shell), "no title: Varnhold ends when closed");
    }
}

// Windows Vista refuses MOD_NOREPEAT: the registration is made again without it, and only a
// key that is really taken fails. Run with the real RegisterHotKey behind a refusal of the
// flag, while no Varnhold is running.
void TestNoRepeatRefused()
{
    struct Case {
        const char* What;
        bool TakenElsewhere;
        bool Registered;
    };
    const Case cases[] = {
        {"a free key", false, true},
        {"a key another program holds", true, false},
    };
    for (const Case& c : cases) {
        if (c.TakenElsewhere && !RegisterHotKey(nullptr, 1, 0, VK_F10)) {
            Check(false, "this test can hold F10 itself");
            continue;
        }
        std::vector<unsigned> tried;
        bool registered = RegisterWithoutRepeat([&](unsigned modifiers) {
            tried.push_back(modifiers);
            if (modifiers & ModNoRepeat) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return false;
            }
            return RegisterHotKey(nullptr, 2, modifiers, VK_F10) != 0;
        });
        Check(registered == c.Registered && tried == std::vector<unsigned>{ModNoRepeat, 0},
            std::string("flag refused, ") + c.What + ": tried with and without the flag, " +
                (c.Registered ? "registered" : "not registered"));
        if (registered) {
            Check(!RegisterHotKey(nullptr, 3, 0, VK_F10), "flag refused, a free key: F10 is held after the fallback");
            UnregisterHotKey(nullptr, 2);
        }
        if (c.TakenElsewhere)
            UnregisterHotKey(nullptr, 1);
    }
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
    Check(Close(shell), "typed Cyrillic: Varnhold ends when closed");
}

}  // namespace

int main(int argc, char** argv)
{
    struct Test {
        const char* Name;
        void (*Run)();
    };
    const Test tests[] = {
        {"settings-blocked", TestSettingsWhereTheWindowsFolderIsBlocked},
        {"failed-save", TestFailedSaveStillCleansUp},
        {"hung-game", TestHungGame},
        {"no-title", TestNoTitleNoLookup},
        {"no-repeat-refused", TestNoRepeatRefused},
        {"typed-cyrillic", TestTypedCyrillic},
    };
    if (FindForm() != nullptr) {
        std::printf("FAIL another Varnhold is running; the tests need the desktop to themselves\n");
        return 1;
    }
    const char* only = argc >= 3 && std::strcmp(argv[1], "test") == 0 ? argv[2] : nullptr;
    for (const Test& test : tests)
        if (only == nullptr || std::strcmp(only, test.Name) == 0)
            test.Run();
    std::printf("%d failure(s)\n", Failures);
    return Failures == 0 ? 0 : 1;
}
