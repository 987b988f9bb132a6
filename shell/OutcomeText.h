// What the tray icon says about the last hotkey action: a line for its tooltip and, for
// what the player has to act on, a notification (a balloon from the icon). The words are
// in the language of Texts.h, as UTF-8.
#pragma once

#include <string>

#include "automation/HotkeyAction.h"

// One line, for instance "F10: armies exchanged (22 clicks)", "F11: stopped after 5 of 48
// clicks, the game did not answer" or "F6: creatures to the left hero (8 clicks): moved 3,
// merged 1, stayed 1 (a hero keeps one)".
std::string OutcomeText(const THotkeyOutcome& outcome);

// The tooltip: "Varnhold", then the last action's line on a line of its own.
std::string TrayTip(const THotkeyOutcome& last);

struct TTrayNotice {
    bool Show = false;
    std::string Title;
    std::string Text;
};

// A notification for an action the player must act on: a game run as administrator (told
// once per run: `administratorTold` is set when it is), or a game that stopped answering
// part-way, leaving the screen half exchanged. Nothing for everything else: the tooltip
// tells it.
TTrayNotice NoticeFor(const THotkeyOutcome& outcome, bool& administratorTold);
