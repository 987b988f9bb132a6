// The actions' names as the player reads them in the main window, in the player's language.
#pragma once

#include "automation/Hotkeys.h"
#include "shell/Texts.h"

// The name of the action of `hotkey`'s row, for instance "All creatures to the left hero".
TText ActionNameText(const THotkey& hotkey);
const char* ActionName(const THotkey& hotkey);
