// The picture a graphics wrapper makes of the game's 800 x 600 screen in a larger client
// area: fitted or stretched, nearest-neighbour with either pixel mapping, or smoothed by the
// wrapper's Catmull-Rom or bilinear filter. The in-process stand-in and the practice screen's window both draw
// through here, and map the presses they receive back to the game's coordinates as
// wrappers do.
#pragma once

#include "picture/Colour.h"
#include "practice/FilterRenderer.h"
#include "picture/ScreenScaling.h"

struct TScaling {
    bool On = false;
    // Stretched to the whole client area rather than fitted with bars.
    bool Stretch = false;
    TPixelMapping Mapping = TPixelMapping::Centre;
    // Sharp, or smoothed by CatmullRom or Bilinear as the wrapper's shaders compute them.
    TPictureFilter Filter = TPictureFilter::Sharp;
};

// Where the picture lies in a client area of `width` x `height`.
TScaledPlacement PictureIn(const TScaling& scaling, int width, int height);

// The game point a press at client point (x, y) reaches, as the wrapper translates it:
// the game pixel that the client pixel shows. False outside the picture.
bool GamePointOf(const TScaledPlacement& picture, int x, int y, int& gameX, int& gameY);

// The colour at client point (x, y): black outside the picture; inside, the game pixel it
// shows (`gameColour(gx, gy)`), or for a smoothed picture what the filter makes there.
template <class GameColour>
COLORREF ScaledPixel(const TScaledPlacement& picture, TPictureFilter filter, int x, int y, GameColour&& gameColour)
{
    if (IsSolvedFilter(filter))
        return FilteredPixel(picture, filter, x, y, gameColour);
    if (!InPicture(picture, x, y))
        return 0x000000;
    return gameColour(GamePixelAt(picture.X, x), GamePixelAt(picture.Y, y));
}
