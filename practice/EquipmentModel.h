// The equipment half of the exchange-screen model: the colours of the seventeen slot
// groups of each hero and the rules of the hand (the item on the cursor).
#pragma once

#include "automation/ArmySlots.h"
#include "practice/ExchangeModel.h"

struct TEquipmentPoint {
    int X = 0;
    int Y = 0;
};

// One group: a slot of the left hero and the matching slot of the right hero, with the
// colours the screen shows at the slot's probe points while the slot is empty.
struct TEquipmentGroup {
    // Groups 1 to 3 hold marker items, which show Marker at their probe point on either side.
    bool IsMarker = false;
    // Probe points per side, 1 to 3; the first is also where the slot is pressed.
    int Probes = 1;
    TEquipmentPoint Left[3];
    TEquipmentPoint Right[3];
    // For a marker group LeftEmpty[0] is any colour but Marker, RightEmpty[0] is E.
    COLORREF LeftEmpty[3] = {};
    COLORREF RightEmpty[3] = {};
    COLORREF Marker = 0;
};

// Groups 1 to 17 in the order the game lays them out for this program; index 0 is unused.
extern const TEquipmentGroup EquipmentGroups[18];

// Sides are LeftSide and RightSide (automation/ArmySlots.h).
// Inclusive rectangle around a slot's press point that a press must land in.
struct TEquipmentRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};
TEquipmentRect EquipmentHitArea(int group, int side);
// The slot whose hit area holds (x, y); false when there is none.
bool EquipmentSlotAt(int x, int y, int& group, int& side);

// In a marker group, an item numbered below 0 does not show the marker: its slot shows
// neither the marker nor an empty colour, a picture the program cannot tell the contents of.
constexpr bool IsUnmarkedItem(int group, int item)
{
    return group <= 3 && item < 0;
}

// The colour that `item` (not 0) shows at probe `probe` (0-based) of the slot of `group` on
// `side`. An item shows a colour by the place on it: where a probe lies about the slot's
// press point, so the same item shows alike on both sides only at probes that lie alike on
// both. A marker item shows the marker; any other item is never the same colour of the game
// (SameColour) as an empty colour of its group, nor as the marker.
COLORREF ItemColour(int item, int group, int side, int probe);
// What the screen shows at probe `probe` of the slot of `group` on `side` right now.
COLORREF EquipmentSlotColour(const TExchangeModel& model, int group, int side, int probe);

// The colour at (x, y) when it is an equipment probe point; false for any other point.
bool EquipmentPixel(const TExchangeModel& model, int x, int y, COLORREF& colour);
// Applies a press on an equipment slot; false when (x, y) lies on no equipment slot.
bool EquipmentPress(TExchangeModel& model, int x, int y);
