// The game window as the automation sees it: found by its title list entry, read pixel by
// pixel through its client-area device context, pressed with left-button-down messages sent
// with a time limit.
#pragma once

#include <windows.h>

#include "automation/Screen.h"

class TGameView : public TGameWindow {
public:
    TGameView() = default;
    TGameView(const TGameView&) = delete;
    TGameView& operator=(const TGameView&) = delete;

    bool Attach(const char* title) override;
    TClientSize ClientSize() override;
    void BeginRead() override;
    COLORREF PixelAt(int x, int y) override;
    bool PressAt(int x, int y) override;
    void EndRead() override;

    // The window found by Attach, or null.
    HWND Handle() const { return Window; }

private:
    HWND Window = nullptr;
    HDC Dc = nullptr;
    TClientSize Size;
};
