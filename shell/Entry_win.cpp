// The program entry: the application object, the main window, the message loop.
#include <windows.h>

#include "shell/Forms_win.h"
#include "shell/Main_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    Application.Initialize(instance);
    Application.CreateForm(FMain);
    return Application.Run();
}
