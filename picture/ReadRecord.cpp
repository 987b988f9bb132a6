/*
 * Forwards reads to the source while collecting the announced rectangles, which SameIn then reads
 * on two screens and compares pixel by pixel; once a read falls outside them or a new one finds
 * the list full, Complete stays false and so does SameIn's answer.
 */
#include "picture/ReadRecord.h"

namespace {

bool Holds(const TRect& outer, const TRect& inner)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace

void TReadRecord::WillRead(const TRect& area)
{
    Source.WillRead(area);
    // The searches announce the same rows, columns and strips for placements that differ
    // only in how pixels are picked: each is kept once.
    for (TRect& kept : Areas)
        if (Holds(kept, area))
            return;
    for (TRect& kept : Areas)
        if (Holds(area, kept)) {
            // Growing an entry in place takes no new slot, so it works even when the list is full.
            kept = area;
            return;
        }
    if (static_cast<int>(Areas.size()) < MostAreas)
        Areas.push_back(area);
    else
        Complete = false;
}

COLORREF TReadRecord::PixelAt(int x, int y)
{
    bool announced = false;
    for (const TRect& area : Areas)
        announced = announced || area.Contains(x, y);
    // The announcement must come before the read: a later WillRead does not make the record
    // complete again.
    Complete = Complete && announced;
    return Source.PixelAt(x, y);
}

bool TReadRecord::SameIn(TScreen& a, TScreen& b) const
{
    if (!Complete)
        return false;
    // Whole areas are compared, so a difference at an announced pixel that was never read also
    // gives false.
    for (const TRect& area : Areas) {
        a.WillRead(area);
        b.WillRead(area);
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (a.PixelAt(x, y) != b.PixelAt(x, y))
                    return false;
    }
    return true;
}
