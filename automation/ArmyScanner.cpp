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

const COLORREF* EmptySlotColours(int slot)
{
    return EmptyColours[slot];
}

TArmyScan ScanArmies(TScreen& view)
{
    static const TRect Strip = [] {
        TRect area;
        for (int p = 0; p < 4; ++p)
            for (int i = 1; i <= 7; ++i)
                for (int side : {LeftSide, RightSide})
                    area.Include(ArmySlotX(side, i) + ArmyProbeDx[p], ArmySlotY + ArmyProbeDy[p]);
        return area;
    }();
    view.WillRead(Strip);

    TArmyScan scan;
    // All A probes of the fourteen slots, then all B, C and D, left before right each time.
    for (int p = 0; p < 4; ++p)
        for (int i = 1; i <= 7; ++i)
            for (int side : {LeftSide, RightSide})
                SideOf(scan, side).Probe[i][p] =
                    view.PixelAt(ArmySlotX(side, i) + ArmyProbeDx[p], ArmySlotY + ArmyProbeDy[p]);

    for (int side : {LeftSide, RightSide}) {
        auto army = SideOf(scan, side);
        army.Count = 0;
        army.Free = 0;
        for (int i = 1; i <= 7; ++i) {
            if (ShowsEmpty(army.Probe[i], i)) {
                army.Slot[i] = 0;
                army.Free = static_cast<std::uint8_t>(i);
            } else {
                ++army.Count;
                army.Slot[i] = static_cast<std::uint8_t>(side);
            }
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

bool SameCreature(const COLORREF a[4], const COLORREF b[4])
{
    return SameColour(a[0], b[0]) && SameColour(a[1], b[1]) && SameColour(a[2], b[2]) && SameColour(a[3], b[3]);
}
