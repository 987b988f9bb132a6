// The settings file's text: three lines of decimal integers (window left, window top,
// selected title), and where the file lives. Reading and writing the text and choosing the
// file; the file itself is handled in Settings_win.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads one line as a number: leading spaces, an optional sign, then decimal digits or a
// hexadecimal number after "$", "x", "X", "0x" or "0X", and nothing after the digits.
// Decimal values must fit a signed 32-bit integer; hexadecimal ones may use all 32 bits
// and are taken as signed. False when the line is not a number.
bool ParseSettingsLine(std::string_view line, int32_t& value);

// Line `index` (0-based) of `text`: lines end at a line feed, carriage returns are dropped,
// and a line past the end of the text is empty.
std::string SettingsLine(std::string_view text, int index);

// Reads the first three lines into `values` up to the first line that is not a number;
// returns how many were read (0 to 3). The caller applies exactly that many, in order.
int ReadSettingsText(std::string_view text, int32_t values[3]);

// The file's text for the given window position and selected index.
std::string FormatSettings(int32_t left, int32_t top, int32_t itemIndex);

// What a settings file held: the first Count of left, top and selected index (0 to 3 of
// them, up to the first line that is not a number).
struct TSettingsValues {
    int Count = 0;
    int32_t Values[3] = {};
};

// The two places the file may be. The Windows folder is where it has always been; a normal
// user may not write there on today's Windows (a 64-bit program is not even redirected), so
// a save that fails there goes to the user's own application-data folder instead.
struct TSettingsFiles {
    std::string Windows;     // <Windows folder>\Varnhold.ini
    std::string UserFolder;  // <application data>\Varnhold; empty when that folder is unknown
    std::string User;        // <application data>\Varnhold\Varnhold.ini; empty likewise
};

TSettingsFiles SettingsFiles(std::string_view windowsFolder, std::string_view appDataFolder);

// The file to read: the user's own one when it exists, for it is only ever written when the
// Windows folder could not be; otherwise the one in the Windows folder.
const std::string& SettingsFileToRead(const TSettingsFiles& files, bool userFileExists);
