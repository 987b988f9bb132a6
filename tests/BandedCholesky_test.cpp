// The banded solver the filter reads rest on: solutions, the inverse's diagonal, and
// systems too near singular to solve.
#include <gtest/gtest.h>

#include <vector>

#include "automation/BandedCholesky.h"

namespace {

// A tridiagonal system (band 1) with 4 on the diagonal and 1 beside it, of size 5.
std::vector<double> Tridiagonal()
{
    std::vector<double> a(25, 0.0);
    for (int i = 0; i < 5; ++i) {
        a[i * 5 + i] = 4;
        if (i > 0)
            a[i * 5 + i - 1] = a[(i - 1) * 5 + i] = 1;
    }
    return a;
}

TEST(BandedCholesky, SolvesAndGivesTheInversesDiagonal)
{
    std::vector<double> a = Tridiagonal();
    TCholesky factor;
    ASSERT_TRUE(factor.Factor(a, 5, 1));
    std::vector<double> x = {1, -2, 3, 0.5, 7};
    std::vector<double> b(5, 0.0);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            b[i] += a[i * 5 + j] * x[j];
    factor.Solve(b);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(b[i], x[i], 1e-12);
    // Column i of the inverse, solved for, holds the diagonal element at row i.
    for (int i = 0; i < 5; ++i) {
        std::vector<double> e(5, 0.0);
        e[i] = 1;
        factor.Solve(e);
        EXPECT_NEAR(factor.InverseDiagonal(i), e[i], 1e-12) << i;
    }
}

TEST(BandedCholesky, RefusesASingularSystem)
{
    // Two rows alike: nothing settles the difference of the two unknowns.
    TCholesky factor;
    EXPECT_FALSE(factor.Factor({1, 1, 1, 1}, 2, 1));
    EXPECT_TRUE(factor.Factor({2, 1, 1, 2}, 2, 1));
}

}  // namespace
