// The harness of the Wine tests of the resident shell: starts, closes and kills the real
// Varnhold.exe (and other programs a test needs), waits for states with a deadline, reads
// and writes its settings files, finds its message boxes, probes its hotkeys and tray icon,
// and stands in for the notification area. Each Shell*_test.cpp includes it.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "automation/Hotkeys.h"
#include "shell/Main_win.h"
#include "tests/wine/Check.h"

const char EnglishTitle[] = "Heroes of Might and Magic III";
// The Russian edition's title as its ANSI window carries it: Windows-1251 bytes.
const char RussianTitleBytes[] = "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III";
const wchar_t RussianTitleText[] =
    L"\u0413\u0435\u0440\u043e\u0438 \u041c\u0435\u0447\u0430 \u0438 \u041c\u0430\u0433\u0438\u0438 III";
const UINT WM_TRAYICONNOTIFY = 0x047B;

// UTF-16 text as UTF-8, the tests' and the program's own texts' encoding.
inline std::string Utf8(const wchar_t* wide, size_t characters)
{
    int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(characters), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(characters), text.data(), bytes, nullptr, nullptr);
    return text;
}


// Waits for `done` while handling this thread's messages (the shell's presses and its calls
// to the notification area are sent to stand-ins that live on this thread).
inline bool WaitFor(const std::function<bool()>& done, DWORD milliseconds = 10000)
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

// Handles messages for a while: used only where the test must show that something does
// NOT happen (no second message box, no further action).
inline void Settle(DWORD milliseconds)
{
    WaitFor([] { return false; }, milliseconds);
}

// Holds a hotkey for this test's thread, as another program would, until Release or the end
// of its life.
struct THeldKey {
    int Id;
    bool Held;
    THeldKey(int id, UINT modifiers, UINT key) : Id(id), Held(RegisterHotKey(nullptr, id, modifiers, key) != FALSE) {}
    ~THeldKey() { Release(); }
    THeldKey(const THeldKey&) = delete;
    THeldKey& operator=(const THeldKey&) = delete;
    void Release()
    {
        if (Held)
            UnregisterHotKey(nullptr, Id);
        Held = false;
    }
};

// Runs `Undo` when the test ends, on every path out of it.
struct TAtEnd {
    std::function<void()> Undo;
    ~TAtEnd() { Undo(); }
};

// The settings file in the Windows folder, which Varnhold saves first.
inline std::string IniPath()
{
    char dir[MAX_PATH] = {};
    GetWindowsDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\Varnhold.ini";
}

// The user's own folder of Varnhold's under application data, and the settings file in it,
// which Varnhold reads before the Windows folder's and saves when that one cannot be written.
inline std::string UserFolder()
{
    char dir[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, dir);
    return std::string(dir) + "\\Varnhold";
}

inline std::string UserIniPath()
{
    return UserFolder() + "\\Varnhold.ini";
}

const char NoFile[] = "<no file>";

// The text of the file at `path`, or NoFile.
inline std::string ReadText(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return NoFile;
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(file);
    return text;
}

inline void WriteText(const std::string& path, const std::string& text)
{
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

inline void WriteIni(const std::string& text)
{
    WriteText(IniPath(), text);
}

// A file, or a directory put there to block one, is gone.
inline void Remove(const std::string& path)
{
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileA(path.c_str()))
        RemoveDirectoryA(path.c_str());
}

// No settings file anywhere and nothing blocking one: a user's file left over would be read
// in place of the Windows folder's by the next start.
inline void RemoveSettings()
{
    for (const std::string& path : {IniPath(), IniPath() + ".new", UserIniPath(), UserIniPath() + ".new"})
        Remove(path);
    Remove(UserFolder());
}

inline std::string Shown(const std::string& text)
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

// `expected` may be NoFile.
inline void CheckText(const std::string& path, const std::string& expected, const std::string& what)
{
    std::string text = ReadText(path);
    Check(text == expected, what + ": " + path + " is \"" + Shown(expected) + "\" (read \"" + Shown(text) + "\")");
}

inline void CheckIni(const std::string& expected, const std::string& what)
{
    CheckText(IniPath(), expected, what);
}

inline HWND FindForm()
{
    return FindWindowA("TFMain", "Varnhold");
}

inline DWORD ProcessOf(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

// A message box of Varnhold (of process `processId`, or of any process when 0).
inline HWND FindMessageBox(DWORD processId = 0)
{
    for (HWND box = FindWindowExA(nullptr, nullptr, "#32770", "Varnhold"); box;
         box = FindWindowExA(nullptr, box, "#32770", "Varnhold"))
        if (processId == 0 || ProcessOf(box) == processId)
            return box;
    return nullptr;
}

// The first static control of a message box with text: the message itself, as UTF-8.
inline std::string MessageBoxText(HWND box)
{
    for (HWND child = FindWindowExA(box, nullptr, "Static", nullptr); child;
         child = FindWindowExA(box, child, "Static", nullptr)) {
        wchar_t text[256] = {};
        GetWindowTextW(child, text, 256);
        if (text[0])
            return Utf8(text, wcslen(text));
    }
    return {};
}

// Whether another thread already holds `key` with the modifier keys `modifiers` (MOD_ALT
// ...) as a hotkey. It takes the key for a moment, so a Varnhold starting meanwhile would
// fail to register it: call it only once WaitStarted has said start-up is over, or when no
// Varnhold runs.
inline bool HotkeyTaken(UINT key, UINT modifiers = 0)
{
    if (!RegisterHotKey(nullptr, 0x3000 + key, modifiers, key))
        return true;
    UnregisterHotKey(nullptr, 0x3000 + key);
    return false;
}

// The keys' lines of a settings file with every action on its default key: F10, F11, F6,
// F7, F8, F9, F2.
const std::string DefaultKeyLines = "121\r\n122\r\n117\r\n118\r\n119\r\n120\r\n113\r\n";

// Whether every action's default key is held (by Varnhold, once it has started), or with
// `taken` false, none is.
inline bool DefaultKeysTaken(bool taken = true)
{
    for (const THotkey& hotkey : Hotkeys)
        if (HotkeyTaken(hotkey.Key, hotkey.Modifiers) != taken)
            return false;
    return true;
}

// The main window's controls of the action in row `row` of the action table, and the line
// under them.
inline HWND KeyBox(HWND form, int row)
{
    return GetDlgItem(form, KeyBoxId + row);
}

inline HWND OffButton(HWND form, int row)
{
    return GetDlgItem(form, KeyOffId + row);
}

inline std::string WindowText(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return Utf8(text, wcslen(text));
}

inline std::string KeyLine(HWND form)
{
    return WindowText(GetDlgItem(form, KeyLineId));
}

// The key an action's box shows, as the hotkey control gives it: the virtual-key code in
// the low byte, HOTKEYF_ flags in the high one.
inline WORD BoxShows(HWND form, int row)
{
    return static_cast<WORD>(SendMessageW(KeyBox(form, row), HKM_GETHOTKEY, 0, 0));
}

// The box of row `row` shows `shown` as if the player had typed it, and tells the window
// so as the control tells it of each key typed.
inline void TypeIntoBox(HWND form, int row, WORD shown)
{
    SendMessageW(KeyBox(form, row), HKM_SETHOTKEY, shown, 0);
    SendMessageW(form, WM_COMMAND, MAKEWPARAM(KeyBoxId + row, EN_CHANGE),
        reinterpret_cast<LPARAM>(KeyBox(form, row)));
}

// Whether the notification area holds the icon of `form` with number 1: changing nothing
// about an icon succeeds only when the icon is there.
inline bool IconPresent(HWND form)
{
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = form;
    data.uID = 1;
    return Shell_NotifyIconA(NIM_MODIFY, &data);
}

// One call to the notification area: the NIM_ command, the icon's window, the NIF_ flags,
// and the texts the flags say it carries.
struct TTrayCall {
    ULONG_PTR Command = 0;
    HWND Owner = nullptr;
    UINT Flags = 0;
    std::string Tip;
    std::string InfoTitle;
    std::string Info;
};

// A stand-in notification area on this test's thread. Wine's Shell_NotifyIcon hands each
// call to the first top-level "Shell_TrayWnd" window as WM_COPYDATA (dwData the NIM_
// command, wParam the icon's window); a topmost one made here is that window, and it sees
// what Varnhold asks of the notification area. Wine's own removes a gone window's icons by
// itself, so only a stand-in shows whether Varnhold removed its icon. It answers as a
// notification area does: a change to an icon succeeds only while the window has one, so
// IconPresent and the start-up wait read it as they read the real one.
struct TTrayStandIn {
    HWND Handle = nullptr;
    std::vector<TTrayCall> Calls;

    bool Received(ULONG_PTR command, HWND owner) const
    {
        for (const auto& call : Calls)
            if (call.Command == command && call.Owner == owner)
                return true;
        return false;
    }
    // Whether `owner`'s last add or delete was an add.
    bool HasIcon(HWND owner) const
    {
        bool has = false;
        for (const auto& call : Calls)
            if (call.Owner == owner && (call.Command == NIM_ADD || call.Command == NIM_DELETE))
                has = call.Command == NIM_ADD;
        return has;
    }
    // Whether any window but `owner` asked for an icon.
    bool OtherAdded(HWND owner) const
    {
        for (const auto& call : Calls)
            if (call.Command == NIM_ADD && call.Owner != owner)
                return true;
        return false;
    }
    // The tooltip `owner` last set, "" for none.
    std::string Tip(HWND owner) const
    {
        std::string tip;
        for (const auto& call : Calls)
            if (call.Owner == owner && (call.Flags & NIF_TIP))
                tip = call.Tip;
        return tip;
    }
    // The notifications `owner` asked for, in order.
    std::vector<TTrayCall> Notices(HWND owner) const
    {
        std::vector<TTrayCall> notices;
        for (const auto& call : Calls)
            if (call.Owner == owner && (call.Flags & NIF_INFO))
                notices.push_back(call);
        return notices;
    }
    TTrayStandIn() = default;
    TTrayStandIn(const TTrayStandIn&) = delete;
    TTrayStandIn& operator=(const TTrayStandIn&) = delete;
    ~TTrayStandIn();
};

inline TTrayStandIn* TrayStandIn = nullptr;

inline std::string NarrowText(const BYTE* at, size_t characters)
{
    const auto* wide = reinterpret_cast<const wchar_t*>(at);
    return Utf8(wide, wcsnlen(wide, characters));
}

// Wine's record of a call (shell32's struct notify_data): four 32-bit fields (window, id,
// flags, callback message), then the tooltip of 128 characters, state and mask, the
// notification's text of 256, its time-out, its title of 64. Wine 9 puts the icon's size
// (16 bytes) before the tooltip: told apart by the record's size where no icon follows it.
inline TTrayCall TrayCallOf(ULONG_PTR command, HWND owner, const COPYDATASTRUCT& data)
{
    TTrayCall call;
    call.Command = command;
    call.Owner = owner;
    const BYTE* record = static_cast<const BYTE*>(data.lpData);
    if (data.cbData < 960)
        return call;
    std::memcpy(&call.Flags, record + 8, sizeof call.Flags);
    size_t tip = !(call.Flags & NIF_ICON) && data.cbData == 976 ? 32 : 16;
    if (call.Flags & NIF_TIP)
        call.Tip = NarrowText(record + tip, 128);
    if (call.Flags & NIF_INFO) {
        call.Info = NarrowText(record + tip + 256 + 8, 256);
        call.InfoTitle = NarrowText(record + tip + 256 + 8 + 512 + 4, 64);
    }
    return call;
}

inline LRESULT CALLBACK TrayStandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA && TrayStandIn) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        HWND owner = reinterpret_cast<HWND>(wParam);
        bool had = TrayStandIn->HasIcon(owner);
        TrayStandIn->Calls.push_back(TrayCallOf(data->dwData, owner, *data));
        return data->dwData == NIM_ADD ? !had : had;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

inline TTrayStandIn::~TTrayStandIn()
{
    if (Handle)
        DestroyWindow(Handle);
    TrayStandIn = nullptr;
}

inline void OpenTray(TTrayStandIn& tray)
{
    TrayStandIn = &tray;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TrayStandInProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Shell_TrayWnd";
    RegisterClassA(&wc);
    tray.Handle = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "Shell_TrayWnd", nullptr, WS_POPUP, 0, 0, 1, 1,
        nullptr, nullptr, wc.hInstance, nullptr);
}

// Every wait of these tests gives up after this long and says what it waited for.
const DWORD StartMilliseconds = 30000;

// Waits until Varnhold's start-up is over, looking only, so that whatever it does while
// starting goes as it would without a test: the first idle moment of `process`; the tray
// icon present (its adding, a message sent to the notification area, has been answered);
// then an answer from the window to a message sent after that. While it starts the program
// handles messages only inside that send, which returns before a message sent later is
// handled, and inside a message box; so with no box of it open, the answer came from the
// message loop, after the hotkeys and the settings. Gives false with what it waited for.
inline bool WaitStarted(HWND form, HANDLE process, std::string& waitedFor,
                        DWORD milliseconds = StartMilliseconds)
{
    DWORD start = GetTickCount();
    auto left = [&] {
        DWORD spent = GetTickCount() - start;
        return spent < milliseconds ? milliseconds - spent : 0;
    };
    // Polled while this thread's windows answer: the start-up may send to one of them (a
    // stand-in notification area, a stand-in game), and a blocking wait here would hold it.
    if (process != nullptr &&
        !WaitFor([&] { return WaitForInputIdle(process, 0) == 0; }, left())) {
        waitedFor = "Varnhold waits for input for the first time";
        return false;
    }
    if (!WaitFor([&] { return IconPresent(form); }, left())) {
        waitedFor = "the tray icon is present";
        return false;
    }
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(form, WM_NULL, 0, 0, SMTO_NORMAL, left(), &result)) {
        waitedFor = "the window answers a message";
        return false;
    }
    if (HWND box = FindMessageBox(ProcessOf(form))) {
        waitedFor = "no message box is open (\"" + MessageBoxText(box) + "\" is)";
        return false;
    }
    return true;
}

// <build>, from this program's path <build>/tests/wine/*.exe.
inline std::string BuildFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir = path;
    for (int i = 0; i < 3; ++i)
        dir.erase(dir.find_last_of('\\'));
    return dir;
}

// The Varnhold.exe under test: the one built beside this program, or the one that
// VARNHOLD_EXE names (the 32-bit build runs the same tests that way).
inline std::string VarnholdExe()
{
    const char* chosen = std::getenv("VARNHOLD_EXE");
    if (chosen == nullptr || *chosen == 0)
        return BuildFolder() + "\\Varnhold.exe";
    std::string path = chosen;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// A path in quotes, for a command line.
inline std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

// Every program a test started, for the watchdog to end should the test hang.
inline CRITICAL_SECTION StartedLock;
inline std::vector<HANDLE> StartedProcesses;

// One program started by a test (Varnhold, the practice screen). Whatever path the test
// leaves by, the process does not outlive it.
struct TProcess {
    PROCESS_INFORMATION Info = {};

    TProcess() = default;
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;
    ~TProcess();
};

inline void Kill(TProcess& process)
{
    if (process.Info.hProcess == nullptr)
        return;
    TerminateProcess(process.Info.hProcess, 1);
    WaitForSingleObject(process.Info.hProcess, 10000);
    CloseHandle(process.Info.hProcess);
    CloseHandle(process.Info.hThread);
    process.Info = {};
}

inline TProcess::~TProcess()
{
    Kill(*this);
}

// Starts `command`, ending first whatever `process` held; false when it cannot start.
inline bool Launch(TProcess& process, std::string command)
{
    Kill(process);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
            &process.Info)) {
        process.Info = {};
        return false;
    }
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), process.Info.hProcess, GetCurrentProcess(), &copy, 0, FALSE,
        DUPLICATE_SAME_ACCESS);
    EnterCriticalSection(&StartedLock);
    StartedProcesses.push_back(copy);
    LeaveCriticalSection(&StartedLock);
    return true;
}

// Whether the process has ended within `milliseconds`, this thread's windows answering
// meanwhile.
inline bool Exited(TProcess& process, DWORD milliseconds = 10000)
{
    bool exited = false;
    WaitFor([&] { return exited = WaitForSingleObject(process.Info.hProcess, 0) == WAIT_OBJECT_0; }, milliseconds);
    return exited;
}

// One Varnhold started by a test.
struct TShell {
    TProcess Process;
    HWND Form = nullptr;
    HWND Combo = nullptr;
    HWND Owner = nullptr;
};

inline void Kill(TShell& shell)
{
    Kill(shell.Process);
}

// Starts Varnhold.exe and waits for its window; with `settled`, also for the end of its
// start-up (WaitStarted). On failure the process is ended and the check names the wait.
inline bool Start(TShell& shell, bool settled = true)
{
    std::string command = Quoted(VarnholdExe());
    if (!Launch(shell.Process, command)) {
        Check(false, "Varnhold.exe starts (" + command + ")");
        return false;
    }
    shell.Form = nullptr;
    shell.Combo = nullptr;
    if (!WaitFor([&] { return (shell.Form = FindForm()) != nullptr; }, StartMilliseconds)) {
        Check(false, "Varnhold's window appears within " + std::to_string(StartMilliseconds / 1000) + " s");
        Kill(shell);
        return false;
    }
    // The list is created just after the window.
    if (!WaitFor([&] { return (shell.Combo = FindWindowExA(shell.Form, nullptr, "ComboBox", nullptr)) != nullptr; },
            StartMilliseconds)) {
        Check(false, "Varnhold's title list appears");
        Kill(shell);
        return false;
    }
    shell.Owner = GetWindow(shell.Form, GW_OWNER);
    std::string waitedFor;
    if (settled && !WaitStarted(shell.Form, shell.Process.Info.hProcess, waitedFor)) {
        Check(false, "Varnhold finishes starting within " + std::to_string(StartMilliseconds / 1000) +
            " s: waited for " + waitedFor);
        Kill(shell);
        return false;
    }
    return true;
}

// Closes Varnhold's window and checks that the program ends within `milliseconds`; a
// program that does not is ended all the same. The close is posted, so that it comes after
// whatever was posted before it and reaches a Varnhold that is busy sending a press without
// running inside that send. True when the program ended.
inline bool Close(TShell& shell, const std::string& what, DWORD milliseconds = StartMilliseconds)
{
    PostMessageA(shell.Form, WM_CLOSE, 0, 0);
    bool exited = Exited(shell.Process, milliseconds);
    Check(exited, what + ": the program ends within " + std::to_string(milliseconds / 1000) +
        " s of its window being closed");
    Kill(shell);
    return exited;
}

inline bool Visible(HWND window)
{
    return IsWindowVisible(window) != FALSE;
}

inline RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// The item selected in the title list, -1 for none.
inline int Selected(TShell& shell)
{
    return static_cast<int>(SendMessageW(shell.Combo, CB_GETCURSEL, 0, 0));
}

inline void Tray(TShell& shell, LPARAM mouseMessage)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(shell.Form, WM_TRAYICONNOTIFY, 1, mouseMessage, SMTO_NORMAL, StartMilliseconds, &result);
}

// One test program's main: every test in `tests`, or with "test NAME [COUNT]" one of them
// COUNT times; the exit status tells whether any check failed.
struct TShellTest {
    const char* Name;
    void (*Run)();
};

// A test program that has not ended after this long has hung somewhere: it says so, ends
// every program it started and exits, well before the test runner would stop it.
const DWORD WatchdogMilliseconds = 240000;

inline DWORD WINAPI Watchdog(void*)
{
    Sleep(WatchdogMilliseconds);
    std::printf("FAIL the test program did not end within %lu s; ending it and the programs it started\n",
        WatchdogMilliseconds / 1000);
    std::fflush(stdout);
    EnterCriticalSection(&StartedLock);
    for (HANDLE process : StartedProcesses)
        TerminateProcess(process, 1);
    ExitProcess(1);
}

inline int RunShellTests(int argc, char** argv, const std::vector<TShellTest>& tests)
{
    InitializeCriticalSection(&StartedLock);
    CloseHandle(CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));
    if (FindForm() != nullptr) {
        std::printf("FAIL another Varnhold is running; the tests need the desktop to themselves\n");
        return 1;
    }
    const char* only = nullptr;
    int rounds = 1;
    if (argc >= 3 && std::strcmp(argv[1], "test") == 0) {
        only = argv[2];
        rounds = argc >= 4 ? std::atoi(argv[3]) : 1;
    }
    for (int round = 0; round < rounds; ++round)
        for (const TShellTest& test : tests)
            if (only == nullptr || std::strcmp(only, test.Name) == 0)
                test.Run();
    return CheckResult();
}
