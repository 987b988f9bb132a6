// Which window is the game's: how a title list entry matches a window title, and which of
// several matching windows is taken. Editions and graphics wrappers add to the game's title
// ("Heroes of Might and Magic III: Complete"), so an entry also matches the start of a title.
#pragma once

#include <vector>

enum class TTitleMatch { None, Prefix, Exact };

// How the list entry `entry` matches the window title `windowTitle`, both as the ANSI bytes
// the windows carry: Exact when the two are equal, Prefix when the title begins with the
// entry and goes on with a character that is neither a letter nor a digit (": Complete",
// " - ..."; every byte from 0x80 up counts as a letter). Letter case is ignored, as the
// platform's own title lookup does: for ASCII letters and for the Cyrillic letters of
// Windows-1251 (0xC0-0xDF against 0xE0-0xFF), the code page of the Russian edition's title.
// An empty entry matches only an empty title, and only exactly.
TTitleMatch TitleMatch(const char* entry, const char* windowTitle);

// One visible top-level window that answers to the entry, in the order the platform lists
// them (topmost first).
struct TTitleCandidate {
    TTitleMatch Match = TTitleMatch::None;
    bool Foreground = false;
};

// The index of the window to take: the first exact match; else the foreground window among
// the prefix matches; else the first prefix match. -1 when nothing matches.
int PickGameWindow(const std::vector<TTitleCandidate>& candidates);
