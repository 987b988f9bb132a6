// A game that stops answering in the middle of an action, through the real Varnhold.exe and
// the practice screen under Wine: Varnhold gives up on the press that is not taken, says so
// in its tray icon's tooltip and a notification, keeps answering its own window and tray
// icon, and closes normally.
#include "tests/wine/ShellHarness.h"

namespace {

int StatePresses(const std::string& statePath)
{
    std::string text = ReadText(statePath);
    int presses = 0;
    for (size_t at = 0; (at = text.find("\npress ", at)) != std::string::npos; ++at)
        ++presses;
    return presses;
}

// The practice screen stops answering after its third press; the artifact exchange has 48
// to make. Varnhold gives up on the fourth, tells the player (the screen may be half
// exchanged), answers its own window again within seconds (long before the screen does)
// and closes normally; the screen, once it answers again, has received three presses and
// no more.
void TestHungGame()
{
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string position = std::string(temp) + "ShellHungGame-position.txt";
    std::string state = std::string(temp) + "ShellHungGame-state.txt";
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
    if (!Launch(screen, Quoted(BuildFolder() + "\\practice\\PracticeScreen.exe") + " --hang-after " +
            std::to_string(HangAfter) + " --hang-seconds " + std::to_string(HangSeconds) + " " + Quoted(position) +
            " " + Quoted(state))) {
        Check(false, "PracticeScreen.exe starts");
        return;
    }
    HWND screenWindow = nullptr;
    if (WaitForInputIdle(screen.Info.hProcess, StartMilliseconds) != 0 ||
        !WaitFor([&] { return (screenWindow = FindWindowA("VarnholdPracticeScreen", nullptr)) != nullptr; },
            StartMilliseconds)) {
        Check(false, "the practice screen's window appears within " + std::to_string(StartMilliseconds / 1000) + " s");
        return;
    }
    // Wine's own notification area removes a gone window's icon by itself; a stand-in shows
    // whether Varnhold removed it.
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
    bool answered = WaitFor([&] { return Visible(shell.Form); }, 8000);
    Check(answered, "Varnhold shows its window on a tray click within 8 s of the game hanging (took " +
        std::to_string(GetTickCount() - hangStart) + " ms)");
    Check(GetTickCount() - hangStart < HangSeconds * 1000u, "and before the game answers again");
    // Actions run on a thread of their own: the window answered while this one still waited
    // on the game, before its words.
    Check(tray.Tip(shell.Form).find("stopped") == std::string::npos,
        "and while the action still waited on the game (\"" + Shown(tray.Tip(shell.Form)) + "\")");
    // The window answers while the action still waits on the game; its words come once the
    // press is given up.
    const std::string stopped = "F11: stopped after 3 of 48 clicks, the game did not answer";
    WaitFor([&] { return tray.Tip(shell.Form) == "Varnhold\n" + stopped && !tray.Notices(shell.Form).empty(); },
        StartMilliseconds);
    std::string tip = tray.Tip(shell.Form);
    Check(tip == "Varnhold\n" + stopped, "the tooltip says where the exchange stopped and why (\"" + Shown(tip) + "\")");
    std::vector<TTrayCall> notices = tray.Notices(shell.Form);
    Check(notices.size() == 1 && notices[0].InfoTitle == "Exchange stopped part-way" &&
            notices[0].Info == stopped + ". Check the screen: it may be half exchanged.",
        "one notification says the screen may be half exchanged (" + std::to_string(notices.size()) + ": \"" +
            (notices.empty() ? "" : notices[0].InfoTitle + "\", \"" + notices[0].Info) + "\")");
    HWND form = shell.Form;
    bool closed = Close(shell, "closed while the game hangs", 10000);
    Check(tray.Received(NIM_ADD, form) && tray.Received(NIM_DELETE, form), "its tray icon is removed at close");
    if (closed)
        Check(!HotkeyTaken(VK_F10) && !HotkeyTaken(VK_F11), "both hotkeys are free after close");

    // The hang over, the screen writes its state on request: no press came after the third.
    // The hang is ended here rather than waited out; its length only bounds it.
    HANDLE resume = OpenEventA(EVENT_MODIFY_STATE, FALSE,
        ("VarnholdPracticeResume" + std::to_string(screen.Info.dwProcessId)).c_str());
    Check(resume != nullptr && SetEvent(resume), "the practice screen's hang can be ended");
    if (resume != nullptr)
        CloseHandle(resume);
    DWORD_PTR written = 0;
    bool wrote = SendMessageTimeoutA(screenWindow, RegisterWindowMessageA("VarnholdPracticeWriteState"), 0, 0,
                     SMTO_NORMAL, (HangSeconds + 30) * 1000, &written) != 0 && written == 1;
    Check(wrote, "the practice screen answers again after its hang");
    Check(StatePresses(state) == HangAfter, "the game received " + std::to_string(HangAfter) +
        " presses and no more (" + std::to_string(StatePresses(state)) + ")");
    PostMessageA(screenWindow, WM_CLOSE, 0, 0);
    Check(Exited(screen), "the practice screen ends when closed");
}

}  // namespace

int main(int argc, char** argv)
{
    return RunShellTests(argc, argv, {
        {"hung-game", TestHungGame},
    });
}
