#include "automation/ArmyScanner.h"

namespace {

// What probes A, B, C, D show at an empty slot of each number; the left and the right
// slot of one number share a row because the screen repeats the same backdrop there.
const COLORREF EmptyColours[8][4] = {
    {},
    {0x102029, 0x101831, 0x101829, 0x101829},
    {0x102031, 0x102039, 0x101829, 0x18284a},
    {0x102039, 0x101831, 0x102039, 0x101829},
    {0x18304a, 0x18304a, 0x102039, 0x182842},
    {0x102031, 0x182842, 0x102031, 0x102039},
    {0x102031, 0x081829, 0x101829, 0x101829},
    {0x101829, 0x101829, 0x102031, 0x101831},
};

bool ShowsEmpty(const COLORREF probes[4], int slot)
{
    for (int p = 0; p < 4; ++p)
        if (!SameColour(probes[p], EmptyColours[slot][p]))
            return false;
    return true;
}

}  // namespace

TArmyScan ScanArmies(TScreen& view)
{
    // Offsets of probes A, B, C, D from a slot's press point.
    static const int ProbeDx[4] = {0, -3, 0, -8};
    static const int ProbeDy[4] = {0, 0, -3, 5};

    static const TRect Strip = [] {
        TRect area;
        for (int p = 0; p < 4; ++p)
            for (int i = 1; i <= 7; ++i) {
                area.Include(36 * i + 52 + ProbeDx[p], 145 + ProbeDy[p]);
                area.Include(36 * i + 470 + ProbeDx[p], 145 + ProbeDy[p]);
            }
        return area;
    }();
    view.WillRead(Strip);

    TArmyScan scan;
    // All A probes of the fourteen slots, then all B, C and D, left before right each time.
    for (int p = 0; p < 4; ++p) {
        for (int i = 1; i <= 7; ++i) {
            scan.LeftProbe[i][p] = view.PixelAt(36 * i + 52 + ProbeDx[p], 145 + ProbeDy[p]);
            scan.RightProbe[i][p] = view.PixelAt(36 * i + 470 + ProbeDx[p], 145 + ProbeDy[p]);
        }
    }

    scan.LeftCount = 0;
    scan.LeftFree = 0;
    scan.RightFree = 0;
    for (int i = 1; i <= 7; ++i) {
        if (ShowsEmpty(scan.LeftProbe[i], i)) {
            scan.LeftSlot[i] = 0;
            scan.LeftFree = i;
        } else {
            ++scan.LeftCount;
            scan.LeftSlot[i] = 1;
        }
    }
    scan.RightCount = 0;
    for (int i = 1; i <= 7; ++i) {
        if (ShowsEmpty(scan.RightProbe[i], i)) {
            scan.RightSlot[i] = 0;
            scan.RightFree = i;
        } else {
            ++scan.RightCount;
            scan.RightSlot[i] = 2;
        }
    }
    return scan;
}

bool EveryProbeKnown(const TArmyScan& scan)
{
    for (int i = 1; i <= 7; ++i)
        for (int p = 0; p < 4; ++p)
            if (scan.LeftProbe[i][p] == CLR_UNKNOWN || scan.RightProbe[i][p] == CLR_UNKNOWN)
                return false;
    return true;
}
