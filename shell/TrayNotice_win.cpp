// The tray icon's tooltip and notifications, through the second version of the icon record
// (Windows 2000 and later): the first allows a tooltip of 63 characters and no notification.
// The wide record, so that the words show in any language whatever the system's code page.
#include "shell/TrayNotice_win.h"

#include <shellapi.h>

#include "gameview/WideText_win.h"

namespace {

NOTIFYICONDATAW Record(HWND window, UINT flags)
{
    NOTIFYICONDATAW data = {};
    data.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = window;
    data.uID = TrayIconId;
    data.uFlags = flags;
    return data;
}

}  // namespace

bool SetTrayTip(HWND window, const std::string& tip)
{
    NOTIFYICONDATAW data = Record(window, NIF_TIP);
    lstrcpynW(data.szTip, Widen(tip).c_str(), ARRAYSIZE(data.szTip));
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool ShowTrayNotice(HWND window, const TTrayNotice& notice)
{
    NOTIFYICONDATAW data = Record(window, NIF_INFO);
    lstrcpynW(data.szInfoTitle, Widen(notice.Title).c_str(), ARRAYSIZE(data.szInfoTitle));
    lstrcpynW(data.szInfo, Widen(notice.Text).c_str(), ARRAYSIZE(data.szInfo));
    data.uTimeout = 15000;
    data.dwInfoFlags = NIIF_WARNING;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}
