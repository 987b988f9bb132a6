// The exchange run's proof of its first presses: the points it holds.
#include <gtest/gtest.h>

#include "automation/ExchangeRun.h"

namespace {

// A proof holds at most two army slots' probes: a point past them is left out, and nothing
// is written past the proof's own points.
TEST(Proof, HoldsAtMostItsPoints)
{
    TProof proof;
    for (int i = 0; i < TProof::Most + 3; ++i)
        proof.Add({i, 100 + i}, 0x102030);
    EXPECT_EQ(proof.Count, TProof::Most);
    EXPECT_EQ(proof.Point[TProof::Most - 1].X, TProof::Most - 1);
    TRect area = proof.Area();
    EXPECT_EQ(area.Right, TProof::Most);
    EXPECT_EQ(area.Bottom, 100 + TProof::Most);
}

}  // namespace
