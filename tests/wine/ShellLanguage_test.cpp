// Varnhold in Russian under Wine: run with a Russian user interface (CTest gives this program,
// and so the Varnhold it starts, LC_ALL=ru_RU.UTF-8, from which Wine takes the language), the
// tray icon's tooltip, the message when a key is taken and the window's keys are Russian.
#include "tests/wine/ShellHarness.h"

namespace {

void TestRussianUserInterface()
{
    LANGID language = GetUserDefaultUILanguage();
    Check(PRIMARYLANGID(language) == LANG_RUSSIAN,
        "the test runs with a Russian user interface (LANGID " + std::to_string(language) + ")");
    RemoveSettings();
    TAtEnd clean{RemoveSettings};
    TTrayStandIn tray;
    OpenTray(tray);

    // F10 held here: the message when a key is taken comes first, in Russian.
    THeldKey f10(1, 0, VK_F10);
    Check(f10.Held, "this test can hold F10 itself");
    TShell shell;
    if (!Start(shell, false))
        return;
    HWND box = nullptr;
    bool boxShown = WaitFor([&] { return (box = FindMessageBox(shell.Process.Info.dwProcessId)) != nullptr; },
        StartMilliseconds);
    Check(boxShown, "a message box says that F10 is taken");
    if (boxShown) {
        std::string text = MessageBoxText(box);
        Check(text == "Не удалось назначить <F10> горячей клавишей!", "its text is Russian (\"" + text + "\")");
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        Check(WaitFor([&] { return !IsWindow(box); }, StartMilliseconds), "the message box closes on OK");
    }
    f10.Release();
    std::string waitedFor;
    if (!WaitStarted(shell.Form, nullptr, waitedFor)) {
        Check(false, "Varnhold finishes starting: waited for " + waitedFor);
        return;
    }

    // No game runs: the first hotkey message's action ends at once, and the tooltip says so.
    DWORD_PTR result = 0;
    SendMessageTimeoutA(shell.Form, WM_HOTKEY, 2, MAKELPARAM(0, VK_F11), SMTO_NORMAL, StartMilliseconds, &result);
    std::string expected = "Varnhold\nF11: окно игры не найдено";
    WaitFor([&] { return tray.Tip(shell.Form) == expected; }, StartMilliseconds);
    std::string tip = tray.Tip(shell.Form);
    Check(tip == expected, "the tooltip reads \"" + Shown(expected) + "\" (\"" + Shown(tip) + "\")");

    // The window's keys: the actions' names, the Off button, and a key another program holds.
    std::string name = WindowText(GetDlgItem(shell.Form, KeyNameId));
    Check(name == "Обмен армиями", "the first action is named in Russian (\"" + name + "\")");
    std::string off = WindowText(OffButton(shell.Form, 0));
    Check(off == "Выкл.", "the Off button reads \"Выкл.\" (\"" + off + "\")");
    THeldKey ctrlF7(2, MOD_CONTROL, VK_F7);
    Check(ctrlF7.Held, "this test can hold Ctrl+F7 itself");
    TypeIntoBox(shell.Form, 1, MAKEWORD(VK_F7, HOTKEYF_CONTROL));
    std::string line = KeyLine(shell.Form);
    Check(line == "Клавиша Ctrl+F7 занята другой программой, для действия «Обмен артефактами» остаётся F11",
        "a key another program holds is told in Russian (\"" + line + "\")");
    ctrlF7.Release();
    Close(shell, "Russian");
}

}  // namespace

int main(int argc, char** argv)
{
    return RunShellTests(argc, argv, {
        {"russian-user-interface", TestRussianUserInterface},
    });
}
