// The actions' thread: each action a key asks for runs there, one after another in the order
// asked, so the window and the tray icon answer while one runs. What became of an action is
// posted to the window; an action whose first clicks showed no change goes on being looked at
// there, between actions, until its picture shows them or 10 s have passed.
#pragma once

#include <windows.h>

#include "automation/HotkeyAction.h"

// Posted to the window with a THotkeyOutcome* in lParam, which the window deletes: the end of
// an action (wParam 0), or a later look's correction of the last one told (wParam 1).
constexpr UINT WM_ACTIONOUTCOME = WM_USER + 127;

// Starts the thread; false when it cannot be started (the window then runs nothing).
bool StartActionThread(HWND window);
// Asks for the action of hotkey number `hotkey` against the game window of title list
// lookup bytes `title` (kept by the caller while the thread runs).
void QueueAction(int hotkey, const char* title);
// Ends the thread once the action under way, if any, has ended: actions still asked for are
// not run.
void StopActionThread();
