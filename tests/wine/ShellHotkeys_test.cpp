// Tests of Varnhold's hotkeys through the real Varnhold.exe under Wine: a hotkey held by
// another program, hotkey messages reaching the action on a stand-in game window (and the
// tray icon's tooltip saying how each ended), no action without a title chosen, a system
// that refuses MOD_NOREPEAT, and keys chosen in the window: taken at once, refused when
// another program or action has them, turned off, kept across a restart.
#include "tests/wine/ShellHarness.h"
#include "practice/ExchangeModel.h"
#include "practice/PracticeProbes.h"
#include "keys/HotkeyRegistration.h"
#include "keys/KeyThread_win.h"

#include <atomic>

namespace {

// A stand-in for the game: the exchange-screen model in an 800 x 600 window under any title,
// counting each press as Varnhold makes it. Like the game, it runs on a thread of its own
// that goes back to its message loop after each press: the test's thread waits inside its
// sends to Varnhold while an action runs, and a window whose thread never gets back to its
// loop is not shown anew under Wine. The practice screen is the game for the script tests;
// this one lets a test see every press while it waits and open the Russian edition's window.
struct TGameStandIn {
    TExchangeModel Model;
    HWND Handle = nullptr;
    std::vector<DWORD> Bits = std::vector<DWORD>(800 * 600);
    std::atomic<int> Presses{0};
    std::string Title;
    HANDLE Thread = nullptr;
    HANDLE Ready = nullptr;

    ~TGameStandIn() { Close(); }

    // Closes the window and waits for its thread to end.
    void Close()
    {
        if (Handle != nullptr && IsWindow(Handle))
            PostMessageA(Handle, WM_CLOSE, 0, 0);
        if (Thread != nullptr) {
            WaitForSingleObject(Thread, StartMilliseconds);
            CloseHandle(Thread);
        }
        if (Ready != nullptr)
            CloseHandle(Ready);
        Thread = Ready = nullptr;
        Handle = nullptr;
    }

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
};

LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* game = reinterpret_cast<TGameStandIn*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        game->Draw(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        int x = static_cast<short>(LOWORD(lParam));
        int y = static_cast<short>(HIWORD(lParam));
        game->Model.PressAt(x, y);
        // The next read must see the press's effect, as in the game.
        game->Render();
        HDC dc = GetDC(window);
        game->Draw(dc);
        ReleaseDC(window, dc);
        ++game->Presses;
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

DWORD WINAPI GameThread(void* parameter)
{
    auto* game = static_cast<TGameStandIn*>(parameter);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = GameProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "GameStandIn";
    RegisterClassA(&wc);
    // A borderless window, so that its client area is the whole 800 x 600 window, placed
    // clear of Varnhold's window and of the notification area's fallback window. Topmost, so
    // that it is the first window of its title a lookup meets, also of the empty title.
    game->Handle = CreateWindowExA(WS_EX_TOPMOST, "GameStandIn", game->Title.c_str(), WS_POPUP | WS_VISIBLE, 0, 100,
                                   800, 600, nullptr, nullptr, wc.hInstance, game);
    if (game->Handle != nullptr)
        UpdateWindow(game->Handle);
    SetEvent(game->Ready);
    MSG msg;
    while (game->Handle != nullptr && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

// One stack on each side (F10 swaps them with one pair of presses) and an item in a slot
// group of each side (F11 has something to exchange).
void OpenGame(TGameStandIn& game, const char* title)
{
    game.Model.Left[1] = {1, 10};
    game.Model.Right[1] = {2, 5};
    game.Model.LeftItem[5] = 7;
    game.Model.RightItem[9] = 8;
    game.Render();
    game.Title = title;
    game.Ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    game.Thread = CreateThread(nullptr, 0, GameThread, &game, 0, nullptr);
    WaitForSingleObject(game.Ready, StartMilliseconds);
}

void TestHotkeyHeldElsewhere()
{
    THeldKey f10(1, 0, VK_F10);
    if (!f10.Held) {
        Check(false, "this test can hold F10 itself");
        return;
    }
    TShell shell;
    if (!Start(shell, false))
        return;
    HWND box = nullptr;
    if (!WaitFor([&] { return (box = FindMessageBox(shell.Process.Info.dwProcessId)) != nullptr; }, StartMilliseconds)) {
        Check(false, "a message box appears with F10 taken");
        return;
    }
    Check(MessageBoxText(box) == "Unable to assign <F10> as HotKey!",
        "its text is \"Unable to assign <F10> as HotKey!\" (read \"" + MessageBoxText(box) + "\")");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (!WaitFor([&] { return !IsWindow(box); }, StartMilliseconds)) {
        Check(false, "the message box closes on OK");
        return;
    }
    // Once the box is gone the program goes on starting; a second box would stay open.
    std::string waitedFor;
    if (!WaitStarted(shell.Form, nullptr, waitedFor)) {
        Check(false, "Varnhold finishes starting after the box: waited for " + waitedFor);
        return;
    }
    Check(HotkeyTaken(VK_F11) && IconPresent(shell.Form), "F11 is registered and the icon present after the box");
    Check(FindMessageBox() == nullptr, "the message box showed once");
    Check(KeyLine(shell.Form) == "Unable to assign <F10> as HotKey!" && BoxShows(shell.Form, 0) == VK_F10,
        "the window says so too, and \"Exchange armies\" keeps F10 (\"" + KeyLine(shell.Form) + "\")");
    // Once the other program lets F10 go, F10 typed again into the action's box takes it.
    f10.Release();
    TypeIntoBox(shell.Form, 0, VK_F10);
    Check(KeyLine(shell.Form) == "\"Exchange armies\" is now on F10" && HotkeyTaken(VK_F10),
        "F10 typed again once free is taken (\"" + KeyLine(shell.Form) + "\")");
    Close(shell, "F10 taken");
}

void PostHotkey(TShell& shell, int hotkey)
{
    PostMessageA(shell.Form, WM_HOTKEY, hotkey, MAKELPARAM(0, hotkey == 1 ? VK_F10 : VK_F11));
}

// A new press of the hotkey, as Varnhold's keys' thread gets one: the press before let go,
// then this one. Its action runs on Varnhold's actions' thread, after the message is handled.
void SendHotkey(TShell& shell, int hotkey)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(shell.Form, WM_HOTKEYRELEASED, hotkey, 0, SMTO_NORMAL, StartMilliseconds, &result);
    SendMessageTimeoutA(shell.Form, WM_HOTKEY, hotkey, MAKELPARAM(0, hotkey == 1 ? VK_F10 : VK_F11),
        SMTO_NORMAL, StartMilliseconds, &result);
}

// A new press of the hotkey, and its action's presses: true once `presses` presses in all
// reached the stand-in.
bool SendHotkeyUntilItActs(TShell& shell, TGameStandIn& game, int hotkey, int presses)
{
    int before = game.Presses;
    SendHotkey(shell, hotkey);
    return WaitFor([&] { return game.Presses >= before + presses; }, StartMilliseconds);
}

// The stand-in's picture is on the screen: every point the actions read shows the model.
bool Painted(TGameStandIn& game)
{
    HDC dc = GetDC(game.Handle);
    bool all = true;
    for (const TPress& p : AllProbePoints())
        all = all && GetPixel(dc, p.X, p.Y) == game.Model.PixelAt(p.X, p.Y);
    ReleaseDC(game.Handle, dc);
    return all;
}

bool OpenPainted(TGameStandIn& game, const char* title)
{
    OpenGame(game, title);
    bool painted = WaitFor([&] { return Painted(game); }, StartMilliseconds);
    Check(painted, "the stand-in game window shows the model's colours");
    return painted;
}

// The tray icon's tooltip comes to say "Varnhold" and how the last action ended.
void CheckTip(const TTrayStandIn& tray, TShell& shell, const std::string& line)
{
    std::string expected = "Varnhold\n" + line;
    WaitFor([&] { return tray.Tip(shell.Form) == expected; }, StartMilliseconds);
    std::string tip = tray.Tip(shell.Form);
    Check(tip == expected, "the tooltip reads \"" + Shown(expected) + "\" (\"" + Shown(tip) + "\")");
}

void TestHotkeyMessagesRunActions()
{
    RemoveSettings();
    TGameStandIn english;
    if (!OpenPainted(english, EnglishTitle))
        return;
    TTrayStandIn tray;
    OpenTray(tray);
    TShell shell;
    if (!Start(shell))
        return;
    // Repeats arriving before the key was seen up are the same press: three messages
    // queued at once run one action.
    for (int i = 0; i < 3; ++i)
        PostHotkey(shell, 1);
    bool swapped = WaitFor([&] { return english.Presses == 2; }, StartMilliseconds);
    Check(swapped, "three quick hotkey 1 messages swap the single stacks (" + std::to_string(english.Presses) + " presses)");
    Check(english.Model.Left[1].Creature == 2 && english.Model.Right[1].Creature == 1, "the stacks changed sides");
    Settle(500);
    Check(english.Presses == 2, "and only one action ran (" + std::to_string(english.Presses) + " presses)");
    CheckTip(tray, shell, "F10: armies exchanged (2 clicks)");

    bool acted = SendHotkeyUntilItActs(shell, english, 1, 2);
    Check(acted && english.Presses == 4, "a press after the key was seen up runs its own action (" + std::to_string(english.Presses) + " presses)");
    acted = SendHotkeyUntilItActs(shell, english, 2, 4);
    Check(acted, "a hotkey 2 message exchanges artifacts (" + std::to_string(english.Presses) + " presses)");
    Check(english.Model.LeftItem[9] == 8 && english.Model.RightItem[5] == 7, "the items changed sides");
    CheckTip(tray, shell, "F11: artifacts exchanged (4 clicks)");
    Close(shell, "actions");
    english.Close();
    RemoveSettings();
}

// The Russian edition, found by its Windows-1251 title on any code page.
void TestRussianTitle()
{
    RemoveSettings();
    TGameStandIn russian;
    if (!OpenPainted(russian, RussianTitleBytes))
        return;
    TTrayStandIn tray;
    OpenTray(tray);
    TShell shell;
    if (!Start(shell))
        return;
    // The first hotkey message after start-up always runs its action, here on no window.
    SendHotkey(shell, 1);
    CheckTip(tray, shell, "F10: game window not found");
    Check(russian.Presses == 0, "with the English title chosen the Russian window is left alone");
    SendMessageW(shell.Combo, CB_SETCURSEL, 0, 0);
    bool acted = SendHotkeyUntilItActs(shell, russian, 1, 2);
    Check(acted && russian.Presses == 2, "the Russian title finds the Russian edition's window (" + std::to_string(russian.Presses) + " presses)");
    Close(shell, "Russian title");
    russian.Close();
    RemoveSettings();
}

// Nothing selected in the list (the settings file's third line -1 or out of range): an
// untitled window that looks like the exchange screen is neither read nor pressed.
void TestNoTitleNoLookup()
{
    TAtEnd clean{RemoveSettings};
    for (const char* settings : {"800\r\n0\r\n-1\r\n", "800\r\n0\r\n5\r\n"}) {
        RemoveSettings();
        WriteIni(settings);
        TTrayStandIn tray;
        OpenTray(tray);
        TShell shell;
        if (!Start(shell))
            return;
        Check(Selected(shell) == -1, "nothing is selected with \"" + Shown(settings) + "\"");
        TGameStandIn untitled;
        OpenGame(untitled, "");
        PostHotkey(shell, 1);
        PostHotkey(shell, 2);
        // Handled after both hotkeys: once the window shows, both actions are over.
        PostMessageA(shell.Form, WM_TRAYICONNOTIFY, 1, WM_LBUTTONUP);
        Check(WaitFor([&] { return Visible(shell.Form); }), "Varnhold handles both hotkeys and a tray click");
        Check(untitled.Presses == 0, "no title: the untitled window got no press (" + std::to_string(untitled.Presses) + ")");
        CheckTip(tray, shell, "F11: no game chosen in Varnhold's list");
        Close(shell, "no title");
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

// A key chosen in the window is registered at once in place of the old one, which is free
// again; the action answers to its number as before and the tooltip names the new key.
// Modifier keys typed alone, another action's key and a key another program holds change
// nothing but the line under the keys; Off and Backspace turn an action off, a key turns it
// on again; the keys are saved and come back at the next start.
void TestKeysChosenInTheWindow()
{
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    TGameStandIn english;
    if (!OpenPainted(english, EnglishTitle))
        return;
    TTrayStandIn tray;
    OpenTray(tray);
    TShell shell;
    if (!Start(shell))
        return;
    HWND form = shell.Form;
    Tray(shell, WM_LBUTTONUP);
    Check(WaitFor([&] { return Visible(form); }), "the window shows");

    const WORD ctrlF6 = MAKEWORD(VK_F6, HOTKEYF_CONTROL);
    TypeIntoBox(form, 0, ctrlF6);
    Check(KeyLine(form) == "\"Exchange armies\" is now on Ctrl+F6", "the line says \"Exchange armies\" is now on Ctrl+F6 (\"" +
        KeyLine(form) + "\")");
    Check(HotkeyTaken(VK_F6, MOD_CONTROL), "Ctrl+F6 is registered at once");
    Check(!HotkeyTaken(VK_F10), "F10 is free at once");
    Check(HotkeyTaken(VK_F6), "F6 stays with its own action");
    Check(BoxShows(form, 0) == ctrlF6, "the box shows Ctrl+F6");
    bool acted = SendHotkeyUntilItActs(shell, english, 1, 2);
    Check(acted && english.Presses == 2, "the armies are swapped by the action's hotkey (" +
        std::to_string(english.Presses) + " presses)");
    CheckTip(tray, shell, "Ctrl+F6: armies exchanged (2 clicks)");

    // The game reads Ctrl held during a click: with Ctrl still down the action waits, and runs
    // once Ctrl is let go.
    {
        INPUT ctrl = {};
        ctrl.type = INPUT_KEYBOARD;
        ctrl.ki.wVk = VK_CONTROL;
        SendInput(1, &ctrl, sizeof ctrl);
        Check(WaitFor([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }), "Ctrl is down");
        int before = english.Presses;
        SendHotkey(shell, 1);
        // An action that did not wait would have pressed by now, on a quiet machine long before.
        Settle(500);
        Check(english.Presses == before, "with Ctrl held the action waits (" + std::to_string(english.Presses - before) +
            " presses)");
        ctrl.ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(1, &ctrl, sizeof ctrl);
        bool swapped = WaitFor([&] { return english.Presses == before + 2; }, StartMilliseconds);
        Check(swapped, "and swaps the armies once Ctrl is let go (" + std::to_string(english.Presses - before) +
            " presses)");
    }

    // Ctrl pressed in the box and let go without a key: the box shows the action's key again.
    TypeIntoBox(form, 0, 0);
    Check(BoxShows(form, 0) == ctrlF6 && HotkeyTaken(VK_F6, MOD_CONTROL),
        "modifier keys alone change nothing, the box shows Ctrl+F6 again");

    TypeIntoBox(form, 0, MAKEWORD(VK_F11, 0));
    Check(KeyLine(form) == "F11 is already the key of \"Exchange artifacts\"",
        "another action's key is refused: \"" + KeyLine(form) + "\"");
    Check(BoxShows(form, 0) == ctrlF6 && HotkeyTaken(VK_F6, MOD_CONTROL), "and the action keeps Ctrl+F6");

    {
        THeldKey ctrlF7(1, MOD_CONTROL, VK_F7);
        Check(ctrlF7.Held, "this test can hold Ctrl+F7 itself");
        TypeIntoBox(form, 1, MAKEWORD(VK_F7, HOTKEYF_CONTROL));
        Check(KeyLine(form) == "Ctrl+F7 is taken by another program; \"Exchange artifacts\" keeps F11",
            "a key another program holds is refused: \"" + KeyLine(form) + "\"");
        Check(BoxShows(form, 1) == VK_F11, "the box shows F11 again");
        ctrlF7.Release();
        Check(HotkeyTaken(VK_F11), "and Varnhold holds F11 still");
    }

    SendMessageW(OffButton(form, 6), BM_CLICK, 0, 0);
    Check(KeyLine(form) == "\"Exchange armies and artifacts\" is off", "Off turns \"Exchange armies and artifacts\" off: \"" + KeyLine(form) + "\"");
    Check(!HotkeyTaken(VK_F2) && BoxShows(form, 6) == 0, "F2 is free and the box empty");
    SendMessageW(KeyBox(form, 5), WM_KEYDOWN, VK_BACK, 0);
    Check(KeyLine(form) == "\"All artifacts to the right hero\" is off",
        "Backspace in a box turns its action off: \"" + KeyLine(form) + "\"");
    Check(!HotkeyTaken(VK_F9) && BoxShows(form, 5) == 0, "F9 is free and the box empty");
    TypeIntoBox(form, 6, MAKEWORD(VK_F2, HOTKEYF_SHIFT));
    Check(KeyLine(form) == "\"Exchange armies and artifacts\" is now on Shift+F2" && HotkeyTaken(VK_F2, MOD_SHIFT),
        "a key turns an action on again: \"" + KeyLine(form) + "\"");

    Close(shell, "keys chosen");
    CheckIni("800\r\n0\r\n1\r\n629\r\n122\r\n117\r\n118\r\n119\r\n0\r\n1137\r\n", "the keys are saved");
    Check(!HotkeyTaken(VK_F6, MOD_CONTROL) && !HotkeyTaken(VK_F2, MOD_SHIFT), "the chosen keys are free after close");

    if (!Start(shell))
        return;
    Check(HotkeyTaken(VK_F6, MOD_CONTROL) && HotkeyTaken(VK_F2, MOD_SHIFT) && !HotkeyTaken(VK_F10) &&
              !HotkeyTaken(VK_F9),
        "after a restart the chosen keys are registered and the old ones free");
    Check(BoxShows(shell.Form, 0) == ctrlF6 && BoxShows(shell.Form, 5) == 0, "and the boxes show them");
    Close(shell, "restarted with chosen keys");
    english.Close();
}

}  // namespace

int main(int argc, char** argv)
{
    return RunShellTests(argc, argv, {
        {"hotkey-held", TestHotkeyHeldElsewhere},
        {"hotkey-messages", TestHotkeyMessagesRunActions},
        {"russian-title", TestRussianTitle},
        {"no-title", TestNoTitleNoLookup},
        {"no-repeat-refused", TestNoRepeatRefused},
        {"keys-chosen", TestKeysChosenInTheWindow},
    });
}
