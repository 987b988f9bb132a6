// A symmetric positive definite system whose nonzero entries lie within a band around the
// diagonal, factored as L L^T (L keeps the band): solved for many right-hand sides, and the
// diagonal of its inverse read off where needed. Reading through a smoothing filter solves
// its windows of game pixels this way.
#pragma once

#include <vector>

struct TCholesky {
    int N = 0;
    int Band = 0;
    std::vector<double> L;  // N x N, row by row; zero outside the band

    // Factors the N x N matrix `a` (row by row), whose entries more than `band` places from
    // the diagonal are zero; false when it is singular or nearly so.
    bool Factor(const std::vector<double>& a, int n, int band);
    // Element i of the inverse's diagonal.
    double InverseDiagonal(int i) const;
    // Solves the system for `b`, in place.
    void Solve(std::vector<double>& b) const;
};
