#include "automation/ArtifactExchange.h"

#include <array>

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

// The probes of both heroes in groups `first` (0-based, markers first) to `last`.
TRect GroupProbes(int first, int last)
{
    TRect area;
    for (int g = first; g <= last; ++g) {
        if (g < 3) {
            const TMarkerGroup& m = MarkerGroups[g];
            area.Include(m.Left.X, m.Left.Y);
            area.Include(m.Right.X, m.Right.Y);
            continue;
        }
        const TPlainGroup& p = PlainGroups[g - 3];
        for (int i = 0; i < p.Probes; ++i) {
            area.Include(p.Left[i].X, p.Left[i].Y);
            area.Include(p.Right[i].X, p.Right[i].Y);
        }
    }
    return area;
}

// The marker item goes across to whichever side lacks it. False when the exchange ends here.
// Its presses change what both points show: `proof` then holds what they showed and what
// the move must make them show.
bool MoveMarker(TExchangeRun& run, const TMarkerGroup& g, TProof& proof)
{
    COLORREF l = run.Screen.PixelAt(g.Left.X, g.Left.Y);
    COLORREF r = run.Screen.PixelAt(g.Right.X, g.Right.Y);
    if (l == CLR_UNKNOWN || r == CLR_UNKNOWN)
        return run.Unknown();
    bool left = SameColour(l, g.Marker);
    bool right = SameColour(r, g.Marker);
    if (!left && !right)
        return true;
    // The marker shows which item it is, so both heroes hold the same kind: right-then-left
    // would put the right one down and leave the left one on the cursor, for a later
    // group's press to drop into a wrong slot. There is nothing to gain; leave both.
    if (left && right)
        return true;
    if (SameColour(r, g.RightEmpty)) {
        proof.AddAnyBut(g.Left, l, g.Marker);
        proof.Add(g.Right, r, g.Marker);
        return run.Press(g.Left) && run.Press(g.Right);
    }
    // From the right. A right point that shows neither the marker nor E, with the marker
    // on the left, leaves no state the presses must make: no proof then.
    if (right) {
        proof.Add(g.Left, l, g.Marker);
        proof.AddAnyBut(g.Right, r, g.Marker);
    }
    return run.Press(g.RightTake) && run.Press(g.Left);
}

// Whether probe i of the group lies at the same place about the press point on both sides:
// an item then shows the same colour there on either side. Group 13's right probes lie on
// one row, its left ones do not.
bool LiesAlike(const TPlainGroup& g, int i)
{
    return g.Right[i].X - g.Right[0].X == g.Left[i].X - g.Left[0].X &&
           g.Right[i].Y - g.Right[0].Y == g.Left[i].Y - g.Left[0].Y;
}

// Exchanges the two slots through the cursor: pick up, put down (taking whatever was there),
// and put that down where the first item came from. Emptiness is settled by this one reading;
// the presses in between are not checked. False when the exchange ends here. Presses that
// change what the group shows (not so two items alike at every probe) leave in `proof` the
// group's probes as read before them and as the exchange must leave them: each side showing
// its own empty colours, or what the other side showed where the probes lie alike.
bool SwapPlain(TExchangeRun& run, const TPlainGroup& g, TProof& proof)
{
    bool leftEmpty = true;
    bool rightEmpty = true;
    bool known = true;
    bool alike = true;
    COLORREF l[3], r[3];
    for (int i = 0; i < g.Probes; ++i) {
        l[i] = run.Screen.PixelAt(g.Left[i].X, g.Left[i].Y);
        r[i] = run.Screen.PixelAt(g.Right[i].X, g.Right[i].Y);
        leftEmpty = leftEmpty && SameColour(l[i], g.LeftEmpty[i]);
        rightEmpty = rightEmpty && SameColour(r[i], g.RightEmpty[i]);
        known = known && l[i] != CLR_UNKNOWN && r[i] != CLR_UNKNOWN;
        alike = alike && SameColour(l[i], r[i]);
    }
    // A slot read as unknown may hold anything; the action ends before pressing it.
    if (!known)
        return run.Unknown();
    if (leftEmpty && rightEmpty)
        return true;
    if (leftEmpty || rightEmpty || !alike)
        for (int i = 0; i < g.Probes; ++i) {
            if (rightEmpty || LiesAlike(g, i))
                proof.Add(g.Left[i], l[i], rightEmpty ? g.LeftEmpty[i] : r[i]);
            if (leftEmpty || LiesAlike(g, i))
                proof.Add(g.Right[i], r[i], leftEmpty ? g.RightEmpty[i] : l[i]);
        }
    if (!leftEmpty) {
        if (!run.Press(g.Left[0]) || !run.Press(g.Right[0]))
            return false;
        return rightEmpty || run.Press(g.Left[0]);
    }
    return run.Press(g.Right[0]) && run.Press(g.Left[0]);
}

}  // namespace

bool EveryArtifactProbeKnown(TScreen& view)
{
    view.WillRead(GroupProbes(0, 16));
    bool known = true;
    for (const TMarkerGroup& m : MarkerGroups)
        known = view.PixelAt(m.Left.X, m.Left.Y) != CLR_UNKNOWN && view.PixelAt(m.Right.X, m.Right.Y) != CLR_UNKNOWN &&
                known;
    for (const TPlainGroup& p : PlainGroups)
        for (int i = 0; i < p.Probes; ++i)
            known = view.PixelAt(p.Left[i].X, p.Left[i].Y) != CLR_UNKNOWN &&
                    view.PixelAt(p.Right[i].X, p.Right[i].Y) != CLR_UNKNOWN && known;
    return known;
}

// Each group is read just before its own presses, so it sees the screen as the presses of
// the groups before it left it. The first press the game does not take ends the exchange:
// what the screen shows after it is anybody's guess. So does a group read as unknown.
//
// What is announced before each read: until the first press, every group, so that a screen
// that fetches areas fetches the equipment once and an exchange with nothing to move reads
// the window once; after it, the group's own probes alone, as a press makes whatever was
// fetched stale and a fetch costs by its size.
void ExchangeArtifacts(TExchangeRun& run)
{
    struct TAreas { TRect All, Own; };
    static const auto Areas = [] {
        std::array<TAreas, 17> areas;
        for (int g = 0; g < 17; ++g)
            areas[g] = {GroupProbes(g, 16), GroupProbes(g, g)};
        return areas;
    }();
    // The first group whose presses must show is looked at again, for the whole state they
    // must make, with the read of the group after it (one area holds both), or on its own
    // after the last group.
    TProof proof;
    for (int g = 0; g < 17; ++g) {
        TRect area = run.Pressed() ? Areas[g].Own : Areas[g].All;
        if (proof.Count > 0) {
            TRect both = proof.Area();
            both.Include(area.Left, area.Top);
            both.Include(area.Right - 1, area.Bottom - 1);
            run.Screen.WillRead(both);
            if (!run.AwaitProof(proof))
                return;
            proof.Count = 0;
        }
        run.Screen.WillRead(area);
        TProof pressed;
        bool on = g < 3 ? MoveMarker(run, MarkerGroups[g], pressed) : SwapPlain(run, PlainGroups[g - 3], pressed);
        if (!on)
            return;
        if (run.WantsProof())
            proof = pressed;
    }
    if (proof.Count > 0)
        run.AwaitProof(proof);
}
