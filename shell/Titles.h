// The two game window titles offered in the main window's list. The game is an ANSI
// program, so its window title is the Windows-1251 bytes of its name whatever the code page
// of the system it runs on; the list shows the names readably as Unicode, and the lookup
// finds a window by the forms those same bytes take as text (gameview's EntryForms).
#pragma once

#include "automation/TitleMatch.h"

// The number of titles in the list; item 1, the English edition, is selected by default.
constexpr int TitleCount = 2;

// The list text of item `index` (0 or 1).
const wchar_t* TitleText(int index);

// The title to look the game window up by for the selected item; an empty title when
// nothing (or no known item) is selected.
const char* TitleLookupBytes(int itemIndex);

// The name of item `index` as UTF-8, for the tray icon's words.
const char* TitleName(int index);

// The forms a title list entry's bytes take as text on this machine: gameview's EntryForms
// on Windows, a table in the tests.
using TEntryFormsOf = TEntryForms (*)(const char* entryBytes);

// The item of the list, other than the one chosen (`chosenBytes`, its lookup bytes; empty
// when nothing is chosen), whose edition the window titled `frontTitle` (as text) is, by
// the lookup's own rule (automation/TitleMatch.h) over every form `formsOf` gives each
// entry; -1 when it is no known edition's, or when the chosen one's title fits it as well.
int OtherEditionOf(const wchar_t* frontTitle, const char* chosenBytes, TEntryFormsOf formsOf);
