// The picture a graphics wrapper makes of the game's 800 x 600 screen in a larger client
// area: fitted or stretched, nearest-neighbour with either pixel mapping, or smoothed by a
// bilinear filter. The in-process stand-in and the practice screen's window both draw
// through here, and map the presses they receive back to the game's coordinates as
// wrappers do.
#pragma once

#include "automation/Colour.h"
#include "automation/ScreenScaling.h"

struct TScaling {
    bool On = false;
    // Stretched to the whole client area rather than fitted with bars.
    bool Stretch = false;
    TPixelMapping Mapping = TPixelMapping::Centre;
    // Bilinear smoothing, sampling at the point the mapping says.
    bool Smooth = false;
};

// Where the picture lies in a client area of `width` x `height`.
TScaledPlacement PictureIn(const TScaling& scaling, int width, int height);

// The game point a press at client point (x, y) reaches, as the wrapper translates it:
// the game pixel that the client pixel shows. False outside the picture.
bool GamePointOf(const TScaledPlacement& picture, int x, int y, int& gameX, int& gameY);

// One channel blend of a bilinear filter: `a` and `b` weighted by (1 - f) and f.
COLORREF BlendColours(COLORREF a, COLORREF b, double f);

// The colour at client point (x, y): black outside the picture; inside, the game pixel it
// shows (`gameColour(gx, gy)`), or for a smoothed picture the bilinear blend of the four
// game pixels around its sampling point (the picture's edge pixels repeated beyond it).
template <class GameColour>
COLORREF ScaledPixel(const TScaledPlacement& picture, bool smooth, int x, int y, GameColour&& gameColour)
{
    int gx = GamePixelAt(picture.X, x);
    int gy = GamePixelAt(picture.Y, y);
    if (gx < 0 || gy < 0 || gx >= picture.X.Game || gy >= picture.Y.Game)
        return 0x000000;
    if (!smooth)
        return gameColour(gx, gy);
    auto sample = [](const TScaledAxis& a, int d, int& first, double& f) {
        double v = (d - a.Start + (a.Mapping == TPixelMapping::Centre ? 0.5 : 0.0)) * a.Game / a.Size - 0.5;
        int floor = v < 0 ? -1 : static_cast<int>(v);
        f = v - floor;
        first = floor;
    };
    int x0, y0;
    double fx, fy;
    sample(picture.X, x, x0, fx);
    sample(picture.Y, y, y0, fy);
    auto at = [&](int px, int py) {
        px = px < 0 ? 0 : px >= picture.X.Game ? picture.X.Game - 1 : px;
        py = py < 0 ? 0 : py >= picture.Y.Game ? picture.Y.Game - 1 : py;
        return gameColour(px, py);
    };
    COLORREF top = BlendColours(at(x0, y0), at(x0 + 1, y0), fx);
    COLORREF bottom = BlendColours(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return BlendColours(top, bottom, fy);
}
