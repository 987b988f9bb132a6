// The part of a window's client area that the screen shows, from the monitors Windows
// reports (see gameview/VisiblePart.h for the arithmetic).
#pragma once

#include <windows.h>

#include "gameview/VisiblePart.h"

// The part of a rectangle of `width` x `height` whose top-left corner lies at screen point
// `corner` that the monitors it lies on show, in the rectangle's own coordinates; empty when
// none does. A copy reaching past a monitor's edge may succeed and read black, where it
// should have read the visible part (a full-screen window a pixel taller than its monitor).
// In the calling thread's pixels, physical or scaled, like `corner`.
TRect VisiblePart(POINT corner, int width, int height);
