// Display scaling as Windows applies it to a window that is not DPI-aware: the screen shows
// its client area at more physical pixels than the window has of its own.
#pragma once

// The client pixel of a window at which a screen copy's pixel `physical` lies, for a window
// whose client area spans `logicalSize` pixels of its own and `physicalSize` on the screen:
// presses go to the window in its own pixels. Each physical pixel is taken at its centre.
int WindowPixelOf(int physical, int physicalSize, int logicalSize);
