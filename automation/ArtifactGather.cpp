#include "automation/ArtifactGather.h"

#include "automation/ArmySlots.h"

TArtifactGather GatherArtifacts(TExchangeRun& run, int taker)
{
    int giver = OtherSide(taker);
    TArtifactGather gather;
    PassGroups(run, [&](int group, TProof& proof) {
        TGroupRead read = ReadGroup(run.Screen, group);
        if (!read.Known)
            return run.Unknown();
        if (!read.Holds[giver])
            return true;
        // Not free (TGroupRead::Empty): the item stays.
        if (!read.Empty[taker]) {
            ++gather.Stayed;
            return true;
        }
        // The item leaves the giving slot showing empty and the taking slot showing it, the
        // same presses and the same state as the exchange's move of a lone item.
        ProveCrossing(read, group, proof);
        ++gather.Moved;
        return run.Press(GroupPoint(group, giver, true)) && run.Press(GroupPoint(group, taker, false));
    });
    return gather;
}
