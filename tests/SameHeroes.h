// Two positions compared as the exchange screen shows them: the stack in every army slot and
// the item in every equipment group of both heroes (the cursor's item and the selection
// show at no probe).
#pragma once

#include <gtest/gtest.h>

#include "practice/ExchangeModel.h"

inline bool SameHeroes(const TExchangeModel& a, const TExchangeModel& b)
{
    for (int i = 1; i <= 7; ++i)
        if (a.Left[i] != b.Left[i] || a.Right[i] != b.Right[i])
            return false;
    for (int g = 1; g <= 17; ++g)
        if (a.LeftItem[g] != b.LeftItem[g] || a.RightItem[g] != b.RightItem[g])
            return false;
    return true;
}

// Expects every slot and group of `actual` to hold what `expected`'s does, naming each that
// does not.
inline void ExpectSameHeroes(const TExchangeModel& actual, const TExchangeModel& expected)
{
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(actual.Left[i], expected.Left[i]) << "left slot " << i;
        EXPECT_EQ(actual.Right[i], expected.Right[i]) << "right slot " << i;
    }
    for (int g = 1; g <= 17; ++g) {
        EXPECT_EQ(actual.LeftItem[g], expected.LeftItem[g]) << "left group " << g;
        EXPECT_EQ(actual.RightItem[g], expected.RightItem[g]) << "right group " << g;
    }
}
