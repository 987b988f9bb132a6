#include "practice/EquipmentModel.h"

#include <cstdint>
#include <string>
#include <utility>

// The game's own layout, kept apart from the artifact exchange's table for the same reason
// as the army colours (ArmyModel.cpp). The left colours of the marker slots are the model's choice: the
// program never compares them, so any colour but the marker colour will do.
const TEquipmentGroup EquipmentGroups[18] = {
    {},
    {true, 1, {{250, 200}}, {{682, 200}}, {0x101029}, {0x101021}, 0x18345a},
    {true, 1, {{300, 200}}, {{732, 200}}, {0x181c29}, {0x182039}, 0xa5ffff},
    {true, 1, {{305, 240}}, {{737, 240}}, {0x101831}, {0x081021}, 0x7b9ead},
    {false, 1, {{196, 207}}, {{628, 207}}, {0x101831}, {0x101839}, 0},
    {false, 1, {{64, 244}}, {{496, 244}}, {0x101839}, {0x101021}, 0},
    {false, 1, {{120, 243}}, {{552, 243}}, {0x101029}, {0x101842}, 0},
    {false, 2, {{192, 264}, {198, 264}}, {{624, 264}, {630, 264}},
        {0x18384a, 0x000810}, {0x21617b, 0x080810}, 0},
    {false, 1, {{195, 300}}, {{627, 300}}, {0x181c29}, {0x182039}, 0},
    {false, 1, {{250, 351}}, {{682, 351}}, {0x101831}, {0x101029}, 0},
    {false, 1, {{299, 358}}, {{731, 358}}, {0x081029}, {0x101829}, 0},
    {false, 1, {{251, 405}}, {{683, 405}}, {0x182042}, {0x101829}, 0},
    {false, 1, {{204, 468}}, {{636, 468}}, {0x294163}, {0x101842}, 0},
    {false, 3, {{87, 330}, {73, 320}, {65, 310}}, {{519, 330}, {505, 330}, {497, 330}},
        {0x18284a, 0x101031, 0x101831}, {0x101029, 0x101839, 0x101029}, 0},
    {false, 3, {{103, 380}, {89, 370}, {81, 360}}, {{535, 380}, {521, 370}, {513, 360}},
        {0x101831, 0x101829, 0x182042}, {0x081018, 0x101029, 0x101829}, 0},
    {false, 3, {{119, 431}, {105, 421}, {97, 411}}, {{551, 431}, {537, 421}, {529, 411}},
        {0x101831, 0x081031, 0x081029}, {0x101021, 0x101031, 0x101839}, 0},
    {false, 3, {{135, 482}, {121, 472}, {113, 462}}, {{567, 482}, {553, 472}, {545, 462}},
        {0x101021, 0x182042, 0x101021}, {0x101839, 0x102042, 0x101842}, 0},
    {false, 3, {{85, 482}, {71, 472}, {63, 462}}, {{517, 482}, {503, 472}, {495, 462}},
        {0x102042, 0x080fc5, 0x101831}, {0x102042, 0x081029, 0x101831}, 0},
};

TEquipmentRect EquipmentHitArea(int group, int side)
{
    // Small enough that no two slots, the army strip or the signature probes share a pixel;
    // wide enough that group 1's right slot takes both of the points it is pressed at.
    const TEquipmentPoint& p =
        side == LeftSide ? EquipmentGroups[group].Left[0] : EquipmentGroups[group].Right[0];
    return {p.X - 4, p.Y - 4, p.X + 4, p.Y + 4};
}

bool EquipmentSlotAt(int x, int y, int& group, int& side)
{
    for (int g = 1; g <= 17; ++g)
        for (int s : {LeftSide, RightSide}) {
            TEquipmentRect r = EquipmentHitArea(g, s);
            if (x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) {
                group = g;
                side = s;
                return true;
            }
        }
    return false;
}

namespace {

// Whether `c` is a colour the group's slots show without a plain item: an empty colour at
// any probe of either side, or the marker.
bool GroupsOwnColour(const TEquipmentGroup& g, COLORREF c)
{
    for (int i = 0; i < g.Probes; ++i)
        if (SameColour(c, g.LeftEmpty[i]) || SameColour(c, g.RightEmpty[i]))
            return true;
    return g.IsMarker && SameColour(c, g.Marker);
}

}  // namespace

COLORREF ItemColour(int item, int group, int side, int probe)
{
    const TEquipmentGroup& g = EquipmentGroups[group];
    if (g.IsMarker && item > 0)
        return g.Marker;
    // Where the probe lies on the item: its offset from the press point, the slot's first
    // probe, on its own side.
    const TEquipmentPoint* p = side == LeftSide ? g.Left : g.Right;
    int dx = p[probe].X - p[0].X, dy = p[probe].Y - p[0].Y;
    // A fixed scramble of the item number and the place, so the same item looks the same at
    // the same place wherever it lies and different items mostly look different.
    std::uint32_t h = static_cast<std::uint32_t>(item) * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(group) * 0x85EBCA6Bu + static_cast<std::uint32_t>(dx + 64) * 0xC2B2AE35u +
         static_cast<std::uint32_t>(dy + 64) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    COLORREF c = h & 0xFFFFFF;
    while (GroupsOwnColour(g, c))
        c = (c + 0x010203) & 0xFFFFFF;
    return c;
}

COLORREF EquipmentSlotColour(const TExchangeModel& model, int group, int side, int probe)
{
    const TEquipmentGroup& g = EquipmentGroups[group];
    int item = side == LeftSide ? model.LeftItem[group] : model.RightItem[group];
    if (item != 0)
        return ItemColour(item, group, side, probe);
    return side == LeftSide ? g.LeftEmpty[probe] : g.RightEmpty[probe];
}

bool EquipmentPixel(const TExchangeModel& model, int x, int y, COLORREF& colour)
{
    for (int g = 1; g <= 17; ++g)
        for (int i = 0; i < EquipmentGroups[g].Probes; ++i) {
            const TEquipmentPoint& l = EquipmentGroups[g].Left[i];
            const TEquipmentPoint& r = EquipmentGroups[g].Right[i];
            if (l.X == x && l.Y == y) {
                colour = EquipmentSlotColour(model, g, 1, i);
                return true;
            }
            if (r.X == x && r.Y == y) {
                colour = EquipmentSlotColour(model, g, 2, i);
                return true;
            }
        }
    return false;
}

// The cursor's rules: an empty hand picks an item up, a full hand puts its item down and
// takes up whatever lay there. A press on an empty slot with an empty hand does nothing.
// An item on the cursor whose group is not known (HandGroup 0, as a position set up by hand
// may leave it) fits any slot.
bool EquipmentPress(TExchangeModel& model, int x, int y)
{
    int group = 0, side = 0;
    if (!EquipmentSlotAt(x, y, group, side))
        return false;
    int& slot = side == LeftSide ? model.LeftItem[group] : model.RightItem[group];
    if (model.Hand == 0) {
        if (slot != 0) {
            model.Hand = std::exchange(slot, 0);
            model.HandGroup = group;
        }
        return true;
    }
    if (model.HandGroup != 0 && model.HandGroup != group) {
        // An item does not fit a slot made for another kind: the game refuses the move and
        // the item stays on the cursor.
        model.Faults.push_back("refused: item " + std::to_string(model.Hand) + " of group " +
                               std::to_string(model.HandGroup) + " onto " +
                               (side == LeftSide ? "left" : "right") + " slot of group " +
                               std::to_string(group));
        return true;
    }
    std::swap(slot, model.Hand);
    model.HandGroup = model.Hand == 0 ? 0 : group;
    return true;
}
