// The program entry: the application object, the main window, the message loop.
#include <windows.h>

#include "shell/Forms_win.h"
#include "shell/Main_win.h"
#include "shell/SingleInstance_win.h"
#include "shell/Texts.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // A second start shows the running Varnhold instead: no message box about keys it
    // holds, no second icon.
    if (!ClaimSingleInstance()) {
        ShowRunningVarnhold(FMainClassName);
        return 0;
    }
    // Russian where Windows shows Russian, English elsewhere.
    SetLanguage(LanguageOfUserInterface(GetUserDefaultUILanguage()));
    Application.Initialize(instance);
    Application.CreateForm(FMain);
    return Application.Run();
}
