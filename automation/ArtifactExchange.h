// Exchanges the two heroes' equipment group by group, reading each group just before
// pressing it.
#pragma once

#include "automation/ExchangeRun.h"

// Reads and presses through `run`, which tells how the exchange ended: every group done, a
// press not taken, or a group read as unknown, which ends it before that group's presses.
void ExchangeArtifacts(TExchangeRun& run);

// Reads every equipment probe of both heroes once and tells whether all read as colours;
// on a smoothed picture, where a probe may read as unknown, this runs before the first
// press. The exchange itself still reads each group just before pressing it, and a group
// found unknown then ends it.
bool EveryArtifactProbeKnown(TScreen& view);
