// What a look at one source of pixels read, so that a second source can be compared with the
// first where it matters: a search that read the same pixels from both comes to the same
// verdict, and need not be made again.
#pragma once

#include <vector>

#include "picture/Screen.h"

// Passes every read on to `Source` and keeps the areas announced. A read outside every
// announced area makes the record incomplete, and nothing is then known from it.
class TReadRecord : public TScreen {
public:
    explicit TReadRecord(TScreen& source) : Source(source) {}

    void WillRead(const TRect& area) override;
    COLORREF PixelAt(int x, int y) override;
    TPressResult PressAt(int x, int y) override { return Source.PressAt(x, y); }

    // Whether `a` and `b` show the same pixels wherever this record read; false also when
    // the record does not know all it read. Both are read again, area by area.
    bool SameIn(TScreen& a, TScreen& b) const;

private:
    // Beyond this many distinct areas the comparison would cost more than it saves.
    static constexpr int MostAreas = 16;
    TScreen& Source;
    std::vector<TRect> Areas;
    bool Complete = true;
};
