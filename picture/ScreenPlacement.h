// Where the exchange screen lies in the game's client area: at the top-left corner, or, when
// the game runs at a larger resolution, unscaled at the centre of the larger area; or scaled
// into it (picture/ScreenScaling.h).
#pragma once

#include "picture/PictureFilter.h"
#include "picture/Screen.h"
#include "picture/ScreenScaling.h"

// The top-left corner of the 800 x 600 exchange screen in client coordinates.
struct TScreenOrigin {
    int X = 0;
    int Y = 0;
};

// The corners to try for a client area of `width` x `height`, in order: (0, 0); then, when
// the area is at least 800 x 600 and larger in some direction, ((width - 800) / 2,
// (height - 600) / 2), unless that is (0, 0) again. Returns how many were written (1 or 2).
int ScreenOrigins(int width, int height, TScreenOrigin origins[2]);

// Where the exchange screen was found: in the window's own surface or in the screen copy of
// its client area, unscaled at a corner or scaled, and for a scaled picture how it is read:
// sharp, or through the smoothing filter that the signature was read through.
struct TScreenPlacement {
    bool FromScreen = false;
    bool Scaled = false;
    TScreenOrigin Origin;
    TScaledPlacement Scaling;
    TPictureFilter Filter = TPictureFilter::Sharp;
};

// The game's screen seen through one corner: every read, announced area and press given in
// exchange-screen coordinates reaches the window moved by that corner.
class TPlacedScreen : public TScreen {
public:
    TPlacedScreen(TScreen& window, TScreenOrigin origin) : Window(window), Origin(origin) {}
    void WillRead(const TRect& area) override
    {
        Window.WillRead({area.Left + Origin.X, area.Top + Origin.Y, area.Right + Origin.X, area.Bottom + Origin.Y});
    }
    void WillReadRows(const TRect& area, const std::vector<int>& rows) override
    {
        std::vector<int> moved(rows);
        for (int& row : moved)
            row += Origin.Y;
        Window.WillReadRows({area.Left + Origin.X, area.Top + Origin.Y, area.Right + Origin.X, area.Bottom + Origin.Y},
                            moved);
    }
    COLORREF PixelAt(int x, int y) override { return Window.PixelAt(x + Origin.X, y + Origin.Y); }
    TPressResult PressAt(int x, int y) override { return Window.PressAt(x + Origin.X, y + Origin.Y); }
    bool LookAgain() override { return Window.LookAgain(); }

private:
    TScreen& Window;
    TScreenOrigin Origin;
};
