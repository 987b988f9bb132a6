// The rules that decide a level of a game pixel read through a smoothing filter from the
// evidence of a window solved around it (picture/FilteredRead.cpp solves the windows): how
// far a client pixel may lie off the filter's value, where a solved value settles at a level,
// and how surely the levels beside the one tested must be ruled out.
#pragma once

#include "picture/PictureFilter.h"

// How far, in levels of the 0 .. 255 scale, a client pixel may lie from the filter's exact
// value over the game's widened levels. A renderer's texture unit rounds as it samples: its
// weights, and with Mesa (behind both of the wrapper's renderers under Wine) each sample's
// two blends to 8 bits, which alone puts a bilinear pixel up to 1 level off (measured: 1.0).
// The Catmull-Rom filter adds five such samples, partly with negative weights, and rounds the
// result (measured: up to 1.56 off).
double FilterTolerance(TPictureFilter filter);
// How far a client pixel lies off the filter's exact value on average, for judging how
// surely a solved level is the game's: rounding alone spreads it by 0.3.
constexpr double FilterSpread = 0.4;

// How the level of the pixel read that is tested came to be chosen.
enum class TLevelEvidence {
    SettledAtOnce,  // the window's solution settled it there (SettlesAt)
    SettledAgain,   // solved again around the settled pixels, it settled there
    // Solved again, it lies near the level (LiesNear) but too unsure to settle there: its
    // neighbours must be ruled out by more.
    Unsettled,
};

// How far a client pixel may lie for a level beside the one read to count as fitting too:
// the game's own level must never miss by more. A renderer a level off besides the result's
// rounding puts a client pixel 1.5 off, past the bilinear filter's tolerance of 1.25; the
// game's level then failed to fit where the level beside it, which the pixels around it
// made up for, fitted alone, and was read. Solved again around the game's level, the pixels
// around it may miss by more than the renderer did: 1.62 for green at 1.25 x 1.38 in flat
// art where that renderer was at most 1 off, and the level beside it was read; bilinear
// takes 1.75. Through Catmull-Rom, the pixels solved again
// around the game's level put a client pixel just over 1.75 off for that renderer, at white
// in art clipped at black and white at 2x, where the level beside it fitted and was read
// (1.8 was enough there; 1.9 leaves a margin).
// A level that did not settle is tested against pixels solved more freely, which make up
// for more: half a byte more.
double NeighbourTolerance(TPictureFilter filter, TLevelEvidence evidence);

// How much further than NeighbourTolerance a client pixel may lie, for a level beside the one
// read to count as fitting too, where that level rests on the pixels around it solved again
// rather than on the whole window's solution: per full range between the lowest and the
// highest of the texels under the client pixel. The Catmull-Rom shader adds five blends of
// texels, their weights and results each rounded to a byte, so where black meets white it
// lies up to about 3.8 off the exact filter (a renderer that rounds each sample to a byte,
// art clipped at black and white at 3x); and the pixels solved again around the game's own
// level can put a client pixel further off than the renderer did (1.9 for a renderer 1.5
// off). Where they made up for a level beside it instead, that level was read.
double RefitContrastAllowance(TPictureFilter filter);

// How far from the pixel read, in game pixels each way, the solved pixels are settled at
// their levels and tested by filtering them again.
constexpr int SettleReach = 3;

// The level of a channel with `bits` bits nearest a solved value.
int NearestLevel(double value, int bits);

// Whether a solved value of a channel with `bits` bits, of spread `spread` (the deviation it
// has for client pixels each off by 1 at random), lies at a level the game could have
// drawn, `level`: well inside its half of the way to either neighbour, so that for another
// level to be the game's the client pixels would have to be off by more than three times
// their spread (FilterSpread). The level's value is taken as the renderer may hold it: its
// exact fraction of the range or its widened byte.
bool SettlesAt(double value, double spread, int bits, int& level);
// Whether such a value lies near `level` (the nearest) at least: within a whole level's
// step of it by the same measure, so that only the levels beside it could be the game's
// instead, which the level decision then rules out.
bool LiesNear(double value, double spread, int bits, int& level);
