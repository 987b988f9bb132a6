// The stand-in's client area as the benchmarks read it: each pixel rendered once, on the
// first read, and kept, so that a timed read costs what a read from a copied frame costs.
// The game is in front, as for the keyboard hook's look.
#pragma once

#include <vector>

#include "practice/StandInWindow.h"

class TRenderedWindow : public TGameWindow {
public:
    explicit TRenderedWindow(TStandInWindow& window)
        : Window(window), Pixels(static_cast<std::size_t>(window.Client.Width) * window.Client.Height, Unrendered)
    {
    }
    bool Attach(const char* title) override { return Window.Attach(title); }
    TClientSize ClientSize() override { return Window.ClientSize(); }
    void BeginRead() override { Window.BeginRead(); }
    void EndRead() override { Window.EndRead(); }
    bool InFront() override { return true; }
    COLORREF PixelAt(int x, int y) override
    {
        if (x < 0 || y < 0 || x >= Window.Client.Width || y >= Window.Client.Height)
            return CLR_INVALID;
        COLORREF& pixel = Pixels[static_cast<std::size_t>(y) * Window.Client.Width + x];
        if (pixel == Unrendered)
            pixel = Window.PixelAt(x, y);
        return pixel;
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

private:
    static constexpr COLORREF Unrendered = 0xFFFFFFFD;
    TStandInWindow& Window;
    std::vector<COLORREF> Pixels;
};
