#include "picture/ScreenPlacement.h"

int ScreenOrigins(int width, int height, TScreenOrigin origins[2])
{
    origins[0] = {0, 0};
    // A game at a larger resolution draws this screen unscaled and centred, rounding down;
    // an area smaller than the screen in either direction cannot hold it centred.
    if (width < 800 || height < 600)
        return 1;
    TScreenOrigin centred = {(width - 800) / 2, (height - 600) / 2};
    if (centred.X == 0 && centred.Y == 0)
        return 1;
    origins[1] = centred;
    return 2;
}
