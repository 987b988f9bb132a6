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
