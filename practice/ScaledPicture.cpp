#include "practice/ScaledPicture.h"

TScaledPlacement PictureIn(const TScaling& scaling, int width, int height)
{
    return scaling.Stretch ? StretchedPlacement(width, height, scaling.Mapping)
                           : FittedPlacement(width, height, scaling.Mapping);
}

bool GamePointOf(const TScaledPlacement& picture, int x, int y, int& gameX, int& gameY)
{
    gameX = GamePixelAt(picture.X, x);
    gameY = GamePixelAt(picture.Y, y);
    return gameX >= 0 && gameY >= 0 && gameX < picture.X.Game && gameY < picture.Y.Game;
}

COLORREF BlendColours(COLORREF a, COLORREF b, double f)
{
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<COLORREF>(ca * (1 - f) + cb * f + 0.5) << shift;
    }
    return out;
}
