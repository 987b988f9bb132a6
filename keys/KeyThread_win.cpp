// The keys' thread: its message-only window receives the hotkeys, the watch's timers and the
// window's requests; its keyboard hook judges each press of an action's key. One window
// procedure dispatches by message number to the small handlers below.
//
// The hook's own work is a look at the bound keys for every key event and, at the first
// key-down of an action's key, the game window's lookup and the action's own search for the
// exchange screen (ten signature reads at 800 x 600; on a larger screen also the centred and
// scaled placements, and the screen copy when the window's surface shows none of them).
#include "keys/KeyThread_win.h"

#include "automation/ExchangeScreen.h"
#include "gameview/GameView_win.h"
#include "keys/HotkeyKeys_win.h"
#include "keys/HotkeyLatch.h"
#include "keys/KeyRoute.h"

namespace {

// Requests of the window, handled on the keys' thread.
constexpr UINT WM_KEYS_CHANGE = WM_USER + 1;  // wParam row, lParam TKeyChangeRequest*; sent
constexpr UINT WM_KEYS_TITLE = WM_USER + 2;   // lParam the title's lookup bytes
constexpr UINT WM_KEYS_STOP = WM_USER + 3;    // sent
// Watches the key of a row whose press is under way until it is up: + the row.
constexpr UINT_PTR WatchTimer = 1;

struct TKeyChangeRequest {
    TKeyBinding Wanted;
    TKeyChangeResult Result;
};

// Set before the thread starts, read-only afterwards.
HWND Owner = nullptr;
HANDLE Thread = nullptr;
HANDLE Started = nullptr;
// The thread's window; set by the thread before it signals Started.
HWND KeysWindow = nullptr;

// Everything below is the keys' thread's alone.
HHOOK Hook = nullptr;
TKeyBindings Bindings;
const char* Title = "";
// By row: where the press of the row's key stands (KeyRoute.h).
TKeyPress Presses[HotkeyCount];
// By row: whether the row's hotkey is registered to Varnhold, and whether it is unregistered
// for a press passed on (taken back at that press's release).
bool Registered[HotkeyCount];
bool Lent[HotkeyCount];
// By row: one action per press (HotkeyLatch.h), and the presses whose action waits for the
// modifier keys to be let go.
THotkeyLatch Latches[HotkeyCount];
int Waiting[HotkeyCount];

int RowOfHotkey(WPARAM id)
{
    const THotkey* hotkey = HotkeyById(static_cast<int>(id));
    return hotkey != nullptr ? static_cast<int>(hotkey - Hotkeys) : -1;
}

// Whether row `row`'s action waits before it clicks: the game reads Shift, Ctrl and Alt held
// during a click on an army slot (splitting a stack, in the popular mods making stacks of
// one), so a key bound with any of them runs its action once all three are up. The keys bound
// alone never wait: Windows gives their hotkey only with none of them held.
bool WaitsForModifiers(int row)
{
    return Bindings[row].Modifiers != 0 && (ModifiersDown() & (ModControl | ModShift | ModAlt)) != 0;
}

// Whether anything of row `row` waits for its key, or the modifier keys, to be let go.
bool Watched(int row)
{
    return Presses[row] != TKeyPress::Up || Latches[row].Held || Waiting[row] > 0;
}

void Watch(int row)
{
    SetTimer(KeysWindow, WatchTimer + row, KeyPollMilliseconds, nullptr);
}

void EndWatchIfDone(int row)
{
    if (!Watched(row))
        KillTimer(KeysWindow, WatchTimer + row);
}

TGameSight SeeGame()
{
    // The same look as the action's own, so that a key is the action's exactly when the
    // action would find the exchange screen; nothing is pressed here.
    TGameView game;
    TGameLook look = LookAtGame(game, Title, true);
    game.EndRead();
    return {look.InFront, look.ExchangeScreen};
}

void Follow(int row, const TKeyRoute& route)
{
    if (route.LendHotkey) {
        Lent[row] = UnregisterKey(KeysWindow, Hotkeys[row]);
        // The release may never come by here: the key's own state is watched as well.
        Watch(row);
    }
    if (route.RegisterAgain && Lent[row]) {
        Lent[row] = false;
        Registered[row] = RegisterKey(KeysWindow, Hotkeys[row], Bindings[row]);
    }
    // Queued behind the press's own WM_HOTKEY and ahead of the next press's, so even a quick
    // second tap, let go and pressed again between two looks of the watch, is a press of its
    // own.
    if (route.EndsOwnPress)
        PostMessageW(KeysWindow, WM_HOTKEYRELEASED, Hotkeys[row].Id, 0);
}

// Before a key-down of a key whose press is under way: the key's state does not show this
// event yet, so up means the last press ended unseen, and this down begins a new one rather
// than repeating it.
void FollowUnseenRelease(unsigned key, bool down)
{
    int pressing = RowOfKeyEvent(Bindings, Presses, key, false, 0);
    if (pressing >= 0 && down)
        Follow(pressing, RouteKeyState(Presses[pressing], KeyIsDown(key)));
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION) {
        const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        bool down = (key->flags & LLKHF_UP) == 0;
        if (KeyIsBound(Bindings, key->vkCode)) {
            FollowUnseenRelease(key->vkCode, down);
            TKeyEventRoute event =
                RouteKeyEvent(Bindings, Presses, key->vkCode, down, down ? ModifiersDown() : 0, SeeGame);
            if (event.Row >= 0) {
                Follow(event.Row, event.Route);
                if (event.Begins && event.Route.LendHotkey)
                    PostMessageW(Owner, WM_KEYPASSED, event.Row, reinterpret_cast<LPARAM>(GetForegroundWindow()));
            }
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

void WMHotkey(WPARAM id)
{
    int row = RowOfHotkey(id);
    if (row < 0)
        return;
    // Auto-repeats of a held key are not new presses: held back until the key is seen up.
    if (!HotkeyPressed(Latches[row]))
        return;
    Watch(row);
    // A key bound with modifier keys waits until they are let go; each press made meanwhile
    // runs its action then.
    if (Waiting[row] > 0 || WaitsForModifiers(row)) {
        ++Waiting[row];
        return;
    }
    PostMessageW(Owner, WM_KEYACTION, row, 0);
}

void WMHotkeyReleased(WPARAM id)
{
    int row = RowOfHotkey(id);
    if (row < 0)
        return;
    HotkeyPolled(Latches[row], false);
    EndWatchIfDone(row);
}

void WMTimer(WPARAM timer)
{
    int row = static_cast<int>(timer - WatchTimer);
    if (row < 0 || row >= HotkeyCount)
        return;
    bool down = KeyIsDown(Bindings[row].Key);
    Follow(row, RouteKeyState(Presses[row], down));
    if (Latches[row].Held)
        HotkeyPolled(Latches[row], down);
    if (Waiting[row] > 0 && !WaitsForModifiers(row)) {
        for (; Waiting[row] > 0; --Waiting[row])
            PostMessageW(Owner, WM_KEYACTION, row, 0);
    }
    EndWatchIfDone(row);
}

TKeyChangeResult ChangeRow(int row, TKeyBinding wanted)
{
    TKeyBinding old = Bindings[row];
    // A press of the old key under way is no longer the action's: forgotten, so its release
    // registers nothing again and its action does not run.
    Presses[row] = TKeyPress::Up;
    Lent[row] = false;
    Latches[row] = {};
    Waiting[row] = 0;
    KillTimer(KeysWindow, WatchTimer + row);
    UnregisterKey(KeysWindow, Hotkeys[row]);
    TKeyChangeResult result;
    if (wanted == KeyOff) {
        Bindings[row] = KeyOff;
        Registered[row] = false;
        result.Changed = true;
    } else if (RegisterKey(KeysWindow, Hotkeys[row], wanted)) {
        Bindings[row] = wanted;
        Registered[row] = true;
        result.Changed = true;
    } else {
        // The old key stays, registered again at once.
        Registered[row] = RegisterKey(KeysWindow, Hotkeys[row], old);
    }
    result.Registered = Registered[row];
    return result;
}

void Stop()
{
    for (int row = 0; row < HotkeyCount; ++row)
        UnregisterKey(KeysWindow, Hotkeys[row]);
    if (Hook != nullptr)
        UnhookWindowsHookEx(Hook);
    Hook = nullptr;
    DestroyWindow(KeysWindow);
}

LRESULT CALLBACK KeysWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HOTKEY:
        WMHotkey(wParam);
        return 0;
    case WM_HOTKEYRELEASED:
        WMHotkeyReleased(wParam);
        return 0;
    case WM_TIMER:
        WMTimer(wParam);
        return 0;
    case WM_KEYS_CHANGE: {
        auto* request = reinterpret_cast<TKeyChangeRequest*>(lParam);
        request->Result = ChangeRow(static_cast<int>(wParam), request->Wanted);
        return 0;
    }
    case WM_KEYS_TITLE:
        Title = reinterpret_cast<const char*>(lParam);
        return 0;
    case WM_KEYS_STOP:
        Stop();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

DWORD WINAPI KeysThread(LPVOID)
{
    // Above everything else of Varnhold's, so that on a machine with one core free (or none)
    // an action solving colours cannot keep a key waiting for the length of the scheduler's turn: the
    // hook's work is a look at the bound keys, and at most one look at the game per press.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = KeysWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VarnholdKeys";
    RegisterClassW(&windowClass);
    KeysWindow = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
        windowClass.hInstance, nullptr);
    // The hook before the hotkeys, so that no press reaches them unjudged: the keys stay with
    // the program in front unless the game shows the exchange screen. Without the hook (the
    // system refused it) the keys go to the hotkeys, as in Varnhold's first versions.
    Hook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, GetModuleHandleW(nullptr), 0);
    for (int row = 0; row < HotkeyCount; ++row)
        Registered[row] = RegisterKey(KeysWindow, Hotkeys[row], Bindings[row]);
    SetEvent(Started);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace

bool StartKeyThread(HWND window, const TKeyBindings& bindings, const char* title, bool registered[HotkeyCount])
{
    Owner = window;
    Bindings = bindings;
    Title = title;
    Started = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    Thread = CreateThread(nullptr, 0, KeysThread, nullptr, 0, nullptr);
    if (Thread == nullptr || WaitForSingleObject(Started, INFINITE) != WAIT_OBJECT_0 || KeysWindow == nullptr) {
        for (int row = 0; row < HotkeyCount; ++row)
            registered[row] = false;
        return false;
    }
    // The thread wrote them before it signalled Started, and touches them again only when
    // it handles a message.
    for (int row = 0; row < HotkeyCount; ++row)
        registered[row] = Registered[row];
    return true;
}

TKeyChangeResult RebindKey(int row, TKeyBinding wanted)
{
    TKeyChangeRequest request = {wanted, {}};
    SendMessageW(KeysWindow, WM_KEYS_CHANGE, row, reinterpret_cast<LPARAM>(&request));
    return request.Result;
}

void SetHookTitle(const char* title)
{
    PostMessageW(KeysWindow, WM_KEYS_TITLE, 0, reinterpret_cast<LPARAM>(title));
}

void ForwardHotkeyMessage(UINT message, WPARAM id)
{
    PostMessageW(KeysWindow, message, id, 0);
}

void StopKeyThread()
{
    if (Thread == nullptr)
        return;
    SendMessageW(KeysWindow, WM_KEYS_STOP, 0, 0);
    WaitForSingleObject(Thread, INFINITE);
    CloseHandle(Thread);
    Thread = nullptr;
}
