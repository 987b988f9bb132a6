// One Varnhold per user session: a second start hands over to the running one and ends.
#pragma once

#include <windows.h>

// The message a second start posts to the running Varnhold's main window: show yourself.
UINT ShowRunningMessage();

// Claims the session's one Varnhold for this process, for as long as it runs; false when
// another Varnhold runs already.
bool ClaimSingleInstance();

// Asks the running Varnhold, whose main window is of class `windowClass`, to show its
// window and come to the front.
void ShowRunningVarnhold(const char* windowClass);

// Lets the request through to `window` also from a start with fewer rights than this one
// (Varnhold run as administrator, started again normally).
void AcceptShowRequests(HWND window);
