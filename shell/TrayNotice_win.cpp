// The tray icon's tooltip and notifications, through the second version of the icon record
// (Windows 2000 and later): the first allows a tooltip of 63 characters and no notification.
#include "shell/TrayNotice_win.h"

#include <shellapi.h>

namespace {

NOTIFYICONDATAA Record(HWND window, UINT flags)
{
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V2_SIZE;
    data.hWnd = window;
    data.uID = TrayIconId;
    data.uFlags = flags;
    return data;
}

}  // namespace

bool SetTrayTip(HWND window, const std::string& tip)
{
    NOTIFYICONDATAA data = Record(window, NIF_TIP);
    lstrcpynA(data.szTip, tip.c_str(), sizeof data.szTip);
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

bool ShowTrayNotice(HWND window, const TTrayNotice& notice)
{
    NOTIFYICONDATAA data = Record(window, NIF_INFO);
    lstrcpynA(data.szInfoTitle, notice.Title.c_str(), sizeof data.szInfoTitle);
    lstrcpynA(data.szInfo, notice.Text.c_str(), sizeof data.szInfo);
    data.uTimeout = 15000;
    data.dwInfoFlags = NIIF_WARNING;
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}
