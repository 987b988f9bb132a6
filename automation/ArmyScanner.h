// Reads both heroes' seven army slots off the exchange screen (four probes a slot) and
// records which slots hold a stack.
#pragma once

#include <cstdint>
#include <utility>

#include "automation/ArmySlots.h"
#include "picture/Screen.h"

struct TArmyScan {
    // Probes A, B, C, D of slots 1..7; index 0 is unused so slot numbers index directly.
    COLORREF LeftProbe[8][4] = {};
    COLORREF RightProbe[8][4] = {};
    // 0: empty; 1: a stack of the left hero; 2: a stack of the right hero.
    std::uint8_t LeftSlot[8] = {};
    std::uint8_t RightSlot[8] = {};
    std::uint8_t LeftCount = 0;
    std::uint8_t RightCount = 0;
    // The highest empty slot of each side, 0 when the side is full.
    std::uint8_t LeftFree = 0;
    std::uint8_t RightFree = 0;
};

// One side's part of a scan, so that what is done to either side is written once.
template <class Scan>
struct TArmySideOf {
    decltype((std::declval<Scan&>().LeftProbe)) Probe;
    decltype((std::declval<Scan&>().LeftSlot)) Slot;
    decltype((std::declval<Scan&>().LeftCount)) Count;
    decltype((std::declval<Scan&>().LeftFree)) Free;
};

// `side` is LeftSide or RightSide; the parts refer into `scan`.
template <class Scan>
TArmySideOf<Scan> SideOf(Scan& scan, int side)
{
    if (side == LeftSide)
        return {scan.LeftProbe, scan.LeftSlot, scan.LeftCount, scan.LeftFree};
    return {scan.RightProbe, scan.RightSlot, scan.RightCount, scan.RightFree};
}

TArmyScan ScanArmies(TScreen& view);

// What probes A, B, C, D show at an empty slot of number `slot` (1..7), on either side.
const COLORREF* EmptySlotColours(int slot);

// Whether two slots' probes A, B, C, D (as scanned) show the same creature: all four equal
// pairwise. The game draws a creature alike in every slot, on either side.
bool SameCreature(const COLORREF a[4], const COLORREF b[4]);

// Whether every probe of the scan was read as a colour: on a smoothed picture a probe may
// read as unknown, and a plan from such a scan could press a slot it took for another.
bool EveryProbeKnown(const TArmyScan& scan);
