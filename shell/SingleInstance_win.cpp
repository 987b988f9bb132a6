// The single instance: a named mutex in the session's own namespace, held until the process
// ends, and a registered message that asks the running Varnhold to show its window.
#include "shell/SingleInstance_win.h"

#include "gameview/SystemFunction_win.h"

UINT ShowRunningMessage()
{
    static const UINT message = RegisterWindowMessageA("VarnholdShowWindow");
    return message;
}

bool ClaimSingleInstance()
{
    // "Local\" keeps it to this session: another user logged on beside keeps their own.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, "Local\\Varnhold.SingleInstance");
    DWORD error = GetLastError();
    // A Varnhold run as administrator made the mutex with rights a normal start lacks:
    // access denied says as clearly that it runs.
    if (mutex == nullptr)
        return error != ERROR_ACCESS_DENIED;
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    // Left open on purpose: the system closes it when the process ends, however it ends.
    return true;
}

void ShowRunningVarnhold(const char* windowClass)
{
    HWND running = FindWindowA(windowClass, nullptr);
    if (running == nullptr)
        return;
    // This start was made by the player and may bring a window to the front; the running
    // Varnhold may do so only with its leave.
    DWORD process = 0;
    GetWindowThreadProcessId(running, &process);
    AllowSetForegroundWindow(process);
    PostMessageA(running, ShowRunningMessage(), 0, 0);
}

void AcceptShowRequests(HWND window)
{
    // Windows 7 and later; earlier systems have no such filter for a window of its own.
    using TChangeFilter = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
    static const TChangeFilter change = SystemFunction<TChangeFilter>("user32.dll", "ChangeWindowMessageFilterEx");
    if (change != nullptr)
        change(window, ShowRunningMessage(), 1 /* MSGFLT_ALLOW */, nullptr);
}
