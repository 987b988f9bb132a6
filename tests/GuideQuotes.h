// What the players' guides in the release zip (release/README.txt, release/README.ru.txt) must
// quote, taken from the program's own tables so that a guide cannot fall behind the program:
// every action's name with its default key, and every text the program shows the player
// (tooltip, notifications, tray menu, the window's keys), in the guide's language.
#pragma once

#include <string>
#include <vector>

#include "shell/Texts.h"

// The guide's text as it is compared: a leading byte order mark dropped, and every run of
// spaces, tabs and line ends made one space, so that a quote may wrap across lines.
std::string GuideForComparing(const std::string& guide);

// Whether `guide` (as GuideForComparing gives it) quotes `text`: its fixed pieces in order,
// each "{n}" standing for 1 to PlaceholderLength characters of anything (a count, a key, an
// example line, or "..."). A placeholder at either end asks only for a character there.
constexpr int PlaceholderLength = 80;
bool Quotes(const std::string& guide, const std::string& text);

// Whether `guide` names `action` right after `key`, with at most a few spaces, quotation
// marks, dashes or a colon between them, as a table of keys does ("F6   All creatures to the
// left hero"); the key must not be the end of a longer word ("F16").
bool NamesKey(const std::string& guide, const std::string& key, const std::string& action);

// The texts a guide need not quote: the words a count is written with, which the tooltip's
// lines quote anyway, and the version line of the window's system menu.
bool ShownOnlyWithin(TText name);

// The lines a player sees first, in Notepad or a console window: every action's key is named
// there.
constexpr int FirstScreenLines = 25;
std::string FirstScreen(const std::string& guide);

// What `guide` (the file's text as read) lacks in `language`, one line each ("F6 with
// "All creatures to the left hero" on the first screen", "the text "nothing to move""); empty
// when it lacks nothing.
std::vector<std::string> MissingFromGuide(const std::string& guide, TLanguage language);
