// Exchanges the two heroes' equipment group by group, reading each group just before
// pressing it.
#pragma once

#include "automation/Screen.h"

void ExchangeArtifacts(TScreen& view);

// Reads every equipment probe of both heroes once and tells whether all read as colours;
// on a smoothed picture, where a probe may read as unknown, this runs before the first
// press. The exchange itself still reads each group just before pressing it, and a group
// found unknown then ends it.
bool EveryArtifactProbeKnown(TScreen& view);
