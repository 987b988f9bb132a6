// Which rows of an area to copy when only some of its rows are read: the rows that hold
// reads, gathered into bands. Copying from the window costs a fixed part per copy and a
// part per pixel (on a slow machine under Wine, some 50 ns a pixel: 9 ms for the whole
// equipment area), so rows close together share one copy and rows far apart get their own.
#pragma once

#include <vector>

#include "picture/Screen.h"

// A copy costs about as much as copying this many more rows of an area as wide as the
// equipment's (measured under Wine: 0.06 ms against 5 µs a row of 675 pixels).
constexpr int RowsPerCopy = 12;

// The bands of `area` (full width, sorted, apart) that hold every one of `rows` inside it:
// two rows share a band when fewer than RowsPerCopy rows lie between them. The whole area
// as one band when the bands would spare less than the cost of the copies they add.
std::vector<TRect> RowBands(const TRect& area, const std::vector<int>& rows);
