// Finds the game's window by a title list entry among the visible top-level windows.
#pragma once

#include <windows.h>

// The visible top-level window that the title list entry `title` (ANSI bytes) names, by the
// rule of automation/TitleMatch.h: a title equal to the entry wins; else, among titles that
// begin with it, the foreground window, else the topmost. nullptr when none matches.
HWND FindGameWindow(const char* title);
