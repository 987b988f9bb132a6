// The banded solver the filter reads rest on: solutions, the inverse's diagonal, systems too
// near singular to solve, and the band alone kept, with the very results of a factor kept
// whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "picture/BandedCholesky.h"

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

// The factor as it was first written, keeping all of L: the results the banded one must give
// bit for bit, since the filtered reads' levels and their margins were settled on them.
struct TWholeFactor {
    int N = 0, Band = 0;
    std::vector<double> L;

    bool Factor(const std::vector<double>& a, int n, int band)
    {
        N = n;
        Band = band;
        L.assign(static_cast<std::size_t>(n) * n, 0.0);
        for (int j = 0; j < n; ++j) {
            int from = j - band > 0 ? j - band : 0;
            double d = a[j * n + j];
            for (int k = from; k < j; ++k)
                d -= L[j * n + k] * L[j * n + k];
            if (!(d > 1e-9 * (a[j * n + j] + 1e-12)))
                return false;
            d = std::sqrt(d);
            L[j * n + j] = d;
            int to = j + band < n - 1 ? j + band : n - 1;
            for (int i = j + 1; i <= to; ++i) {
                double s = a[i * n + j];
                for (int k = i - band > 0 ? i - band : 0; k < j; ++k)
                    s -= L[i * n + k] * L[j * n + k];
                L[i * n + j] = s / d;
            }
        }
        return true;
    }
    double InverseDiagonal(int i) const
    {
        std::vector<double> y(N, 0.0);
        double sum = 0;
        for (int k = i; k < N; ++k) {
            double s = k == i ? 1.0 : 0.0;
            for (int m = k - Band > i ? k - Band : i; m < k; ++m)
                s -= L[k * N + m] * y[m];
            y[k] = s / L[k * N + k];
            sum += y[k] * y[k];
        }
        return sum;
    }
    void Solve(std::vector<double>& b) const
    {
        for (int i = 0; i < N; ++i) {
            double s = b[i];
            for (int k = i - Band > 0 ? i - Band : 0; k < i; ++k)
                s -= L[i * N + k] * b[k];
            b[i] = s / L[i * N + i];
        }
        for (int i = N - 1; i >= 0; --i) {
            double s = b[i];
            int to = i + Band < N - 1 ? i + Band : N - 1;
            for (int k = i + 1; k <= to; ++k)
                s -= L[k * N + i] * b[k];
            b[i] = s / L[i * N + i];
        }
    }
};

// A system as the filtered reads make one: the normal equations W^T W of samples that each
// weigh up to four neighbouring unknowns (a kernel's taps along the window's order, some of
// them a row of `width` further on), so the band is about a row wide. Some unknowns may be
// weighed by no sample: those get 1 on the diagonal, as the reads give them. A few systems
// are singular (too few samples), and both factors must refuse those alike.
std::vector<double> NormalEquations(std::mt19937& random, int n, int width)
{
    std::uniform_real_distribution<double> weight(-0.2, 1.0);
    std::uniform_int_distribution<int> start(0, n - 1);
    std::uniform_int_distribution<int> samples(n / 2, 3 * n);
    std::vector<double> a(static_cast<std::size_t>(n) * n, 0.0);
    for (int s = samples(random); s > 0; --s) {
        int first = start(random);
        int index[4] = {first, first + 1, first + width, first + width + 1};
        double w[4] = {weight(random), weight(random), weight(random), weight(random)};
        for (int p = 0; p < 4; ++p)
            for (int q = 0; q < 4; ++q)
                if (index[p] < n && index[q] < n)
                    a[index[p] * n + index[q]] += w[p] * w[q];
    }
    for (int i = 0; i < n; ++i)
        if (a[i * n + i] == 0)
            a[i * n + i] = 1;
    return a;
}

// Bitwise equality: EXPECT_EQ on doubles would take -0 for 0 and fail on NaN alike.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(BandedCholesky, KeepsOnlyTheBandAndGivesTheWholeFactorsResultsBitForBit)
{
    std::mt19937 random(20240530);
    int solved = 0, refused = 0;
    for (int system = 0; system < 400; ++system) {
        int width = std::uniform_int_distribution<int>(1, 9)(random);
        int n = width * std::uniform_int_distribution<int>(1, 9)(random);
        // The reads' bands: a row and one (bilinear), three rows and three (Catmull-Rom),
        // which may reach past the whole system.
        int band = system % 2 == 0 ? width + 1 : 3 * width + 3;
        std::vector<double> a = NormalEquations(random, n, width);
        TCholesky banded;
        TWholeFactor whole;
        bool factored = banded.Factor(a, n, band);
        ASSERT_EQ(factored, whole.Factor(a, n, band)) << "system " << system;
        int kept = band < n - 1 ? band : n - 1;
        EXPECT_EQ(banded.L.size(), static_cast<std::size_t>(n) * (kept + 1)) << "system " << system;
        if (!factored) {
            ++refused;
            continue;
        }
        ++solved;
        std::uniform_real_distribution<double> value(-40, 40);
        for (int rhs = 0; rhs < 3; ++rhs) {
            std::vector<double> b(n);
            for (double& v : b)
                v = value(random);
            std::vector<double> c = b;
            banded.Solve(b);
            whole.Solve(c);
            for (int i = 0; i < n; ++i)
                ASSERT_TRUE(SameBits(b[i], c[i])) << "system " << system << ", unknown " << i << ": " << b[i]
                                                  << " against " << c[i];
        }
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(SameBits(banded.InverseDiagonal(i), whole.InverseDiagonal(i))) << "system " << system
                                                                                         << ", element " << i;
    }
    // Both kinds met: the comparison is not of refusals alone.
    EXPECT_GT(solved, 200);
    EXPECT_GT(refused, 0);
}

}  // namespace
