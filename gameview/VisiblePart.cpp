/*
 * Clips the area to each monitor, joins the pieces into one bounding rectangle and shifts it to
 * the area's own coordinates.
 */
#include "gameview/VisiblePart.h"

namespace {

bool Empty(const TRect& r)
{
    return r.Left >= r.Right || r.Top >= r.Bottom;
}

}  // namespace

TRect VisiblePart(const TRect& area, const std::vector<TRect>& monitors)
{
    TRect shown;
    for (const TRect& monitor : monitors) {
        TRect piece = area.Within(monitor);
        if (Empty(piece))
            continue;
        shown.Include(piece.Left, piece.Top);
        // Right and Bottom are exclusive, so the last pixel inside is one less.
        shown.Include(piece.Right - 1, piece.Bottom - 1);
    }
    if (Empty(shown))
        return {0, 0, 0, 0};
    // An area from -1 to 1921 on a monitor from 0 to 1920 gives 1 to 1921.
    return {shown.Left - area.Left, shown.Top - area.Top, shown.Right - area.Left, shown.Bottom - area.Top};
}

TRect ShownPart(const TRect& visible, int width, int height)
{
    if (Empty(visible))
        return {0, 0, width, height};
    return visible;
}
