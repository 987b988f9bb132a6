// The user's Run key: whether Windows starts this program at logon, and changing that.
#pragma once

// True when the user's Run key holds a "Varnhold" value that starts this very program file;
// false when there is none or it starts another.
bool StartsWithWindows();

// Writes the value with this program file's quoted path (`on`), or removes it; false when
// the registry refused.
bool SetStartWithWindows(bool on);
