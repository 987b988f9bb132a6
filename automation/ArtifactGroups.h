// The seventeen equipment slot groups of the exchange screen, each a slot of the left hero and
// the matching slot of the right hero: where they are read and pressed, what a group's probes
// tell about its two slots, and the pass that reads each group just before pressing it. The
// artifact exchange and the artifact gathers press through it.
#pragma once

#include <functional>

#include "automation/ExchangeRun.h"

constexpr int ArtifactGroupCount = 17;

// Groups 0 to 2 (the first three) hold marker items, told by a marker colour at one point.
constexpr bool IsMarkerGroup(int group)
{
    return group < 3;
}

// What one group's probes showed, by side (LeftSide, RightSide).
struct TGroupRead {
    // Every probe read as a colour; when not, nothing else here counts.
    bool Known = true;
    // An item to give: a plain slot not empty; a marker slot showing the marker.
    bool Holds[3] = {};
    // Room for an item, the one rule of which slot is free, for the exchange and both
    // gathers alike: a plain slot whose every probe shows its empty colour; a marker slot on
    // the right showing its empty colour E; a marker slot on the left not showing the marker,
    // since an empty left marker slot has no colour of its own to tell it by. A right marker
    // slot showing neither the marker nor E is not free: whatever shows there, a press would
    // pick it up, and nothing tells what it is.
    bool Empty[3] = {};
    // Each left probe the same colour as its right one: two plain items alike at every probe.
    bool Alike = true;
    // What each probe showed, by side and probe (a marker group has probe 0 alone).
    COLORREF Shown[3][3] = {};
};

// Reads group `group` (0-based): a marker group's left point, then its right one; a plain
// group's probes alternating sides, first left, first right, second left and so on.
TGroupRead ReadGroup(TScreen& screen, int group);

// Adds to `proof` the group's probes as `read` found them and as the presses that make its
// items cross must leave them: the two items exchanged, or the one item moved into the
// other side's empty slot (a marker item into the side that lacks it). Only colours the
// presses must leave are added, whatever the items: a probe of one item lies at another
// place on it than the other side's probe where the two sides' probes lie apart, so what an
// item shows there on the other side is not known. The proof may then hold no point that
// must change (TProof::Shows): two items alike wherever the probes lie alike.
void ProveCrossing(const TGroupRead& read, int group, TProof& proof);

// Where the slot of `group` on `side` is pressed; `pickUp`: the press takes the item up there
// (group 1's right slot is then pressed two pixels further left).
TClientPoint GroupPoint(int group, int side, bool pickUp);

// Reads and presses group after group through `run`: `pressGroup(group, proof)` reads group
// `group` and presses it, leaving in `proof` the probes its presses must change with the
// state they must make (ProveCrossing; nothing when they change nothing visible); false ends
// the pass. Until the pass's first press every group's area is announced before a read, so
// that a screen that fetches areas fetches the equipment once; after it, the group's own.
// The first group whose presses must change what its probes show (TProof::Shows) is looked
// at again, for the whole state they must make (TExchangeRun::AwaitProof), with the read of
// the group after it, or on its own after the last; groups whose presses change nothing a
// probe must show are passed over for it.
void PassGroups(TExchangeRun& run, const std::function<bool(int group, TProof& proof)>& pressGroup);

// Reads every equipment probe of both heroes once and tells whether all read as colours;
// on a smoothed picture, where a probe may read as unknown, this runs before the first
// press. A pass still reads each group just before pressing it, and a group found unknown
// then ends it.
bool EveryArtifactProbeKnown(TScreen& view);
