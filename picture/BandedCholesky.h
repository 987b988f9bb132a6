// A symmetric positive definite system whose nonzero entries lie within a band around the
// diagonal, factored as L L^T (L keeps the band): solved for many right-hand sides, and the
// diagonal of its inverse read off where needed. Reading through a smoothing filter solves
// its windows of game pixels this way.
#pragma once

#include <cstddef>
#include <vector>

struct TCholesky {
    int N = 0;
    int Band = 0;  // at most N - 1: a wider band holds nothing more
    // The band of L alone, row by row: row i holds columns i - Band to i, the first Band - i
    // of them (left of the matrix) unused. Factored systems are kept for the program's life,
    // and a window's band is a small part of its square. Before FactorBand it holds the
    // lower band of the matrix itself, laid out alike.
    std::vector<double> L;

    // Element (i, k) of L, for i - Band <= k <= i.
    double At(int i, int k) const { return L[Cell(i, k)]; }
    std::size_t Cell(int i, int k) const
    {
        return static_cast<std::size_t>(i) * (Band + 1) + static_cast<std::size_t>(k - i + Band);
    }

    // An N x N matrix of zeros whose entries more than `band` places from the diagonal stay
    // zero, to be filled through Entry and factored by FactorBand: a system built this way
    // never needs its square.
    void BeginBand(int n, int band);
    // Element (i, k) of the matrix being built, for i - Band <= k <= i.
    double& Entry(int i, int k) { return L[Cell(i, k)]; }
    // Factors the matrix built since BeginBand, in place; false when it is singular or
    // nearly so.
    bool FactorBand();
    // Factors the N x N matrix `a` (row by row), whose entries more than `band` places from
    // the diagonal are zero; false when it is singular or nearly so.
    bool Factor(const std::vector<double>& a, int n, int band);
    // Element i of the inverse's diagonal.
    double InverseDiagonal(int i) const;
    // Solves the system for `b`, in place.
    void Solve(std::vector<double>& b) const;
};
