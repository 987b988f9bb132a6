// Colours as a pixel read returns them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

#if defined(_WIN32)
// The same type the platform headers give COLORREF, so both may be included.
typedef unsigned long COLORREF;
#else
typedef std::uint32_t COLORREF;
#endif

// The value of a pixel that cannot be read; it equals no colour the program looks for.
#ifndef CLR_INVALID
#define CLR_INVALID 0xFFFFFFFF
#endif

// The value of a probe on a smoothed picture whose colour blends the game's colours there:
// it is no colour of the game, and an action that needs it presses nothing.
constexpr COLORREF CLR_UNKNOWN = 0xFFFFFFFE;

// Whether a read gave no colour of the game: the pixel could not be read, or it blends the
// game's colours.
inline bool Unreadable(COLORREF colour)
{
    return colour == CLR_INVALID || colour == CLR_UNKNOWN;
}

// The bits of a colour that the game itself sets. The game draws in 16-bit colour (5 bits
// red, 6 green, 5 blue); whatever shows that on a 32-bit screen fills the low bits its own
// way (repeating the top bits, shifting, or drawing the original true-colour art), so only
// the top 5-6-5 bits say which colour of the game a pixel is.
constexpr COLORREF GameColourBits = 0xF8FCF8;

// Whether two colours are the same colour of the game. Every colour comparison of the
// automation goes through here. An unreadable pixel (CLR_INVALID) or an unknown one
// (CLR_UNKNOWN) is the same as nothing.
inline bool SameColour(COLORREF a, COLORREF b)
{
    return !Unreadable(a) && !Unreadable(b) && (a & GameColourBits) == (b & GameColourBits);
}
