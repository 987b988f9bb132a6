// The keyboard hook behind the hotkeys: at the first key-down of each press of an action's
// key, with the modifier keys the player bound it with held, it looks whether the game is
// in front on the exchange screen. If so, the key goes on to the registered hotkey and the
// action runs from the message loop (WM_HOTKEY), which also learns of the press's release
// (WM_HOTKEYRELEASED). If not, the hotkey is unregistered before the
// key goes on, so the program in front gets the press, its repeats and its release, and it
// is registered again at the release, or once the key is seen up without one (a release
// the hook never saw, made on another desktop or after the system removed the hook).
//
// A key pressed while an action runs reaches the hook inside the action's pending press:
// it is judged then like any other, and its WM_HOTKEY waits in the queue behind the action.
//
// A bound key pressed with other modifier keys than its binding's is no hotkey: the hook
// leaves it alone. Once a press has begun, its repeats and its release follow its verdict
// whatever modifier keys are held by then.
//
// A low-level hook runs ahead of the hotkeys, so the choice is made before the system
// decides whether a key is a hotkey. The hook's own work is the game window's lookup and,
// with the game in front, the action's own search for the exchange screen (ten signature
// reads at 800 x 600; on a larger screen also the centred and scaled placements, and the
// screen copy when the window's surface shows none of them): well inside the time the
// system allows a hook.
#include "shell/KeyHook_win.h"

#include "automation/ExchangeScreen.h"
#include "gameview/GameView_win.h"
#include "shell/HotkeyKeys_win.h"
#include "shell/KeyRoute.h"
#include "shell/Titles.h"

namespace {

// Watches a passed key's state until it is up: + the hotkey's index in Hotkeys.
const UINT_PTR PassedKeyTimer = 11;

HWND HotkeyWindow = nullptr;
const char* (*GameTitle)() = nullptr;
// By the hotkey's index in Hotkeys: the press of the key bound to it (BoundKeys).
TKeyHold Holds[HotkeyCount];
// Whether the hotkey was ours when a press was passed on, so the release takes it back;
// a key another program holds is never taken from it.
bool GivenUp[HotkeyCount];

TGameSight SeeGame()
{
    // The same look as the action's own, so that a key is kept exactly when the action
    // would find the exchange screen; nothing is pressed here.
    TGameView game;
    TGameLook look = LookAtGame(game, GameTitle(), true);
    game.EndRead();
    return {look.InFront, look.ExchangeScreen};
}

// A press left to the program in front, when that is the game of an edition other than the
// one chosen in the list (or none is chosen): the key does what it does there, and the
// player is told why Varnhold did nothing. Only the window's title is asked for, which a
// window of another process gives without being sent a message.
void TellOtherEdition(const THotkey& hotkey)
{
    HWND front = GetForegroundWindow();
    char title[512];
    if (front == nullptr || GetWindowTextA(front, title, sizeof title) <= 0)
        return;
    int edition = OtherEditionOf(title, GameTitle());
    if (edition >= 0)
        PostMessageW(HotkeyWindow, WM_OTHEREDITION, hotkey.Id, edition);
}

void CALLBACK PollPassedKey(HWND, UINT, UINT_PTR timer, DWORD);

void Follow(int index, const TKeyRoute& route)
{
    if (route.GiveUpHotkey) {
        GivenUp[index] = GiveUpHotkey(HotkeyWindow, Hotkeys[index]);
        // The release may never come by here: the key's own state is watched as well.
        SetTimer(HotkeyWindow, PassedKeyTimer + index, KeyPollMilliseconds, PollPassedKey);
    }
    if (route.RetakeHotkey && GivenUp[index]) {
        GivenUp[index] = false;
        // As at start: no repeats where the system offers that, plain where it does not.
        TakeHotkey(HotkeyWindow, Hotkeys[index], BoundKeys[index]);
    }
    if (route.EndsKeptPress)
        PostMessageW(HotkeyWindow, WM_HOTKEYRELEASED, Hotkeys[index].Id, 0);
    if (Holds[index] != TKeyHold::Passed)
        KillTimer(HotkeyWindow, PassedKeyTimer + index);
}

void CALLBACK PollPassedKey(HWND, UINT, UINT_PTR timer, DWORD)
{
    int index = static_cast<int>(timer - PassedKeyTimer);
    if (index >= 0 && index < HotkeyCount)
        Follow(index, RouteKeyState(Holds[index], KeyIsDown(BoundKeys[index].Key)));
}

// Before a key-down of a key whose press is under way: the key's state does not show this
// event yet, so up means the last press ended unseen, and this down begins a new one rather
// than repeating it.
void FollowUnseenRelease(unsigned key, bool down)
{
    int pressing = RowOfKeyEvent(BoundKeys, Holds, key, false, 0);
    if (pressing >= 0 && down)
        Follow(pressing, RouteKeyState(Holds[pressing], KeyIsDown(key)));
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION) {
        const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        bool down = (key->flags & LLKHF_UP) == 0;
        if (KeyIsBound(BoundKeys, key->vkCode)) {
            FollowUnseenRelease(key->vkCode, down);
            TKeyEventRoute event =
                RouteKeyEvent(BoundKeys, Holds, key->vkCode, down, down ? ModifiersDown() : 0, SeeGame);
            if (event.Row >= 0) {
                Follow(event.Row, event.Route);
                if (event.Begins && event.Route.GiveUpHotkey)
                    TellOtherEdition(Hotkeys[event.Row]);
            }
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace

void ForgetKeyPress(int row)
{
    Holds[row] = TKeyHold::Up;
    GivenUp[row] = false;
    KillTimer(HotkeyWindow, PassedKeyTimer + row);
}

bool InstallKeyHook(HWND window, const char* (*title)())
{
    HotkeyWindow = window;
    GameTitle = title;
    // Removed by the system when the thread ends.
    return SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, GetModuleHandleW(nullptr), 0) != nullptr;
}
