/*
 * Maps a coordinate on the scaled screen back to the window's own pixels.
 */
#include "gameview/DisplayScaling.h"

#include "picture/ScreenScaling.h"

int WindowPixelOf(int physical, int physicalSize, int logicalSize)
{
    // Without scaling, or with no physical size to scale from, the coordinate passes through
    // unchanged.
    if (physicalSize == logicalSize || physicalSize <= 0)
        return physical;
    return GamePixelAt({0, physicalSize, logicalSize, TPixelMapping::Centre}, physical);
}
