// The tray menu: built from its items each time it opens, so that it shows the state of the
// moment, and tracked the way a menu from the notification area must be.
#include "shell/TrayMenu_win.h"

#include "gameview/WideText_win.h"

void ShowTrayMenu(HWND owner, const std::vector<TTrayMenuItem>& items)
{
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return;
    for (const TTrayMenuItem& item : items) {
        if (item.Command == TraySeparator) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        AppendMenuW(menu, MF_STRING | (item.Checked ? MF_CHECKED : MF_UNCHECKED), item.Command, Widen(item.Text).c_str());
        if (item.Default)
            SetMenuDefaultItem(menu, item.Command, FALSE);
    }
    POINT at = {};
    GetCursorPos(&at);
    // A menu whose owner is not the foreground window does not close when the player clicks
    // elsewhere; and a message after it, once it has closed, keeps the next menu from closing
    // at once (both as documented for menus opened from the notification area).
    SetForegroundWindow(owner);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_BOTTOMALIGN | TPM_RIGHTALIGN, at.x, at.y, 0, owner, nullptr);
    PostMessageA(owner, WM_NULL, 0, 0);
    DestroyMenu(menu);
}
