// The title list's editions told from a window's title, which Windows gives as text.
#include "shell/Titles_win.h"

#include "gameview/FindGameWindow_win.h"
#include "shell/Titles.h"

int OtherEditionOfWindow(HWND window, const char* chosenBytes)
{
    if (window == nullptr)
        return -1;
    return OtherEditionOf(WindowTitle(window).c_str(), chosenBytes, EntryForms);
}
