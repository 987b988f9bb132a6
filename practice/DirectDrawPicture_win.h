// The practice screen's picture put on the display through DirectDraw, as the game draws in
// its windowed mode: an 800 x 600 16-bit (5-6-5) offscreen surface, blitted to the primary
// surface through a clipper on the window. Whichever DirectDraw the program loads (Wine's
// own, or a wrapper's ddraw.dll beside it) decides how the picture reaches the screen.
#pragma once

#include <windows.h>

#include <ddraw.h>

#include <vector>

class TDirectDrawPicture {
public:
    // False, with the failing step in `error`, when DirectDraw refuses any step.
    bool Create(HWND window, const char*& error);
    void Destroy();
    // Copies the given parts of `back` (the 800 x 600 picture as drawn) into the 16-bit
    // surface, then shows the whole surface in the window.
    void Show(HDC back, const std::vector<RECT>& parts);
    // Shows the surface again, as the game does when its window is painted.
    void Present();

private:
    HWND Window = nullptr;
    IDirectDraw* Draw = nullptr;
    IDirectDrawSurface* Primary = nullptr;
    IDirectDrawSurface* Picture = nullptr;
    IDirectDrawClipper* Clipper = nullptr;
};
