// The hands of ShellKeys_test.sh inside Wine: a stand-in game window that prints each
// press, a program holding F10, and waits for Varnhold's start, message box and close.
#include "tests/wine/ShellHarness.h"
#include "tests/wine/GameStandIn.h"

namespace {

int Usage()
{
    std::printf("usage: ShellKeysHelper [game SECONDS | hold-f10 SECONDS | wait-started | box TEXT | no-box | close | show]\n");
    return 2;
}

int CommandGame(DWORD seconds)
{
    TGameStandIn game;
    game.Echo = true;
    OpenGame(game, EnglishTitle);
    std::printf("ready\n");
    std::fflush(stdout);
    // Bounds the run: 30 seconds on the command line become a 30000 ms timer, whose first tick
    // destroys the window.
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
    // With no window given, the hotkey belongs to this thread, so it stays held through Settle and
    // the system frees it when the program ends.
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
    // FindForm comes first so that the icon is asked about only with a window in hand.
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
    // Printed before the comparison, so that a wrong text can be read in the script's output.
    std::printf("box: %s\n", shown.c_str());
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
    // Opened before WM_CLOSE is posted, while the process still exists to be opened; the handle
    // then stays valid for the wait even after the program has ended.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    PostMessageA(form, WM_CLOSE, 0, 0);
    bool ended = process && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
    std::printf("%s\n", ended ? "closed" : "still running");
    return ended ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2) {
        std::string command = argv[1];
        if (command == "game" && argc == 3)
            return CommandGame(std::strtoul(argv[2], nullptr, 10));
        if (command == "hold-f10" && argc == 3)
            return CommandHold(std::strtoul(argv[2], nullptr, 10));
        if (command == "wait-started")
            return CommandWaitStarted();
        if (command == "box" && argc == 3)
            return CommandBox(argv[2]);
        if (command == "no-box")
            return FindMessageBox() == nullptr ? 0 : 1;
        if (command == "close")
            return CommandClose();
        if (command == "show") {
            // A tray click toggles the window, so it is sent only to a hidden one; on a shown
            // window it would hide it.
            HWND form = FindForm();
            if (form && !Visible(form))
                SendMessageA(form, WM_TRAYICONNOTIFY, 1, WM_LBUTTONUP);
            return form && WaitFor([&] { return Visible(form); }) ? 0 : 1;
        }
        return Usage();
    }
    return Usage();
}
