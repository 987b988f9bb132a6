// Tests of Varnhold's hotkeys through the real Varnhold.exe under Wine: a hotkey held by
// another program, and hotkey messages reaching the action on a stand-in game window.
#include "tests/wine/ShellHarness.h"
#include "tests/wine/GameStandIn.h"

namespace {

void TestHotkeyHeldElsewhere()
{
    if (!RegisterHotKey(nullptr, 1, 0, VK_F10)) {
        Check(false, "this test can hold F10 itself");
        return;
    }
    TShell shell;
    if (!Start(shell, false)) {
        UnregisterHotKey(nullptr, 1);
        return;
    }
    HWND box = nullptr;
    Check(WaitFor([&] { return (box = FindMessageBox()) != nullptr; }), "a message box appears with F10 taken");
    Check(MessageBoxText(box) == "Unable to assign <F10> as HotKey!",
        "its text is \"Unable to assign <F10> as HotKey!\" (read \"" + MessageBoxText(box) + "\")");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    Check(WaitFor([&] { return HotkeyTaken(VK_F11) && IconPresent(shell.Form); }), "F11 is registered after the box");
    SendMessageA(shell.Form, WM_NULL, 0, 0);
    Check(FindMessageBox() == nullptr, "the message box showed once");
    Close(shell, "F10 taken");
    UnregisterHotKey(nullptr, 1);
}

void TestHotkeyMessagesRunActions()
{
    RemoveIni();
    TGameStandIn english;
    OpenGame(english, EnglishTitle);
    TShell shell;
    if (!Start(shell))
        return;
    Settle(300);  // the stand-in's first paint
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
    Settle(500);
    Check(english.Presses == before + 2, "and only one (" + std::to_string(english.Presses - before) + " presses)");
    before = english.Presses;
    PostMessageA(shell.Form, WM_HOTKEY, 1, MAKELPARAM(0, VK_F10));
    Check(WaitFor([&] { return english.Presses == before + 2; }), "a press after the key was up runs its own action");

    before = english.Presses;
    PostMessageA(shell.Form, WM_HOTKEY, 2, MAKELPARAM(0, VK_F11));
    Check(WaitFor([&] { return english.Presses > before; }), "a hotkey 2 message exchanges artifacts");
    DestroyWindow(english.Handle);
    Settle(200);

    // The Russian edition, found by its Windows-1251 title on any code page.
    TGameStandIn russian;
    OpenGame(russian, RussianTitleBytes);
    Settle(300);
    PostMessageA(shell.Form, WM_HOTKEY, 1, MAKELPARAM(0, VK_F10));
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

}  // namespace

int main(int argc, char** argv)
{
    return RunShellTests(argc, argv, {
        {"hotkey-held", TestHotkeyHeldElsewhere},
        {"hotkey-messages", TestHotkeyMessagesRunActions},
    });
}
