#include "picture/BandedCholesky.h"

#include <cmath>

void TCholesky::BeginBand(int n, int band)
{
    N = n;
    Band = band < n - 1 ? band : (n > 0 ? n - 1 : 0);
    L.assign(static_cast<std::size_t>(n) * (Band + 1), 0.0);
}

bool TCholesky::Factor(const std::vector<double>& a, int n, int band)
{
    BeginBand(n, band);
    for (int i = 0; i < n; ++i)
        for (int k = i - Band > 0 ? i - Band : 0; k <= i; ++k)
            Entry(i, k) = a[static_cast<std::size_t>(i) * n + k];
    return FactorBand();
}

// Column by column: column j of L needs the matrix's column j below the diagonal, which
// nothing before it has overwritten, and the columns of L left of it. Each row is reached
// through a pointer to where its column 0 would lie, so that row[k] is element (i, k).
bool TCholesky::FactorBand()
{
    const int n = N, band = Band, stride = Band + 1;
    auto row = [&](int i) { return L.data() + static_cast<std::ptrdiff_t>(i) * stride + band - i; };
    for (int j = 0; j < n; ++j) {
        double* rj = row(j);
        int from = j - band > 0 ? j - band : 0;
        double given = rj[j], d = given;
        for (int k = from; k < j; ++k)
            d -= rj[k] * rj[k];
        if (!(d > 1e-9 * (given + 1e-12)))
            return false;
        d = std::sqrt(d);
        rj[j] = d;
        int to = j + band < n - 1 ? j + band : n - 1;
        for (int i = j + 1; i <= to; ++i) {
            double* ri = row(i);
            double s = ri[j];
            for (int k = i - band > 0 ? i - band : 0; k < j; ++k)
                s -= ri[k] * rj[k];
            ri[j] = s / d;
        }
    }
    return true;
}

// The squared norm of L^-1 e_i, as (L L^T)^-1 = L^-T L^-1.
double TCholesky::InverseDiagonal(int i) const
{
    // The spreads of a window are read one after another on one thread: one buffer serves.
    thread_local std::vector<double> y;
    y.assign(N, 0.0);
    const int stride = Band + 1;
    double sum = 0;
    for (int k = i; k < N; ++k) {
        const double* rk = L.data() + static_cast<std::ptrdiff_t>(k) * stride + Band - k;
        double s = k == i ? 1.0 : 0.0;
        for (int m = k - Band > i ? k - Band : i; m < k; ++m)
            s -= rk[m] * y[m];
        y[k] = s / rk[k];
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
