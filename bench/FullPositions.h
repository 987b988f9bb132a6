// The full position the benchmarks time: both heroes with a stack in every slot, no creature
// on both sides; and both holding an item in every plain slot, the three marker items all on
// the left, since a marker on both sides is beyond the plan.
#pragma once

#include "practice/ExchangeModel.h"

inline void FillArmies(TStack left[8], TStack right[8])
{
    for (int i = 1; i <= 7; ++i) {
        left[i] = {i, 10 * i};
        right[i] = {20 + i, 100 * i};
    }
}

inline void FillEquipment(int left[18], int right[18])
{
    for (int g = 1; g <= 17; ++g) {
        left[g] = 100 * g + 1;
        if (g > 3)
            right[g] = 100 * g + 2;
    }
}
