// Which edition of the game a window is, read from the window itself: its title as text.
#pragma once

#include <windows.h>

// The item of the title list, other than the one chosen (`chosenBytes`, its lookup bytes;
// empty when nothing is chosen), whose edition `window` is, by its title as text against
// every form of the entries (OtherEditionOf in shell/Titles.h); -1 when it is no known
// edition's, when the chosen one fits it as well, or when there is no window.
int OtherEditionOfWindow(HWND window, const char* chosenBytes);
