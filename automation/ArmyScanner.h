// Reads both heroes' seven army slots off the exchange screen (four probes a slot) and
// records which slots hold a stack.
#pragma once

#include <cstdint>

#include "automation/Screen.h"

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

TArmyScan ScanArmies(TScreen& view);

// Whether every probe of the scan was read as a colour: on a smoothed picture a probe may
// read as unknown, and a plan from such a scan could press a slot it took for another.
bool EveryProbeKnown(const TArmyScan& scan);
