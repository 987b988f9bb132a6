// Which part of a window's client area the screen shows: the monitors' rectangles and the
// client area's, as data, so that the arithmetic is the same everywhere and testable; the
// monitors themselves are asked for in VisiblePart_win.
#pragma once

#include <vector>

#include "picture/Screen.h"

// The part of `area` (a rectangle in screen coordinates) that `monitors` (in the same
// coordinates) show, in the area's own coordinates (its top-left corner at (0, 0)). Only the
// monitors the area overlaps count, and of each only what lies over the area: a full-screen
// window a row taller than a monitor shorter than its neighbour is clipped to its own
// monitor's bottom, not to the neighbour's. Over several monitors the part is the smallest
// rectangle holding what each shows, as one picture spans them. Empty when no monitor
// shows any of it.
TRect VisiblePart(const TRect& area, const std::vector<TRect>& monitors);

// Where in a client area of `width` x `height` to look for a picture scaled to what the
// screen shows: its visible part, or the whole area when none of it is visible (nothing
// narrower to look in; its own surface may still be read).
TRect ShownPart(const TRect& visible, int width, int height);
