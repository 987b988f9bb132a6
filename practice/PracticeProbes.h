// Every client point of the exchange screen whose colour the program reads: the signature,
// the four probes of each army slot and the probes of each equipment group. The practice
// screen paints the model's exact colour at each of them over its picture, and the
// Windows tests read them back from the window.
#pragma once

#include <vector>

#include "practice/ExchangeModel.h"

struct TProbeGroup {
    // Where the probes belong, for drawing and for messages: "signature",
    // "left slot 3", "right group 13" and so on.
    const char* Side;
    int Number;
    std::vector<TPress> Points;
};

// Side "signature" (number 0), then "left slot"/"right slot" 1..7, then
// "left group"/"right group" 1..17.
const std::vector<TProbeGroup>& ProbeGroups();
