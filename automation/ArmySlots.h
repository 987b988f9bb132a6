// Where the army slots lie on the exchange screen. A slot's press point places everything
// about it: the press that picks its stack up, its four probes, and the practice screen's
// picture of it.
#pragma once

// The two heroes' sides, numbered as the scan's slot codes name the hero a stack came from.
constexpr int LeftSide = 1;
constexpr int RightSide = 2;

constexpr int OtherSide(int side)
{
    return LeftSide + RightSide - side;
}

// The press point of army slot `slot` (1..7) of side `side`: (36 slot + 52, 145) on the
// left, (36 slot + 470, 145) on the right; the right half repeats the left 418 pixels on.
constexpr int ArmySlotX(int side, int slot)
{
    return 36 * slot + (side == LeftSide ? 52 : 470);
}
constexpr int ArmySlotY = 145;

// Probes A, B, C, D of a slot, as offsets from its press point.
constexpr int ArmyProbeDx[4] = {0, -3, 0, -8};
constexpr int ArmyProbeDy[4] = {0, 0, -3, 5};
