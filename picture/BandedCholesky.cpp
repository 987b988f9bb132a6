#include "picture/BandedCholesky.h"

#include <cmath>

bool TCholesky::Factor(const std::vector<double>& a, int n, int band)
{
    N = n;
    Band = band < n - 1 ? band : (n > 0 ? n - 1 : 0);
    band = Band;
    L.assign(static_cast<std::size_t>(n) * (band + 1), 0.0);
    for (int j = 0; j < n; ++j) {
        int from = j - band > 0 ? j - band : 0;
        double d = a[j * n + j];
        for (int k = from; k < j; ++k)
            d -= At(j, k) * At(j, k);
        if (!(d > 1e-9 * (a[j * n + j] + 1e-12)))
            return false;
        d = std::sqrt(d);
        L[Cell(j, j)] = d;
        int to = j + band < n - 1 ? j + band : n - 1;
        for (int i = j + 1; i <= to; ++i) {
            double s = a[i * n + j];
            for (int k = i - band > 0 ? i - band : 0; k < j; ++k)
                s -= At(i, k) * At(j, k);
            L[Cell(i, j)] = s / d;
        }
    }
    return true;
}

// The squared norm of L^-1 e_i, as (L L^T)^-1 = L^-T L^-1.
double TCholesky::InverseDiagonal(int i) const
{
    std::vector<double> y(N, 0.0);
    double sum = 0;
    for (int k = i; k < N; ++k) {
        double s = k == i ? 1.0 : 0.0;
        for (int m = k - Band > i ? k - Band : i; m < k; ++m)
            s -= At(k, m) * y[m];
        y[k] = s / At(k, k);
        sum += y[k] * y[k];
    }
    return sum;
}

void TCholesky::Solve(std::vector<double>& b) const
{
    for (int i = 0; i < N; ++i) {
        double s = b[i];
        for (int k = i - Band > 0 ? i - Band : 0; k < i; ++k)
            s -= At(i, k) * b[k];
        b[i] = s / At(i, i);
    }
    for (int i = N - 1; i >= 0; --i) {
        double s = b[i];
        int to = i + Band < N - 1 ? i + Band : N - 1;
        for (int k = i + 1; k <= to; ++k)
            s -= At(k, i) * b[k];
        b[i] = s / At(i, i);
    }
}
