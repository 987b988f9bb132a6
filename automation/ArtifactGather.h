// Gathers every item the giving hero wears on the taking hero, group by group, reading each
// group just before pressing it: an item moves when the taking hero's slot of its group is
// empty, and stays when that slot holds something.
#pragma once

#include "automation/ArtifactGroups.h"

struct TArtifactGather {
    // Items moved across, and items that stayed because the taking hero's slot was taken.
    int Moved = 0;
    int Stayed = 0;
};

// Reads and presses through `run`, which tells how the gather ended, as the artifact exchange
// does; `taker` is LeftSide or RightSide. The counts are those of the groups it got through.
TArtifactGather GatherArtifacts(TExchangeRun& run, int taker);
