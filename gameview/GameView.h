// The game window as the automation sees it: found by title, read through its client-area
// device context (an announced area fetched in one go, single pixels otherwise), pressed
// with synchronous left-button-down messages.
#pragma once

#include <windows.h>

#include "automation/Screen.h"

class TGameView : public TGameWindow {
public:
    TGameView() = default;
    TGameView(const TGameView&) = delete;
    TGameView& operator=(const TGameView&) = delete;
    ~TGameView() override { EndRead(); }

    bool Attach(const char* title) override;
    void BeginRead() override;
    void WillRead(const TRect& area) override;
    COLORREF PixelAt(int x, int y) override;
    void PressAt(int x, int y) override;
    void EndRead() override;

    // Calls that fetched pixels from the window since attaching: area copies and single
    // pixel reads alike.
    long SystemReads = 0;

private:
    void DropCapture();

    HWND Window = nullptr;
    HDC Dc = nullptr;
    RECT Client = {};
    // The last area fetched, while no press has changed the screen since.
    HDC CaptureDc = nullptr;
    HBITMAP CaptureBitmap = nullptr;
    HGDIOBJ CaptureOld = nullptr;
    const DWORD* CaptureBits = nullptr;
    TRect Captured;
    bool CaptureValid = false;
};
