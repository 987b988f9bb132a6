/*
 * Factors a banded symmetric matrix row by row into L, which InverseDiagonal and Solve then read
 * together with N and Band, so both need a Factor call that returned true.
 */
#include "automation/BandedCholesky.h"

#include <cmath>

// Only the diagonal and the part of `a` below it are read; on false, L is left partly filled.
bool TCholesky::Factor(const std::vector<double>& a, int n, int band)
{
    N = n;
    Band = band;
    L.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int j = 0; j < n; ++j) {
        int from = j - band > 0 ? j - band : 0;
        double d = a[j * n + j];
        for (int k = from; k < j; ++k)
            d -= L[j * n + k] * L[j * n + k];
        // The limit scales with the diagonal: for 4, a pivot must exceed about 4e-9. Written
        // negated, the test also rejects NaN before the square root.
        if (!(d > 1e-9 * (a[j * n + j] + 1e-12)))
            return false;
        d = std::sqrt(d);
        L[j * n + j] = d;
        int to = j + band < n - 1 ? j + band : n - 1;
        for (int i = j + 1; i <= to; ++i) {
            double s = a[i * n + j];
            // Row i's band starts later than row j's, as i > j, so earlier products are zero.
            for (int k = i - band > 0 ? i - band : 0; k < j; ++k)
                s -= L[i * n + k] * L[j * n + k];
            L[i * n + j] = s / d;
        }
    }
    return true;
}

// The squared norm of L^-1 e_i, as (L L^T)^-1 = L^-T L^-1.
double TCholesky::InverseDiagonal(int i) const
{
    std::vector<double> y(N, 0.0);
    double sum = 0;
    // Forward substitution can start at i, since y is zero above it.
    for (int k = i; k < N; ++k) {
        double s = k == i ? 1.0 : 0.0;
        for (int m = k - Band > i ? k - Band : i; m < k; ++m)
            s -= L[k * N + m] * y[m];
        y[k] = s / L[k * N + k];
        sum += y[k] * y[k];
    }
    return sum;
}

void TCholesky::Solve(std::vector<double>& b) const
{
    for (int i = 0; i < N; ++i) {
        double s = b[i];
        for (int k = i - Band > 0 ? i - Band : 0; k < i; ++k)
            s -= L[i * N + k] * b[k];
        b[i] = s / L[i * N + i];
    }
    // Back substitution with L^T, read as column i of L; b[k] below row i is already final.
    for (int i = N - 1; i >= 0; --i) {
        double s = b[i];
        int to = i + Band < N - 1 ? i + Band : N - 1;
        for (int k = i + 1; k <= to; ++k)
            s -= L[k * N + i] * b[k];
        b[i] = s / L[i * N + i];
    }
}
