// Exchanges the two heroes' equipment group by group, reading each group just before
// pressing it.
#pragma once

#include "automation/ArtifactGroups.h"

// Reads and presses through `run`, which tells how the exchange ended: every group done, a
// press not taken, or a group read as unknown, which ends it before that group's presses.
void ExchangeArtifacts(TExchangeRun& run);
