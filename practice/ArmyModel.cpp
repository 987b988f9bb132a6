#include "practice/ArmyModel.h"

#include <cstdint>
#include <string>
#include <utility>

#include "automation/ArmySlots.h"

// The game's colours written out again here rather than shared with the scanner: the model
// stands in for the game, so a slip in either table fails the tests instead of agreeing
// with itself.
const COLORREF ArmyEmptyColours[8][4] = {
    {},
    {0x102029, 0x101831, 0x101829, 0x101829},
    {0x102031, 0x102039, 0x101829, 0x18284a},
    {0x102039, 0x101831, 0x102039, 0x101829},
    {0x18304a, 0x18304a, 0x102039, 0x182842},
    {0x102031, 0x182842, 0x102031, 0x102039},
    {0x102031, 0x081829, 0x101829, 0x101829},
    {0x101829, 0x101829, 0x102031, 0x101831},
};

namespace {

const char* SideName(int side)
{
    return side == LeftSide ? "left" : "right";
}

std::string SlotName(int side, int slot)
{
    return std::string(SideName(side)) + " slot " + std::to_string(slot);
}

TStack& StackAt(TExchangeModel& model, int side, int slot)
{
    return side == LeftSide ? model.Left[slot] : model.Right[slot];
}

int StacksOf(const TExchangeModel& model, int side)
{
    const TStack* stacks = side == LeftSide ? model.Left : model.Right;
    int n = 0;
    for (int i = 1; i <= 7; ++i)
        if (stacks[i].Creature != 0)
            ++n;
    return n;
}

}  // namespace

TRect ArmySlotRect(int side, int slot)
{
    int x = ArmySlotX(side, slot);
    return {x - 17, 120, x + 17, 171};
}

TPress ArmyProbePoint(int side, int slot, int probe)
{
    return {ArmySlotX(side, slot) + ArmyProbeDx[probe], ArmySlotY + ArmyProbeDy[probe]};
}

bool ArmySlotAt(int x, int y, int& side, int& slot)
{
    for (int s : {LeftSide, RightSide}) {
        for (int i = 1; i <= 7; ++i) {
            if (ArmySlotRect(s, i).Contains(x, y)) {
                side = s;
                slot = i;
                return true;
            }
        }
    }
    return false;
}

bool ArmyPixel(const TExchangeModel& model, int x, int y, COLORREF& colour)
{
    int side = 0, slot = 0;
    if (!ArmySlotAt(x, y, side, slot))
        return false;

    COLORREF colours[4];
    const TStack& stack = side == LeftSide ? model.Left[slot] : model.Right[slot];
    if (stack.Creature != 0) {
        CreatureColours(stack.Creature, colours);
    } else {
        for (int p = 0; p < 4; ++p)
            colours[p] = ArmyEmptyColours[slot][p];
    }

    for (int p = 0; p < 4; ++p) {
        if (ArmyProbePoint(side, slot, p) == TPress{x, y}) {
            colour = colours[p];
            return true;
        }
    }

    TRect r = ArmySlotRect(side, slot);
    bool edge = x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1;
    if (edge && model.SelectedSide == side && model.SelectedSlot == slot)
        colour = 0x00FFFF;
    else
        colour = colours[0];
    return true;
}

bool ArmyPress(TExchangeModel& model, int x, int y)
{
    int side = 0, slot = 0;
    if (!ArmySlotAt(x, y, side, slot))
        return false;

    TStack& target = StackAt(model, side, slot);
    if (model.SelectedSide == 0) {
        if (target.Creature != 0) {
            model.SelectedSide = side;
            model.SelectedSlot = slot;
        }
        return true;
    }

    int fromSide = model.SelectedSide;
    int fromSlot = model.SelectedSlot;
    model.SelectedSide = 0;
    model.SelectedSlot = 0;
    TStack& from = StackAt(model, fromSide, fromSlot);

    if (fromSide == side && fromSlot == slot) {
        model.Faults.push_back("information window opened on " + SlotName(side, slot));
        return true;
    }
    if (target.Creature != 0 && target.Creature != from.Creature) {
        std::swap(target, from);
        return true;
    }
    // Moving into an empty slot or merging takes the stack away from its hero.
    if (fromSide != side && StacksOf(model, fromSide) == 1) {
        model.Faults.push_back("refused to take the " + std::string(SideName(fromSide)) +
                               " hero's last stack from " + SlotName(fromSide, fromSlot) +
                               " to " + SlotName(side, slot));
        return true;
    }
    if (target.Creature == 0)
        target = from;
    else
        target.Count += from.Count;
    from = TStack{};
    return true;
}

void CreatureColours(int creature, COLORREF colours[4])
{
    // Multiplying by an odd number permutes the low 15 bits, so colour A is a different
    // 16-bit colour (5 bits red, 6 green, 4 of blue) for every creature below 0x8000, widened
    // as the game's colours are by repeating the top bits. Its blue of 0x80 and up keeps it
    // off every empty backdrop, whose blue bytes are 0x08 to 0x18.
    std::uint32_t c = static_cast<std::uint32_t>(creature);
    std::uint32_t v = (c * 0x9E3779B1u) & 0x7FFF;
    std::uint32_t red = (v & 0x1F) << 3, green = ((v >> 5) & 0x3F) << 2, blue = (0x10 | (v >> 11)) << 3;
    colours[0] = (blue | blue >> 5) << 16 | (green | green >> 6) << 8 | (red | red >> 5);
    colours[1] = (c * 0x85EBCA6Bu) & 0xFFFFFF;
    colours[2] = (c * 0xC2B2AE35u) & 0xFFFFFF;
    colours[3] = (c * 0x27D4EB2Fu) & 0xFFFFFF;
}
