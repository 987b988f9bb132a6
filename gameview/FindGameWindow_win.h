// Finds the game's window by a title list entry among the visible top-level windows, reading
// titles as text.
#pragma once

#include <windows.h>

#include <string>

#include "automation/TitleMatch.h"

// The code page of a title list entry's bytes: the Russian edition is an ANSI program titled
// with its name in Windows-1251.
constexpr UINT EntryCodePage = 1251;

// The texts a window titled with the entry's bytes (`entryBytes`) shows to Varnhold: the
// bytes read in Windows-1251, as the game's title shows where it runs under that code page
// (a Russian Windows, a locale emulator), and the same bytes as this machine's ANSI code page
// shows them, as the title of a game run under it shows ("Ãåðîè Ìå÷à è Ìàãèè III" under
// Windows-1252). One form when both are the same.
TEntryForms EntryForms(const char* entryBytes);

// The window's title as text; empty when it has none. A window of another process gives its
// title without being sent a message, so a game that hangs cannot hold the caller up.
std::wstring WindowTitle(HWND window);

// The visible top-level window that the title list entry `title` (its bytes) names, in any
// of its forms (EntryForms), by the rule of automation/TitleMatch.h: a title equal to the
// entry wins; else, among titles that begin with it, the foreground window, else the
// topmost. nullptr when none matches.
HWND FindGameWindow(const char* title);
