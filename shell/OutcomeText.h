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
std::string TrayTip(const std::string& lastLine);

struct TTrayNotice {
    bool Show = false;
    std::string Title;
    std::string Text;
};

// A notification for an action the player must act on: a game run as administrator (told
// once per run: `administratorTold` is set when it is), presses after which no change was
// seen, presses whose result the screen did not show, presses whose result showed late (a
// stop part-way), or a game that stopped answering part-way, leaving the screen half
// exchanged. Nothing for everything else: the tooltip tells it.
TTrayNotice NoticeFor(const THotkeyOutcome& outcome, bool& administratorTold);

// A key left to the game in front because that game is another edition than the one chosen
// in the list (`edition` and `chosen` are list items; `chosen` is -1 when nothing is chosen):
// the tooltip's line, and a notification the first time in a run (`told` is set then).
std::string OtherEditionText(int hotkey, int edition);
TTrayNotice OtherEditionNotice(int edition, int chosen, bool& told);
