// The settings file Varnhold.ini in the Windows directory: the main window's position and
// the chosen game title, read at start-up and written at close.
#pragma once

// Applies the file's values to FMain and its title list, line by line, up to the first line
// that is not a number. A missing or unreadable file changes nothing.
void LoadSettings();

// Writes the current values. The old file is replaced in one step, so it is either left as
// it was or replaced whole; false when the file could not be written.
bool SaveSettings();
