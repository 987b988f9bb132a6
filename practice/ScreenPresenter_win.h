// How the practice screen puts its 800 x 600 picture on the display: unscaled at its corner
// of the client area, or scaled to the client area as a graphics wrapper shows the game, and
// either in the window's own surface or in an overlay: a layered window of its own exactly
// over the client area, the window's own surface left black, as one wrapper draws; or
// through DirectDraw, as the game itself draws.
#pragma once

#include <windows.h>

#include <vector>

#include "practice/DirectDrawPicture_win.h"
#include "practice/ScreenOptions.h"

class TScreenPresenter {
public:
    // `back` is the 800 x 600 picture as drawn; it must outlive the presenter.
    bool Create(HWND window, HDC back, const TScreenOptions& options);
    void Destroy();
    // Shows the overlay above the window, once the window shows.
    void Raise();
    // The window's own WM_PAINT: its part of the picture, or black under an overlay.
    void PaintWindow(HDC dc, const RECT& area);
    // The window's timer that puts the picture on the display again, as a game does.
    static const UINT_PTR PresentTimer = 1;
    void Present();
    // After the given parts of the 800 x 600 picture were drawn anew: shows them.
    void Show(const std::vector<RECT>& parts);
    // The game point a press at client point (x, y) reaches, as a wrapper maps it back;
    // false outside the picture.
    bool GamePoint(int x, int y, int& gameX, int& gameY) const;

private:
    static LRESULT CALLBACK OverlayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The client area that shows game area `part`, with what a smoothing filter draws from it.
    RECT ClientOf(const RECT& part) const;
    void Rescale(const RECT& client);
    void Put(HDC dc, const RECT& client);

    HWND Window = nullptr;
    HWND Overlay = nullptr;
    HDC Back = nullptr;
    TScreenOptions Options;
    int CornerX = 0;
    int CornerY = 0;
    TScaledPlacement Picture;
    // The scaled picture, client-sized, and the 800 x 600 picture's pixels it samples.
    HDC Scaled = nullptr;
    HBITMAP ScaledBitmap = nullptr;
    HGDIOBJ ScaledOld = nullptr;
    DWORD* ScaledBits = nullptr;
    std::vector<DWORD> Source;
    TDirectDrawPicture DirectDraw;
};
