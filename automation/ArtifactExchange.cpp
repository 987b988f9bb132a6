#include "automation/ArtifactExchange.h"

#include "automation/ArmySlots.h"

namespace {

// The marker item goes across to whichever side lacks it, into a free slot (TGroupRead::
// Empty). False when the exchange ends here. Its presses change what both points show:
// `proof` then holds what they showed and what the move must make them show.
bool MoveMarker(TExchangeRun& run, int group, TProof& proof)
{
    TGroupRead read = ReadGroup(run.Screen, group);
    if (!read.Known)
        return run.Unknown();
    // Neither shows the marker: nothing to move. Both do: the marker shows which item it is,
    // so both heroes hold the same kind, and right-then-left would put the right one down and
    // leave the left one on the cursor, for a later group's press to drop into a wrong slot.
    // There is nothing to gain; leave both. The left one does, and the right slot shows
    // something other than E: it is not free, and putting the marker down there would take
    // up whatever it holds; leave both too.
    if (read.Holds[LeftSide] == read.Holds[RightSide])
        return true;
    if (read.Holds[LeftSide] && !read.Empty[RightSide])
        return true;
    ProveCrossing(read, group, proof);
    if (read.Empty[RightSide])
        return run.Press(GroupPoint(group, LeftSide, true)) && run.Press(GroupPoint(group, RightSide, false));
    return run.Press(GroupPoint(group, RightSide, true)) && run.Press(GroupPoint(group, LeftSide, false));
}

// Exchanges the two slots through the cursor: pick up, put down (taking whatever was there),
// and put that down where the first item came from. Emptiness is settled by this one reading;
// the presses in between are not checked. False when the exchange ends here. Presses that
// change what the group shows (not so two items alike at every probe) leave in `proof` the
// group's probes as read before them and as the exchange must leave them: each side showing
// its own empty colours, or what the other side showed where the probes lie alike.
bool SwapPlain(TExchangeRun& run, int group, TProof& proof)
{
    TGroupRead read = ReadGroup(run.Screen, group);
    // A slot read as unknown may hold anything; the action ends before pressing it.
    if (!read.Known)
        return run.Unknown();
    bool leftEmpty = read.Empty[LeftSide];
    bool rightEmpty = read.Empty[RightSide];
    if (leftEmpty && rightEmpty)
        return true;
    ProveCrossing(read, group, proof);
    TClientPoint left = GroupPoint(group, LeftSide, true);
    TClientPoint right = GroupPoint(group, RightSide, true);
    if (!leftEmpty) {
        if (!run.Press(left) || !run.Press(right))
            return false;
        return rightEmpty || run.Press(left);
    }
    return run.Press(right) && run.Press(left);
}

}  // namespace

void ExchangeArtifacts(TExchangeRun& run)
{
    PassGroups(run, [&](int group, TProof& proof) {
        return IsMarkerGroup(group) ? MoveMarker(run, group, proof) : SwapPlain(run, group, proof);
    });
}
