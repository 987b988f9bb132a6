// The game pixels of a window that the client pixels limited at black or white prove to lie
// at that end. A client pixel limited at black says only that the filter's value there lies
// at black or below; but the game's pixels lie within the range, and the filter's negative
// lobes are small, so where one pixel carries most of such a client pixel's weight, it can
// lie only a little above black: below the level above black, it is black. Bounds found this
// way for the pixels under the negative lobes tighten the others in turn, and every client
// pixel bounds the pixels under it by what it shows. A client pixel limited at black whose
// pixels under the negative lobes are bounded so near black that they can have pushed it
// below black by no more than the renderer's rounding says as much as any other. Dark art
// beside black (a dark item on a black ground) thus keeps the evidence of the black around
// it, which the solve would otherwise lose with the client pixels left out.
#pragma once

#include <vector>

#include "picture/WindowSystem.h"

// What the client pixels of a window limited at black or white (`limited`, those showing 0
// or 255) tell of channel `ch`: per game pixel, 0 or 255 where they prove it lies at that
// end, else NotPinned; and per client pixel, whether one limited could have been limited by
// no more than the renderer's rounding, so that it counts as any other.
constexpr double NotPinned = -1;
struct TEndEvidence {
    std::vector<double> Pins;
    TLeftOut Kept;
};
TEndEvidence EndEvidence(const TWindowEquations& window, const TLeftOut& limited, int ch);
