// The game's screen seen through a scaled placement: reads and presses given in 800 x 600
// game coordinates reach the client pixel that shows that game pixel, or where a player
// would click that game point. On a picture a scaler smoothed, a probe reads as the game's
// own colour where the filter's known arithmetic settles it (or, smoothed some other way,
// where the picture is even around it, to the byte), else as CLR_UNKNOWN.
#pragma once

#include "picture/PictureFilter.h"
#include "picture/Screen.h"
#include "picture/ScreenScaling.h"

struct TGamePoint {
    int X;
    int Y;
};

// The client area that every read about the game area `area` needs, under `placement`: the
// client pixels of the game pixels around it that a read through a filter takes in.
TRect ClientArea(const TScaledPlacement& placement, const TRect& area, TPictureFilter filter);

class TScaledScreen : public TScreen {
public:
    // `filter`: Sharp reads the pixel standing for the game pixel; CatmullRom and Bilinear
    // read through that filter (ReadThroughFilter); UnknownSmoothing reads over the client
    // pixels a bilinear filter fills from its 5 x 5 game pixels (SmoothedPixelsOf), known
    // only when all of them show the same bytes, each channel a widened level of the game
    // (ShowsWidenedLevels).
    TScaledScreen(TScreen& window, const TScaledPlacement& placement, TPictureFilter filter)
        : Window(window), Placement(placement), Filter(filter)
    {
    }
    void WillRead(const TRect& area) override { Window.WillRead(ClientArea(Placement, area, Filter)); }
    COLORREF PixelAt(int x, int y) override;
    TPressResult PressAt(int x, int y) override
    {
        return Window.PressAt(ClientPixelFor(Placement.X, x), ClientPixelFor(Placement.Y, y));
    }
    bool LookAgain() override { return Window.LookAgain(); }

private:
    TScreen& Window;
    TScaledPlacement Placement;
    TPictureFilter Filter;
};

// Whether the picture shows the sharp pixels of a nearest-neighbour scaler with the
// placement's mapping, judged along the row of client pixels through game point `through`
// across the whole picture and the column through it: every client pixel has exactly the
// colour of the pixel standing for its game pixel; somewhere a game pixel drawn two or more
// client pixels wide or high meets a neighbour of another colour, where a smoothing filter
// would have blended them; and, at a factor that is not whole, the other mapping does not
// fit the line as well, so a picture read this way is read at the pixels it was drawn
// with. Without such evidence the picture counts as smoothed.
bool ShowsSharpPixels(TScreen& window, const TScaledPlacement& placement, TGamePoint through);
