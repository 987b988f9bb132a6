// The tray icon's menu on the screen.
#pragma once

#include <windows.h>

#include <vector>

#include "shell/TrayMenu.h"

// Shows `items` as a menu at the mouse pointer for `owner`, which gets the chosen item's
// command as WM_COMMAND once the menu has closed. Returns when the menu has closed.
void ShowTrayMenu(HWND owner, const std::vector<TTrayMenuItem>& items);
