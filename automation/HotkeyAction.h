// One whole hotkey action: find the game window, recognise the exchange screen, hand over
// to the army exchange (hotkey 1, F10) or the artifact exchange (hotkey 2, F11).
#pragma once

#include "automation/Screen.h"

// The ten-probe signature of the exchange screen; up to two mismatches are tolerated.
bool IsExchangeScreen(TScreen& view);

// Runs the action for hotkey number `hotkey` against the game window that the title list
// entry `title` names, with the exchange screen at the client area's top-left corner or
// centred in a larger client area; with an empty title (nothing chosen) it does nothing at
// all.
void RunHotkeyAction(TGameWindow& view, const char* title, int hotkey);
