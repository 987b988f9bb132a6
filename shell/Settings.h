// The settings file's text: three lines of decimal integers (window left, window top,
// selected title). Reading and writing the text; the file itself is handled in
// Settings_win.cpp.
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
