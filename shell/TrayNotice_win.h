// Telling the player through the tray icon: its tooltip and its notifications (balloons),
// neither of which takes the keyboard from the program in front.
#pragma once

#include <windows.h>

#include <string>

#include "shell/OutcomeText.h"

// Sets the tooltip (UTF-8) of tray icon `id` of `window`; false when the notification area refused.
bool SetTrayTip(HWND window, UINT id, const std::string& tip);

// Shows `notice` as a notification from tray icon `id` of `window`; false where the
// notification area cannot show one (the tooltip then says it alone).
bool ShowTrayNotice(HWND window, UINT id, const TTrayNotice& notice);
