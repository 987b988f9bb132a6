// Reading one hexadecimal digit, for the settings file's "$1F"-style values and the
// "\xNN" bytes of titles given on a command line.
#pragma once

// The value of hex digit `c` (0-9, a-f, A-F), or -1 when it is none.
constexpr int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
