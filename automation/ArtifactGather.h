// Gathers every item the giving hero wears on the taking hero, group by group, reading each
// group just before pressing it: an item moves when the taking hero's slot of its group is
// free, and stays when it is not. Which slot is free, for either side, is the one rule of
// TGroupRead::Empty (ArtifactGroups.h): a right marker slot only when it shows its empty
// colour, a left one whenever it does not show the marker, as it has no empty colour of
// its own.
#pragma once

#include "automation/ArtifactGroups.h"

struct TArtifactGather {
    // Items moved across, and items that stayed because the taking hero's slot was occupied.
    int Moved = 0;
    int Stayed = 0;
};

// Reads and presses through `run`, which tells how the gather ended, as the artifact exchange
// does; `taker` is LeftSide or RightSide. The counts are those of the groups it got through.
TArtifactGather GatherArtifacts(TExchangeRun& run, int taker);
