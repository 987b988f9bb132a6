// The actions' thread: a message-only window whose procedure runs each action asked for and
// looks again, on a timer, at an action whose first clicks showed no change.
#include "shell/ActionThread_win.h"

#include <atomic>

#include "gameview/GameView_win.h"

namespace {

constexpr UINT WM_RUNACTION = WM_USER + 1;  // wParam the hotkey number, lParam the title
constexpr UINT WM_STOPACTIONS = WM_USER + 2;
constexpr UINT_PTR LateLookTimer = 1;
// How often, and for how long, a picture that showed no change is looked at again.
constexpr UINT LateLookMilliseconds = 250;
constexpr ULONGLONG LateLookFor = 10000;

HWND Owner = nullptr;
HWND ActionsWindow = nullptr;
HANDLE Thread = nullptr;
HANDLE Started = nullptr;
// Set at close: actions still asked for are dropped.
std::atomic<bool> Stopping = false;

// The thread's own: the last action told, while its picture is looked at again.
struct TLateWatch {
    bool Active = false;
    THotkeyOutcome Told;
    const char* Title = "";
    ULONGLONG Until = 0;
};
TLateWatch Late;

void Tell(const THotkeyOutcome& outcome, bool correction)
{
    PostMessageW(Owner, WM_ACTIONOUTCOME, correction ? 1 : 0, reinterpret_cast<LPARAM>(new THotkeyOutcome(outcome)));
}

void EndLateLook()
{
    if (Late.Active)
        KillTimer(ActionsWindow, LateLookTimer);
    Late.Active = false;
}

void RunAction(int hotkey, const char* title)
{
    if (Stopping)
        return;
    // A new action changes the screen: what the last one left is no longer looked for.
    EndLateLook();
    TGameView view;
    THotkeyOutcome outcome = RunHotkeyAction(view, title, hotkey);
    Tell(outcome, false);
    if (outcome.End == TActionEnd::NoChangeSeen) {
        Late = {true, outcome, title, GetTickCount64() + LateLookFor};
        SetTimer(ActionsWindow, LateLookTimer, LateLookMilliseconds, nullptr);
    }
}

void LookLate()
{
    if (!Late.Active || Stopping)
        return;
    TGameView view;
    TLateLook look = LookAtProof(view, Late.Title, Late.Told.Proof);
    if (look == TLateLook::Made) {
        Tell(ShownLateOutcome(Late.Told), true);
        EndLateLook();
    } else if (look == TLateLook::ScreenGone || GetTickCount64() >= Late.Until) {
        // Another screen of the game, or no game: what the clicks made can no longer show.
        EndLateLook();
    }
}

LRESULT CALLBACK ActionsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_RUNACTION:
        RunAction(static_cast<int>(wParam), reinterpret_cast<const char*>(lParam));
        return 0;
    case WM_TIMER:
        LookLate();
        return 0;
    case WM_STOPACTIONS:
        EndLateLook();
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

DWORD WINAPI ActionsThread(LPVOID)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = ActionsWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VarnholdActions";
    RegisterClassW(&windowClass);
    ActionsWindow = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
        windowClass.hInstance, nullptr);
    SetEvent(Started);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}

}  // namespace

bool StartActionThread(HWND window)
{
    Owner = window;
    Started = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    Thread = CreateThread(nullptr, 0, ActionsThread, nullptr, 0, nullptr);
    return Thread != nullptr && WaitForSingleObject(Started, INFINITE) == WAIT_OBJECT_0 && ActionsWindow != nullptr;
}

void QueueAction(int hotkey, const char* title)
{
    PostMessageW(ActionsWindow, WM_RUNACTION, hotkey, reinterpret_cast<LPARAM>(title));
}

void StopActionThread()
{
    if (Thread == nullptr)
        return;
    Stopping = true;
    PostMessageW(ActionsWindow, WM_STOPACTIONS, 0, 0);
    // An action under way ends within the time a press to a hung game is given.
    WaitForSingleObject(Thread, INFINITE);
    CloseHandle(Thread);
    Thread = nullptr;
}
