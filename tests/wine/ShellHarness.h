// The harness of the Wine tests of the resident shell: starts, closes and kills the real
// Varnhold.exe, waits for states with a deadline, reads and writes its settings file, finds
// its message boxes and probes its hotkeys and tray icon. Each Shell*_test.cpp includes it.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

const char EnglishTitle[] = "Heroes of Might and Magic III";
// The Russian edition's title as its ANSI window carries it: Windows-1251 bytes.
const char RussianTitleBytes[] = "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III";
const wchar_t RussianTitleText[] =
    L"\u0413\u0435\u0440\u043e\u0438 \u041c\u0435\u0447\u0430 \u0438 \u041c\u0430\u0433\u0438\u0438 III";
const UINT WM_TRAYICONNOTIFY = 0x047B;

inline int Failures = 0;

inline void Check(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok)
        ++Failures;
}

// Waits for `done` while handling this thread's messages (the shell's presses are sent to
// the stand-in game window, which lives on this thread).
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

inline std::string IniPath()
{
    char dir[MAX_PATH] = {};
    GetWindowsDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\Varnhold.ini";
}

inline bool ReadIni(std::string& text)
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

inline void WriteIni(const std::string& text)
{
    SetFileAttributesA(IniPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    HANDLE file = CreateFileA(IniPath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

inline void RemoveIni()
{
    SetFileAttributesA(IniPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(IniPath().c_str());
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

inline void CheckIni(const std::string& expected, const std::string& what)
{
    std::string text;
    bool read = ReadIni(text);
    Check(read && text == expected, what + ": Varnhold.ini is \"" + Shown(expected) + "\" (read \"" +
        (read ? Shown(text) : std::string("<no file>")) + "\")");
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

// The first static control of a message box with text: the message itself.
inline std::string MessageBoxText(HWND box)
{
    for (HWND child = FindWindowExA(box, nullptr, "Static", nullptr); child;
         child = FindWindowExA(box, child, "Static", nullptr)) {
        char text[256] = {};
        GetWindowTextA(child, text, sizeof text);
        if (text[0])
            return text;
    }
    return {};
}

// Whether another thread already holds `key` as a hotkey without modifiers. It takes the
// key for a moment, so a Varnhold starting meanwhile would fail to register it: call it
// only once WaitStarted has said start-up is over, or when no Varnhold runs.
inline bool HotkeyTaken(UINT key)
{
    if (!RegisterHotKey(nullptr, 0x3000 + key, 0, key))
        return true;
    UnregisterHotKey(nullptr, 0x3000 + key);
    return false;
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
    if (process != nullptr && WaitForInputIdle(process, left()) != 0) {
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

inline std::string ProgramPath()
{
    // The test programs are <build>/tests/wine/*.exe; Varnhold.exe is <build>/.
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir = path;
    for (int i = 0; i < 3; ++i)
        dir.erase(dir.find_last_of('\\'));
    return dir + "\\Varnhold.exe";
}

// Every Varnhold a test started, for the watchdog to end should the test hang.
inline CRITICAL_SECTION StartedLock;
inline std::vector<HANDLE> StartedProcesses;

// One Varnhold started by a test. Whatever path the test leaves by, the process does not
// outlive it.
struct TShell {
    PROCESS_INFORMATION Process = {};
    HWND Form = nullptr;
    HWND Combo = nullptr;
    HWND Owner = nullptr;

    TShell() = default;
    TShell(const TShell&) = delete;
    TShell& operator=(const TShell&) = delete;
    ~TShell();
};

inline void Kill(TShell& shell)
{
    if (shell.Process.hProcess == nullptr)
        return;
    TerminateProcess(shell.Process.hProcess, 1);
    WaitForSingleObject(shell.Process.hProcess, 10000);
    CloseHandle(shell.Process.hProcess);
    CloseHandle(shell.Process.hThread);
    shell.Process = {};
}

inline TShell::~TShell()
{
    Kill(*this);
}

// Starts Varnhold.exe and waits for its window; with `settled`, also for the end of its
// start-up (WaitStarted). On failure the process is ended and the check names the wait.
inline bool Start(TShell& shell, bool settled = true)
{
    Kill(shell);
    std::string command = ProgramPath();
    command.insert(command.begin(), '"');
    command.push_back('"');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &shell.Process)) {
        shell.Process = {};
        Check(false, "Varnhold.exe starts (" + command + ")");
        return false;
    }
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), shell.Process.hProcess, GetCurrentProcess(), &copy, 0, FALSE,
        DUPLICATE_SAME_ACCESS);
    EnterCriticalSection(&StartedLock);
    StartedProcesses.push_back(copy);
    LeaveCriticalSection(&StartedLock);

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
    if (settled && !WaitStarted(shell.Form, shell.Process.hProcess, waitedFor)) {
        Check(false, "Varnhold finishes starting within " + std::to_string(StartMilliseconds / 1000) +
            " s: waited for " + waitedFor);
        Kill(shell);
        return false;
    }
    return true;
}

inline bool Exited(TShell& shell, DWORD milliseconds = 10000)
{
    bool exited = false;
    WaitFor([&] { return exited = WaitForSingleObject(shell.Process.hProcess, 0) == WAIT_OBJECT_0; }, milliseconds);
    return exited;
}

// Closes Varnhold's window and checks that the program ends; a program that does not is
// ended all the same.
inline void Close(TShell& shell, const std::string& what)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(shell.Form, WM_CLOSE, 0, 0, SMTO_NORMAL, StartMilliseconds, &result);
    Check(Exited(shell, StartMilliseconds), what + ": the program ends when its window is closed");
    Kill(shell);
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
// every Varnhold it started and exits, well before the test runner would stop it.
const DWORD WatchdogMilliseconds = 240000;

inline DWORD WINAPI Watchdog(void*)
{
    Sleep(WatchdogMilliseconds);
    std::printf("FAIL the test program did not end within %lu s; ending it and its Varnholds\n",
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
    std::printf("%d failure(s)\n", Failures);
    return Failures == 0 ? 0 : 1;
}
