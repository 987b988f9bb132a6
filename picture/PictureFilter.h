// How a graphics wrapper's smoothing filters make each client pixel of a scaled picture from
// the game's 16-bit pixels, exactly as its shaders compute it: a bilinear filter, and the
// Catmull-Rom filter of its default shader (the five-tap form that leaves out the 4 x 4
// kernel's corners). Both sample at the client pixel's centre.
#pragma once

#include "picture/Colour.h"
#include "picture/ScreenScaling.h"

// How a scaled picture is read: its sharp pixels one by one, through one of the filters
// whose arithmetic is known, or, smoothed some other way, only where the picture is even.
enum class TPictureFilter { Sharp, CatmullRom, Bilinear, UnknownSmoothing };

// Whether a picture read this way is read through a filter whose arithmetic is known, by
// solving for the game's pixels from the client pixels they make.
inline bool IsSolvedFilter(TPictureFilter filter)
{
    return filter == TPictureFilter::CatmullRom || filter == TPictureFilter::Bilinear;
}

// The game pixels of one direction that feed a client pixel: First .. First + 3, weighted.
struct TAxisTaps {
    int First = 0;
    double Weight[4] = {};
};

// The taps of client pixel `d` of `axis` (CatmullRom or Bilinear; the axis's mapping is not
// used, as graphics cards sample at the pixel's centre).
TAxisTaps AxisTaps(const TScaledAxis& axis, int d, TPictureFilter filter);

// The weights of the 4 x 4 game pixels from (X, Y) on that one client pixel blends; they
// add up to 1.
struct TKernel {
    int X = 0;
    int Y = 0;
    double Weight[4][4] = {};  // [row][column]
};

// The kernel of the client pixel whose taps are `tx` across and `ty` down.
TKernel KernelOf(const TAxisTaps& tx, const TAxisTaps& ty);

// The bits the game gives each channel (red, green, blue, by the shift of its byte in a
// colour) and the value the filters see for a channel level: the level as a fraction of its
// range, on the 0 .. 255 scale of the picture shown.
int ChannelBits(int shift);
double LevelValue(int level, int bits);
// The level of a channel byte of a colour the game drew (its top bits).
inline int LevelOf(COLORREF colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFF) >> (8 - ChannelBits(shift));
}
// A channel level widened to a byte by repeating its top bits below it: what the wrapper's
// renderers store for it in their 8-bit textures (measured with the OpenGL renderer: its
// pictures match this widening, not the level's nearest byte).
int WidenedLevel(int level, int bits);
// The colour of the three levels, each widened.
COLORREF ColourOfLevels(const int levels[3]);
// Whether every channel byte of `colour` is its level widened in one of the ways a screen or
// a renderer widens the game's 16-bit levels: the top bits repeated below (WidenedLevel), a
// plain shift (the low bits zero), or the nearest byte of the level's fraction of its range
// (a texture unit that takes the 16-bit texel as a fraction). Unreadable colours are not.
bool ShowsWidenedLevels(COLORREF colour);
