// Physical pixels for the calling thread while an object of this class lives: a window's
// rectangle and the screen's pixels are then those of the display, not scaled for a program
// that is not DPI-aware. Windows before 10 (1607) lack the call, and scale nothing per thread.
#pragma once

#include <windows.h>

class TPhysicalPixels {
public:
    // `on` false does nothing, for readers that work in a window's own pixels.
    explicit TPhysicalPixels(bool on = true);
    ~TPhysicalPixels();
    TPhysicalPixels(const TPhysicalPixels&) = delete;
    TPhysicalPixels& operator=(const TPhysicalPixels&) = delete;

private:
    HANDLE Previous = nullptr;
};
