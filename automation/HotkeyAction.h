// One whole hotkey action: find the game window, recognise the exchange screen, hand over
// to the army exchange (hotkey 1, F10) or the artifact exchange (hotkey 2, F11).
#pragma once

#include "automation/Screen.h"
#include "automation/ScreenPlacement.h"

// The ten-probe signature of the exchange screen; up to two mismatches are tolerated.
bool IsExchangeScreen(TScreen& view);

// Looks for the exchange screen in the opened window: at the client area's top-left corner,
// then centred in a larger client area. True with `origin` set to the first corner whose
// signature passes; that corner holds the screen for the whole action.
bool FindExchangeScreen(TGameWindow& view, TScreenOrigin& origin);

// Runs the action for hotkey number `hotkey` against the game window that the title list
// entry `title` names, with the exchange screen at the client area's top-left corner or
// centred in a larger client area; with an empty title (nothing chosen) it does nothing at
// all.
void RunHotkeyAction(TGameWindow& view, const char* title, int hotkey);
