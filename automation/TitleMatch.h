// Which window is the game's: how a title list entry matches a window title, and which of
// several matching windows is chosen. Editions and graphics wrappers add to the game's title
// ("Heroes of Might and Magic III: Complete"), so an entry also matches the start of a title.
// Titles are compared as text (UTF-16 as Windows gives it); an entry may show in a title in
// more than one form, as the code page a game runs under shows its bytes.
#pragma once

#include <string>
#include <vector>

enum class TTitleMatch { None, Prefix, Exact };

// How the list entry `entry` matches the window title `windowTitle`, both as text: Exact
// when the two are equal, Prefix when the title begins with the entry and goes on with a
// character that is neither a letter nor a digit (": Complete", " - ..."; every character
// from U+0080 up counts as a letter). Letter case is ignored, as the platform's own title
// lookup does: for ASCII letters, the Latin-1 letters and the Cyrillic ones. An empty entry
// matches only an empty title, and only exactly.
TTitleMatch TitleMatch(const wchar_t* entry, const wchar_t* windowTitle);

// The forms a list entry may take in a window's title: the game is an ANSI program, so its
// title is bytes that each code page shows as other text. Computed at the edge, where the
// code pages are known (gameview/FindGameWindow_win.h, EntryForms).
using TEntryForms = std::vector<std::wstring>;

// The best match of any of the entry's forms: Exact before Prefix before None.
TTitleMatch TitleMatch(const TEntryForms& entry, const wchar_t* windowTitle);

// One visible top-level window that answers to the entry, in the order the platform lists
// them (topmost first).
struct TTitleCandidate {
    TTitleMatch Match = TTitleMatch::None;
    bool Foreground = false;
};

// The index of the window to take: the first exact match; else the foreground window among
// the prefix matches; else the first prefix match. -1 when nothing matches.
int PickGameWindow(const std::vector<TTitleCandidate>& candidates);
