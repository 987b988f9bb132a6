#include "gameview/VisiblePart_win.h"

namespace {

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT rect, LPARAM monitors)
{
    reinterpret_cast<std::vector<TRect>*>(monitors)->push_back({rect->left, rect->top, rect->right, rect->bottom});
    return TRUE;
}

}  // namespace

TRect VisiblePart(POINT corner, int width, int height)
{
    // Asked anew each time: monitors come and go, and a window moves between them.
    std::vector<TRect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return VisiblePart(TRect{corner.x, corner.y, corner.x + width, corner.y + height}, monitors);
}
