// The tray icon's menu as data: its items in order, what each says and whether it shows a
// check mark or is the default (bold) item.
#pragma once

#include <vector>

// The command numbers the menu's items send to the main window (WM_COMMAND).
enum TTrayCommand : unsigned {
    TraySeparator = 0,
    TrayShowHide = 1,
    TrayStartWithWindows = 2,
    TrayExit = 3,
};

struct TTrayMenuItem {
    TTrayCommand Command;
    const char* Text;  // null for a separator
    bool Checked;
    bool Default;

    bool operator==(const TTrayMenuItem&) const;
};

// The menu as it opens, in the language of Texts.h: "Show Varnhold" or "Hide Varnhold" by whether the window is
// shown, the default item as the left click is; "Start with Windows" checked when Windows
// starts this program at logon; "Exit".
std::vector<TTrayMenuItem> TrayMenuItems(bool windowShown, bool startsWithWindows);
