#include "automation/ArmyGather.h"

namespace {

// The taking hero's slots as the plan fills them: which hold a stack, and what its probes
// show, since a stack moved in looks there as it looked where it came from.
struct TTakingSide {
    bool Held[8] = {};
    COLORREF Probe[8][4] = {};
};

// The lowest taking slot holding the creature of `probes`, or 0.
int SlotOfCreature(const TTakingSide& side, const COLORREF probes[4])
{
    for (int t = 1; t <= 7; ++t)
        if (side.Held[t] && SameCreature(side.Probe[t], probes))
            return t;
    return 0;
}

int LowestFree(const TTakingSide& side)
{
    for (int t = 1; t <= 7; ++t)
        if (!side.Held[t])
            return t;
    return 0;
}

// Where the giving stacks in `going` would go, in press order; `order` lists their slots in
// the order they go, `count` how many. Stacks with nowhere to go keep To 0.
struct TPlacement {
    int To[8] = {};
    bool Merges[8] = {};
    int Order[7] = {};
    int Count = 0;
    int NoRoom = 0;
};

TPlacement Place(const TArmyScan& scan, int taker, const bool going[8])
{
    auto given = SideOf(scan, OtherSide(taker));
    auto taken = SideOf(scan, taker);
    TTakingSide side;
    for (int t = 1; t <= 7; ++t) {
        side.Held[t] = taken.Slot[t] != 0;
        for (int p = 0; p < 4; ++p)
            side.Probe[t][p] = taken.Probe[t][p];
    }
    TPlacement placed;
    auto go = [&](int g, int t, bool merges) {
        placed.To[g] = t;
        placed.Merges[g] = merges;
        placed.Order[placed.Count++] = g;
        side.Held[t] = true;
        for (int p = 0; p < 4; ++p)
            side.Probe[t][p] = given.Probe[g][p];
    };
    for (int round = 1; round <= 2; ++round) {
        for (int g = 1; g <= 7; ++g) {
            if (!going[g] || placed.To[g] != 0)
                continue;
            if (int same = SlotOfCreature(side, given.Probe[g]))
                go(g, same, true);
            else if (round == 1 && !side.Held[g])
                go(g, g, false);
            else if (round == 2 && LowestFree(side) != 0)
                go(g, LowestFree(side), false);
            else if (round == 2)
                ++placed.NoRoom;
        }
    }
    return placed;
}

}  // namespace

TArmyGather PlanGather(const TArmyScan& scan, int taker)
{
    int giver = OtherSide(taker);
    auto given = SideOf(scan, giver);
    bool going[8] = {};
    int highest = 0;
    for (int g = 1; g <= 7; ++g) {
        going[g] = given.Slot[g] != 0;
        if (going[g])
            highest = g;
    }

    TArmyGather gather;
    TPlacement placed = Place(scan, taker, going);
    // Every stack found a place: the giving hero must keep one, the one in his highest slot.
    // Without it the others need no more room than before, so they all still find a place.
    if (highest != 0 && placed.NoRoom == 0) {
        going[highest] = false;
        gather.LeftBehind = 1;
        placed = Place(scan, taker, going);
    }
    gather.NoRoom = placed.NoRoom;

    for (int k = 0; k < placed.Count; ++k) {
        int g = placed.Order[k];
        int t = placed.To[g];
        gather.To[g] = t;
        ++(placed.Merges[g] ? gather.Merged : gather.Moved);
        PressSlot(gather.Presses, giver, g);
        PressSlot(gather.Presses, taker, t);
        // The first stack that goes leaves its slot showing empty, whatever it went onto;
        // moved into a free slot, it shows there as it showed where it came from. Merged, it
        // leaves the taking slot showing the creature it showed before.
        if (k == 0) {
            gather.Presses.ProofAfter = 1;
            ProveSlot(gather.Presses.Proof, giver, g, given.Probe[g], EmptySlotColours(g));
            if (!placed.Merges[g])
                ProveSlot(gather.Presses.Proof, taker, t, SideOf(scan, taker).Probe[t], given.Probe[g]);
        }
    }
    return gather;
}
