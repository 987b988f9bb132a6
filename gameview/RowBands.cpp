/*
 * Sorts the wanted rows that lie inside the area, merges near ones into bands, then weighs the
 * bands against one copy of the whole area.
 */
#include "gameview/RowBands.h"

#include <algorithm>

std::vector<TRect> RowBands(const TRect& area, const std::vector<int>& rows)
{
    std::vector<int> inside;
    for (int row : rows)
        if (row >= area.Top && row < area.Bottom)
            inside.push_back(row);
    std::sort(inside.begin(), inside.end());
    std::vector<TRect> bands;
    for (int row : inside) {
        // Bottom is exclusive: after row 10 it is 11, so row 22 joins (22 < 23) and row 23 starts
        // a new band.
        if (!bands.empty() && row < bands.back().Bottom + RowsPerCopy) {
            bands.back().Bottom = std::max(bands.back().Bottom, row + 1);
            continue;
        }
        bands.push_back({area.Left, row, area.Right, row + 1});
    }
    int banded = 0;
    for (const TRect& band : bands)
        banded += band.Bottom - band.Top;
    // Each copy past the first costs RowsPerCopy rows: worth it only where more are spared.
    int cost = banded + RowsPerCopy * (static_cast<int>(bands.size()) - 1);
    // Rows 0 and 13 of a 14-row area cost 2 + 12 = 14, which spares nothing.
    if (bands.empty() || cost >= area.Bottom - area.Top)
        return {area};
    return bands;
}
