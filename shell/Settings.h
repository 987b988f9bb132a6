// The settings file's text, and where the file lives. Reading and writing the text and
// choosing the file; the file itself is handled in Settings_win.cpp.
//
// The file is lines of decimal integers, each ended by a carriage return and a line feed:
//   line 1        the main window's left edge on the screen
//   line 2        its top edge
//   line 3        the title chosen in the list: 0 Russian, 1 English, -1 none
//   lines 4 to 10 the key of each action, in the action table's order (automation/Hotkeys.h:
//                 swap armies, swap artifacts, all creatures to the left hero, to the right
//                 hero, all artifacts to the left hero, to the right hero, swap both): the
//                 key's virtual-key code plus 256 times its modifier keys (Alt 1, Ctrl 2,
//                 Shift 4), 0 for an action turned off (keys/KeyBindings.h).
// The first three lines are what every Varnhold has written and read; a Varnhold that
// knows only them leaves the rest unread. A file that ends before the key lines (written by
// such a Varnhold) gives the defaults for the keys it lacks, and each key line stands alone:
// one that is not a number, or not a key, gives that action its default and the others are
// read all the same. Lines after the last action's are not read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keys/KeyBindings.h"

// The lines the file holds: the three, then one per action.
constexpr int SettingsLineCount = 3 + HotkeyCount;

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

// The keys of the actions from their lines (lines 4 on). A line that is missing, not a
// number, or a number that is neither 0 nor a key (KeyBindings.h's UnpackBinding) gives the
// action its default. A key two lines name goes to the earlier of them; a default goes to
// its action only when no line names that key for another, and the action is off
// otherwise: no key is ever bound twice.
TKeyBindings ReadKeyLines(std::string_view text);

// The file's text for the given window position, selected index and keys.
std::string FormatSettings(int32_t left, int32_t top, int32_t itemIndex, const TKeyBindings& keys);

// What a settings file held: the first Count of left, top and selected index (0 to 3 of
// them, up to the first line that is not a number), and the keys.
struct TSettingsValues {
    int Count = 0;
    int32_t Values[3] = {};
    TKeyBindings Keys = DefaultBindings();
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
