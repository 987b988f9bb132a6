/*
 * Checks the equipment screen model at three levels: where the slots lie, which colours their
 * probe points show, and what a press does to the slots and the cursor. Groups run from 1 to 17
 * with a left and a right slot each, and the first three are marker groups. The layout tests come
 * first because the later ones find a slot by its coordinates. Each test builds its own
 * TExchangeModel, so no state passes from one to another.
 */
#include <gtest/gtest.h>

#include <string>

#include "practice/EquipmentModel.h"

namespace {

// The first probe of a slot doubles as the point where it is pressed; side 1 is left and any other
// value gives the right slot.
TEquipmentPoint PressPoint(int g, int side)
{
    return side == 1 ? EquipmentGroups[g].Left[0] : EquipmentGroups[g].Right[0];
}

// All four edges belong to the rectangle, which is why the overlap and margin checks below also
// count a shared edge as contact.
bool Inside(const TEquipmentRect& r, int x, int y)
{
    return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

TEST(EquipmentModelLayout, EveryHitAreaHoldsItsPressPointAndNoOtherSlots)
{
    for (int g = 1; g <= 17; ++g)
        for (int side = 1; side <= 2; ++side) {
            TEquipmentRect r = EquipmentHitArea(g, side);
            TEquipmentPoint p = PressPoint(g, side);
            EXPECT_TRUE(Inside(r, p.X, p.Y)) << g << "/" << side;
            int group = 0, foundSide = 0;
            // The lookup has to lead back to the slot the point came from; without a hit, the two
            // comparisons after it would have nothing to check.
            ASSERT_TRUE(EquipmentSlotAt(p.X, p.Y, group, foundSide));
            EXPECT_EQ(group, g);
            EXPECT_EQ(foundSide, side);
            for (int h = 1; h <= 17; ++h)
                for (int other = 1; other <= 2; ++other) {
                    if (h == g && other == side)
                        continue;
                    TEquipmentRect o = EquipmentHitArea(h, other);
                    // Two rectangles meet when each begins no later than the other ends, on both
                    // axes. With inclusive edges, one ending at column 200 and another starting at
                    // 200 share a pixel and would make a press ambiguous.
                    bool overlap = r.Left <= o.Right && o.Left <= r.Right &&
                                   r.Top <= o.Bottom && o.Top <= r.Bottom;
                    EXPECT_FALSE(overlap) << g << "/" << side << " and " << h << "/" << other;
                }
        }
}

TEST(EquipmentModelLayout, HitAreasKeepClearOfTheArmyStripAndTheSignature)
{
    for (int g = 1; g <= 17; ++g)
        for (int side = 1; side <= 2; ++side) {
            TEquipmentRect r = EquipmentHitArea(g, side);
            // An area must end above row 120 or start below row 170, so that no slot takes a press
            // meant for the strip.
            EXPECT_TRUE(r.Bottom < 120 || r.Top > 170) << g << "/" << side;
            // The signature is guarded as two columns, 400 and 420, from row 200 to 400: an area
            // fails if it covers either column and reaches any of those rows.
            for (int x : {400, 420})
                EXPECT_FALSE(x >= r.Left && x <= r.Right && r.Top <= 400 && r.Bottom >= 200)
                    << g << "/" << side;
            EXPECT_GE(r.Left, 0);
            EXPECT_GE(r.Top, 0);
            EXPECT_LT(r.Right, 800);
            EXPECT_LT(r.Bottom, 600);
        }
}

// Presses on this slot use two columns, 680 and 682, so its hit area must cover both, although
// only 682 is a probe.
TEST(EquipmentModelLayout, GroupOneRightTakesBothOfItsPressPoints)
{
    for (int x : {680, 682}) {
        int group = 0, side = 0;
        ASSERT_TRUE(EquipmentSlotAt(x, 200, group, side)) << x;
        EXPECT_EQ(group, 1);
        EXPECT_EQ(side, 2);
    }
}

// One pixel can show one colour only, so a point shared by two probes could not answer for both
// slots.
TEST(EquipmentModelLayout, NoTwoProbesShareAPoint)
{
    std::vector<std::pair<int, int>> seen;
    for (int g = 1; g <= 17; ++g)
        for (int i = 0; i < EquipmentGroups[g].Probes; ++i)
            for (const TEquipmentPoint& p : {EquipmentGroups[g].Left[i], EquipmentGroups[g].Right[i]}) {
                // The point is compared before it is added, so it never meets itself.
                for (auto [x, y] : seen)
                    EXPECT_FALSE(x == p.X && y == p.Y) << "group " << g << " at " << x << "," << y;
                seen.push_back({p.X, p.Y});
            }
}

// What each probe shows: the empty colour while the slot is empty, something else at every
// probe while it holds an item; the marker colour for a marker item on either side, E for an
// empty right marker slot and anything but M for an empty left one.
TEST(EquipmentModelColours, ProbesShowEmptyColoursItemColoursAndMarkers)
{
    TExchangeModel empty, full;
    for (int g = 1; g <= 17; ++g) {
        // Numbers encode group and side, so group 13 holds 1301 and 1302. Being positive, they
        // also count as marked items in groups 1 to 3; the negative numbers further down stand for
        // unmarked ones.
        full.LeftItem[g] = 100 * g + 1;
        full.RightItem[g] = 100 * g + 2;
    }
    for (int g = 1; g <= 17; ++g) {
        const TEquipmentGroup& grp = EquipmentGroups[g];
        EXPECT_EQ(grp.IsMarker, g <= 3);
        for (int i = 0; i < grp.Probes; ++i) {
            SCOPED_TRACE("group " + std::to_string(g) + " probe " + std::to_string(i));
            const TEquipmentPoint& l = grp.Left[i];
            const TEquipmentPoint& r = grp.Right[i];
            EXPECT_EQ(empty.PixelAt(l.X, l.Y), grp.LeftEmpty[i]);
            EXPECT_EQ(empty.PixelAt(r.X, r.Y), grp.RightEmpty[i]);
            if (grp.IsMarker) {
                // If an empty slot had the marker's colour, reading the probe could not tell an
                // empty slot from a marked item.
                EXPECT_NE(grp.LeftEmpty[i], grp.Marker);
                EXPECT_NE(grp.RightEmpty[i], grp.Marker);
                EXPECT_EQ(full.PixelAt(l.X, l.Y), grp.Marker);
                EXPECT_EQ(full.PixelAt(r.X, r.Y), grp.Marker);
            } else {
                for (const TEquipmentPoint& p : {l, r}) {
                    COLORREF c = full.PixelAt(p.X, p.Y);
                    EXPECT_NE(c, grp.LeftEmpty[i]);
                    EXPECT_NE(c, grp.RightEmpty[i]);
                }
            }
        }
    }
}

// An item shows a colour by the place on it: the same item on both sides shows alike at
// the probes that lie alike about the press point, and unlike where they do not (group 13's
// right probes lie on one row, its left ones do not).
TEST(EquipmentModelColours, AnItemLooksAlikeOnBothSidesWhereTheProbesLieAlike)
{
    for (int g = 4; g <= 17; ++g) {
        const TEquipmentGroup& grp = EquipmentGroups[g];
        TExchangeModel model;
        model.LeftItem[g] = 4242;
        model.RightItem[g] = 4242;
        for (int i = 0; i < grp.Probes; ++i) {
            SCOPED_TRACE("group " + std::to_string(g) + " probe " + std::to_string(i));
            const TEquipmentPoint& l = grp.Left[i];
            const TEquipmentPoint& r = grp.Right[i];
            // Alike means the same offset from the slot's press point. In group 13 the second left
            // probe (73, 320) lies 14 left of and 10 above (87, 330), while the right one (505,
            // 330) lies 14 left on the same row, so only probe 0 agrees.
            bool liesAlike = l.X - grp.Left[0].X == r.X - grp.Right[0].X && l.Y - grp.Left[0].Y == r.Y - grp.Right[0].Y;
            EXPECT_EQ(liesAlike, g != 13 || i == 0);
            EXPECT_EQ(SameColour(model.PixelAt(l.X, l.Y), model.PixelAt(r.X, r.Y)), liesAlike);
            EXPECT_EQ(model.PixelAt(l.X, l.Y), ItemColour(4242, g, LeftSide, i));
            EXPECT_EQ(model.PixelAt(r.X, r.Y), ItemColour(4242, g, RightSide, i));
        }
    }
}

// A marker slot holding an item without the marker shows neither the marker nor an empty
// colour, on either side.
TEST(EquipmentModelColours, AnUnmarkedItemShowsNeitherMarkerNorEmpty)
{
    for (int g = 1; g <= 3; ++g) {
        const TEquipmentGroup& grp = EquipmentGroups[g];
        TExchangeModel model;
        model.LeftItem[g] = -7;
        model.RightItem[g] = -8;
        for (const TEquipmentPoint& p : {grp.Left[0], grp.Right[0]}) {
            COLORREF c = model.PixelAt(p.X, p.Y);
            EXPECT_FALSE(SameColour(c, grp.Marker)) << g;
            EXPECT_FALSE(SameColour(c, grp.LeftEmpty[0])) << g;
            EXPECT_FALSE(SameColour(c, grp.RightEmpty[0])) << g;
        }
    }
}

// Item colours are computed from the item number, so a chance match with an empty colour is
// searched for over 19999 items; a match would make a filled slot read as empty.
TEST(EquipmentModelColours, ItemColoursAvoidTheEmptyColoursOverManyItems)
{
    for (int item = 1; item < 20000; ++item)
        for (int g = 4; g <= 17; ++g)
            for (int side : {LeftSide, RightSide})
                for (int i = 0; i < EquipmentGroups[g].Probes; ++i) {
                    COLORREF c = ItemColour(item, g, side, i);
                    ASSERT_FALSE(SameColour(c, EquipmentGroups[g].LeftEmpty[i])) << item << " " << g;
                    ASSERT_FALSE(SameColour(c, EquipmentGroups[g].RightEmpty[i])) << item << " " << g;
                    // The top byte must stay clear, since a COLORREF keeps its channels in the
                    // lower three and CLR_INVALID has the top one set.
                    ASSERT_EQ(c & 0xFF000000u, 0u);
                }
}

// Colours exist at exact probe points only, unlike presses, which have an area: (680, 200) takes a
// press for group 1 but shows no equipment colour.
TEST(EquipmentModelColours, PointsBesideTheProbesAreNotEquipment)
{
    TExchangeModel model;
    COLORREF c = 0;
    EXPECT_FALSE(EquipmentPixel(model, 251, 200, c));
    EXPECT_FALSE(EquipmentPixel(model, 680, 200, c));
    EXPECT_TRUE(EquipmentPixel(model, 682, 200, c));
}

// The cursor's rules for one press on one slot.
struct HandCase {
    const char* Name;
    // Zero in Hand is an empty cursor; a zero HandGroup beside an item means its group is not
    // known.
    int Hand, HandGroup;   // before
    int Slot;              // before, the left slot of group 4
    int HandAfter, HandGroupAfter, SlotAfter;
    bool Refused;
};

class HandRules : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandRules, OnePressOnLeftSlotOfGroupFour)
{
    const HandCase& c = GetParam();
    TExchangeModel model;
    model.Hand = c.Hand;
    model.HandGroup = c.HandGroup;
    model.LeftItem[4] = c.Slot;
    // The right slot is filled so that a press that strays to the wrong side shows up as a changed
    // 77.
    model.RightItem[4] = 77;
    model.PressAt(196, 207);
    EXPECT_EQ(model.Hand, c.HandAfter);
    EXPECT_EQ(model.HandGroup, c.HandGroupAfter);
    EXPECT_EQ(model.LeftItem[4], c.SlotAfter);
    EXPECT_EQ(model.RightItem[4], 77);
    // A refused press leaves hand and slot as they were and records exactly one fault.
    EXPECT_EQ(model.Faults.size(), c.Refused ? 1u : 0u);
}

// In a swap, hand 6 and slot 5 become hand 5 and slot 6. The hand then takes the group of the slot
// it lifted from, so an item of unknown group, 0, leaves 4 behind after a swap but 0 after being
// put down on an empty slot.
INSTANTIATE_TEST_SUITE_P(Hand, HandRules, ::testing::Values(
    HandCase{"EmptyHandEmptySlotDoesNothing", 0, 0, 0, 0, 0, 0, false},
    HandCase{"EmptyHandPicksUp", 0, 0, 5, 5, 4, 0, false},
    HandCase{"FullHandPutsDown", 6, 4, 0, 0, 0, 6, false},
    HandCase{"FullHandSwaps", 6, 4, 5, 5, 4, 6, false},
    HandCase{"ItemOfUnknownGroupGoesDownAnywhere", 6, 0, 0, 0, 0, 6, false},
    HandCase{"ItemOfUnknownGroupSwapsAnywhere", 6, 0, 5, 5, 4, 6, false},
    HandCase{"OtherGroupsItemIsRefusedOnEmptySlot", 6, 9, 0, 6, 9, 0, true},
    HandCase{"OtherGroupsItemIsRefusedOnFullSlot", 6, 1, 5, 6, 1, 5, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The first press lifts 11, the second puts it on the right and lifts 22, and the third puts 22
// into the left slot, now empty, which leaves the cursor free.
TEST(EquipmentModelPress, ThreePressesExchangeTwoSlotsThroughTheCursor)
{
    TExchangeModel model;
    model.LeftItem[13] = 11;
    model.RightItem[13] = 22;
    model.PressAt(87, 330);
    model.PressAt(519, 330);
    EXPECT_EQ(model.Hand, 22);
    model.PressAt(87, 330);
    EXPECT_EQ(model.LeftItem[13], 22);
    EXPECT_EQ(model.RightItem[13], 11);
    EXPECT_EQ(model.Hand, 0);
    EXPECT_EQ(model.HandGroup, 0);
    EXPECT_TRUE(model.Faults.empty());
}

TEST(EquipmentModelPress, PressesOffEverySlotChangeNothing)
{
    TExchangeModel model;
    model.LeftItem[4] = 5;
    // Group 4's left slot is pressed at (196, 207) and reaches four pixels each way: the first
    // four points are five away and miss, while (200, 211) below is a corner that hits.
    for (auto [x, y] : {std::pair{201, 207}, {191, 207}, {196, 212}, {196, 202}, {10, 10},
                        {400, 300}}) {
        EXPECT_FALSE(EquipmentPress(model, x, y)) << x << "," << y;
        model.PressAt(x, y);
    }
    EXPECT_EQ(model.LeftItem[4], 5);
    EXPECT_EQ(model.Hand, 0);
    EXPECT_TRUE(model.Faults.empty());
    // The edge of the hit area still counts.
    EXPECT_TRUE(EquipmentPress(model, 200, 211));
    EXPECT_EQ(model.Hand, 5);
}

// The item is lifted at column 680 and later put back at 682; both have to reach the same slot for
// it to end where it began.
TEST(EquipmentModelPress, MarkerItemCrossesFromEitherPressPointOfGroupOne)
{
    TExchangeModel model;
    model.RightItem[1] = 9;
    model.PressAt(680, 200);
    model.PressAt(250, 200);
    EXPECT_EQ(model.LeftItem[1], 9);
    model.PressAt(250, 200);
    model.PressAt(682, 200);
    EXPECT_EQ(model.RightItem[1], 9);
    EXPECT_EQ(model.Hand, 0);
}

}  // namespace
