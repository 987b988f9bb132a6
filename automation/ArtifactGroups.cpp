#include "automation/ArtifactGroups.h"

#include <algorithm>
#include <array>
#include <vector>

#include "automation/ArmySlots.h"

namespace {

// Groups 1 to 3: one item each that shows the marker colour M at its point, on either side.
// An empty right slot shows E there; an empty left slot has no colour of its own to test, so
// the left side is told apart by M alone.
struct TMarkerGroup {
    TClientPoint Left;
    TClientPoint Right;
    COLORREF Marker;
    COLORREF RightEmpty;
    // Where the right slot is pressed when the item comes from the right.
    TClientPoint RightTake;
};

const TMarkerGroup MarkerGroups[3] = {
    {{250, 200}, {682, 200}, 0x18345a, 0x101021, {680, 200}},
    {{300, 200}, {732, 200}, 0xa5ffff, 0x182039, {732, 200}},
    {{305, 240}, {737, 240}, 0x7b9ead, 0x081021, {737, 240}},
};

// Groups 4 to 17: a slot is empty only when every one of its probes shows the slot's own
// background; the first probe of each side is also where that slot is pressed.
struct TPlainGroup {
    int Probes;
    TClientPoint Left[3];
    COLORREF LeftEmpty[3];
    TClientPoint Right[3];
    COLORREF RightEmpty[3];
};

const TPlainGroup PlainGroups[14] = {
    {1, {{196, 207}}, {0x101831}, {{628, 207}}, {0x101839}},
    {1, {{64, 244}}, {0x101839}, {{496, 244}}, {0x101021}},
    {1, {{120, 243}}, {0x101029}, {{552, 243}}, {0x101842}},
    {2, {{192, 264}, {198, 264}}, {0x18384a, 0x000810},
        {{624, 264}, {630, 264}}, {0x21617b, 0x080810}},
    {1, {{195, 300}}, {0x181c29}, {{627, 300}}, {0x182039}},
    {1, {{250, 351}}, {0x101831}, {{682, 351}}, {0x101029}},
    {1, {{299, 358}}, {0x081029}, {{731, 358}}, {0x101829}},
    {1, {{251, 405}}, {0x182042}, {{683, 405}}, {0x101829}},
    {1, {{204, 468}}, {0x294163}, {{636, 468}}, {0x101842}},
    // The right probes of this slot all lie on one row, unlike the left ones.
    {3, {{87, 330}, {73, 320}, {65, 310}}, {0x18284a, 0x101031, 0x101831},
        {{519, 330}, {505, 330}, {497, 330}}, {0x101029, 0x101839, 0x101029}},
    {3, {{103, 380}, {89, 370}, {81, 360}}, {0x101831, 0x101829, 0x182042},
        {{535, 380}, {521, 370}, {513, 360}}, {0x081018, 0x101029, 0x101829}},
    {3, {{119, 431}, {105, 421}, {97, 411}}, {0x101831, 0x081031, 0x081029},
        {{551, 431}, {537, 421}, {529, 411}}, {0x101021, 0x101031, 0x101839}},
    {3, {{135, 482}, {121, 472}, {113, 462}}, {0x101021, 0x182042, 0x101021},
        {{567, 482}, {553, 472}, {545, 462}}, {0x101839, 0x102042, 0x101842}},
    {3, {{85, 482}, {71, 472}, {63, 462}}, {0x102042, 0x080fc5, 0x101831},
        {{517, 482}, {503, 472}, {495, 462}}, {0x102042, 0x081029, 0x101831}},
};

// Hands `use` every probe point of groups `first` (0-based, markers first) to `last`, left
// then right.
template <class Use>
void ForEachProbe(int first, int last, Use&& use)
{
    for (int g = first; g <= last; ++g) {
        if (g < 3) {
            const TMarkerGroup& m = MarkerGroups[g];
            use(m.Left);
            use(m.Right);
            continue;
        }
        const TPlainGroup& p = PlainGroups[g - 3];
        for (int i = 0; i < p.Probes; ++i) {
            use(p.Left[i]);
            use(p.Right[i]);
        }
    }
}

// Where the probes of groups `first` to `last` lie: the area that holds them and the rows
// they lie on, for a screen that fetches only those rows of the area.
struct TProbeArea {
    TRect Area;
    std::vector<int> Rows;

    void Include(TClientPoint p)
    {
        Area.Include(p.X, p.Y);
        auto at = std::lower_bound(Rows.begin(), Rows.end(), p.Y);
        if (at == Rows.end() || *at != p.Y)
            Rows.insert(at, p.Y);
    }
    void AnnounceTo(TScreen& screen) const { screen.WillReadRows(Area, Rows); }
};

TProbeArea ProbeArea(int first, int last)
{
    TProbeArea where;
    ForEachProbe(first, last, [&](TClientPoint p) { where.Include(p); });
    return where;
}

// Whether probe i of the group lies at the same place about the press point on both sides:
// an item then shows the same colour there on either side. Group 13's right probes lie on
// one row, its left ones do not.
bool LiesAlike(const TPlainGroup& g, int i)
{
    return g.Right[i].X - g.Right[0].X == g.Left[i].X - g.Left[0].X &&
           g.Right[i].Y - g.Right[0].Y == g.Left[i].Y - g.Left[0].Y;
}

// The marker item crossing to the side that lacks it: the side that gets it shows the
// marker, the side that gives it anything but the marker (an empty left slot has no colour
// of its own). A right slot that shows neither the marker nor E is not free: nothing
// crosses into it, and nothing is proved.
void ProveMarker(const TGroupRead& read, const TMarkerGroup& g, TProof& proof)
{
    COLORREF l = read.Shown[LeftSide][0], r = read.Shown[RightSide][0];
    if (read.Holds[LeftSide] == read.Holds[RightSide])
        return;
    if (read.Empty[RightSide]) {
        proof.AddAnyBut(g.Left, l, g.Marker, LeftSide);
        proof.Add(g.Right, r, g.Marker, RightSide);
    } else if (read.Holds[RightSide]) {
        proof.Add(g.Left, l, g.Marker, LeftSide);
        proof.AddAnyBut(g.Right, r, g.Marker, RightSide);
    }
}

// The two items crossing, or the one item crossing into the empty slot: each side shows its
// own empty colours where the other was empty, else what the other side showed where the
// probes lie alike. Two items alike at every probe change nothing the screen shows.
void ProvePlain(const TGroupRead& read, const TPlainGroup& g, TProof& proof)
{
    bool leftEmpty = read.Empty[LeftSide], rightEmpty = read.Empty[RightSide];
    if ((leftEmpty && rightEmpty) || (!leftEmpty && !rightEmpty && read.Alike))
        return;
    const COLORREF* l = read.Shown[LeftSide];
    const COLORREF* r = read.Shown[RightSide];
    for (int i = 0; i < g.Probes; ++i) {
        if (rightEmpty || LiesAlike(g, i))
            proof.Add(g.Left[i], l[i], rightEmpty ? g.LeftEmpty[i] : r[i], LeftSide);
        if (leftEmpty || LiesAlike(g, i))
            proof.Add(g.Right[i], r[i], leftEmpty ? g.RightEmpty[i] : l[i], RightSide);
    }
}

}  // namespace

TGroupRead ReadGroup(TScreen& screen, int group)
{
    TGroupRead read;
    if (IsMarkerGroup(group)) {
        const TMarkerGroup& g = MarkerGroups[group];
        COLORREF l = read.Shown[LeftSide][0] = screen.PixelAt(g.Left.X, g.Left.Y);
        COLORREF r = read.Shown[RightSide][0] = screen.PixelAt(g.Right.X, g.Right.Y);
        read.Known = l != CLR_UNKNOWN && r != CLR_UNKNOWN;
        read.Holds[LeftSide] = SameColour(l, g.Marker);
        read.Holds[RightSide] = SameColour(r, g.Marker);
        read.Empty[LeftSide] = !read.Holds[LeftSide];
        read.Empty[RightSide] = SameColour(r, g.RightEmpty);
        read.Alike = SameColour(l, r);
        return read;
    }
    const TPlainGroup& g = PlainGroups[group - 3];
    read.Empty[LeftSide] = read.Empty[RightSide] = true;
    for (int i = 0; i < g.Probes; ++i) {
        COLORREF l = read.Shown[LeftSide][i] = screen.PixelAt(g.Left[i].X, g.Left[i].Y);
        COLORREF r = read.Shown[RightSide][i] = screen.PixelAt(g.Right[i].X, g.Right[i].Y);
        read.Empty[LeftSide] = read.Empty[LeftSide] && SameColour(l, g.LeftEmpty[i]);
        read.Empty[RightSide] = read.Empty[RightSide] && SameColour(r, g.RightEmpty[i]);
        read.Known = read.Known && l != CLR_UNKNOWN && r != CLR_UNKNOWN;
        read.Alike = read.Alike && SameColour(l, r);
    }
    read.Holds[LeftSide] = !read.Empty[LeftSide];
    read.Holds[RightSide] = !read.Empty[RightSide];
    return read;
}

void ProveCrossing(const TGroupRead& read, int group, TProof& proof)
{
    if (IsMarkerGroup(group))
        ProveMarker(read, MarkerGroups[group], proof);
    else
        ProvePlain(read, PlainGroups[group - 3], proof);
}

TClientPoint GroupPoint(int group, int side, bool pickUp)
{
    if (IsMarkerGroup(group)) {
        const TMarkerGroup& g = MarkerGroups[group];
        return side == LeftSide ? g.Left : pickUp ? g.RightTake : g.Right;
    }
    const TPlainGroup& g = PlainGroups[group - 3];
    return side == LeftSide ? g.Left[0] : g.Right[0];
}

bool EveryArtifactProbeKnown(TScreen& view)
{
    ProbeArea(0, ArtifactGroupCount - 1).AnnounceTo(view);
    bool known = true;
    ForEachProbe(0, ArtifactGroupCount - 1,
                 [&](TClientPoint p) { known = view.PixelAt(p.X, p.Y) != CLR_UNKNOWN && known; });
    return known;
}

// Each group is read just before its own presses, so it sees the screen as the presses of
// the groups before it left it. The first press the game does not take ends the pass:
// what the screen shows after it is anybody's guess. So does a group read as unknown.
//
// What is announced before each read: until the pass's first press, every group, so that a
// screen that fetches areas fetches the equipment once and a pass with nothing to move reads
// the window once; after it, the group's own probes alone, as a press makes whatever was
// fetched stale and a fetch costs by its size.
void PassGroups(TExchangeRun& run, const std::function<bool(int group, TProof& proof)>& pressGroup)
{
    struct TAreas { TProbeArea All, Own; };
    static const auto Areas = [] {
        std::array<TAreas, ArtifactGroupCount> areas;
        for (int g = 0; g < ArtifactGroupCount; ++g)
            areas[g] = {ProbeArea(g, ArtifactGroupCount - 1), ProbeArea(g, g)};
        return areas;
    }();
    // Presses made before the pass (an army's, in the same action) were all made before its
    // first fetch, so that fetch is current until the pass's own first press.
    const int takenBefore = run.Result.Taken;
    TProof proof;
    for (int g = 0; g < ArtifactGroupCount; ++g) {
        const TProbeArea& area = run.Result.Taken > takenBefore ? Areas[g].Own : Areas[g].All;
        if (proof.Count > 0) {
            TProbeArea both = area;
            for (int i = 0; i < proof.Count; ++i)
                both.Include(proof.Points[i].Point);
            both.AnnounceTo(run.Screen);
            if (!run.AwaitProof(proof))
                return;
            proof.Count = 0;
        }
        area.AnnounceTo(run.Screen);
        TProof pressed;
        if (!pressGroup(g, pressed))
            return;
        if (run.WantsProof() && pressed.Shows())
            proof = pressed;
    }
    if (proof.Count > 0)
        run.AwaitProof(proof);
}
