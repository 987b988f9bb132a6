// The settings file Varnhold.ini: the main window's position, the chosen game title and the
// actions' keys, read at start-up and written at close. It lives in the Windows folder, or in the user's
// application-data folder where the Windows folder cannot be written (see Settings.h).
#pragma once

#include <cstdint>

#include "shell/Settings.h"

// The file's values, line by line up to the first line that is not a number, and its keys
// (Settings.h). A missing or unreadable file gives no values and the default keys.
TSettingsValues LoadSettings();

// Writes the three values and the keys, to the Windows folder when it can be written and otherwise to
// the user's own file. Each file is replaced in one step, so it is either left as it was or
// replaced whole; false when neither could be written.
bool SaveSettings(int32_t left, int32_t top, int32_t itemIndex, const TKeyBindings& keys);
