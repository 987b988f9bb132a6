// The army slots' points as the game's layout gives them, written out for the tests on
// their own so that a slip in the shared geometry fails them instead of agreeing with it.
#pragma once

namespace test_points {

const int ProbeDx[4] = {0, -3, 0, -8};
const int ProbeDy[4] = {0, 0, -3, 5};

// L(i) = (36i + 52, 145), R(i) = (36i + 470, 145); side 1 is the left.
inline int SlotX(int side, int slot)
{
    return side == 1 ? 36 * slot + 52 : 36 * slot + 470;
}

}  // namespace test_points
