// Telling the player through the tray icon: its tooltip and its notifications (balloons),
// neither of which takes the keyboard from the program in front.
#pragma once

#include <windows.h>

#include <string>

#include "shell/OutcomeText.h"

// The number of Varnhold's one tray icon among the icons of its window.
constexpr UINT TrayIconId = 1;

// Sets the tooltip (UTF-8) of the tray icon of `window`; false when the notification area refused.
bool SetTrayTip(HWND window, const std::string& tip);

// Shows `notice` as a notification from the tray icon of `window`; false where the
// notification area cannot show one (the tooltip then says it alone).
bool ShowTrayNotice(HWND window, const TTrayNotice& notice);
