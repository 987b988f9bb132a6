/*
 * Places the scaled game picture in a client area and turns client points back into game points
 * along the same two axis mappings.
 */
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
    // Both outputs are written even when the answer is false.
    return gameX >= 0 && gameY >= 0 && gameX < picture.X.Game && gameY < picture.Y.Game;
}
