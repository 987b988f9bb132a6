#include "picture/WindowSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "picture/LevelEvidence.h"

namespace {

// Windows whose client pixels sit alike on their game pixels have one system: at the factors
// players use every probe of the signature does, and so do many of an action's. With no
// client pixel left out, a window's shape (and which of its pixels are settled, for the
// system of the others) says all there is of a system, so the systems last factored are
// kept by shape, by each thread for itself.
template <class System>
class TSystems {
public:
    std::shared_ptr<const System> Find(const std::vector<double>& shape) const
    {
        for (const auto& [known, system] : Kept)
            if (known == shape)
                return system;
        return nullptr;
    }
    void Keep(const std::vector<double>& shape, std::shared_ptr<const System> system)
    {
        if (Kept.size() == 16)
            Kept.erase(Kept.begin());
        Kept.emplace_back(shape, std::move(system));
    }

private:
    std::vector<std::pair<std::vector<double>, std::shared_ptr<const System>>> Kept;
};

// Each thread keeps its own: the keys' thread's look at a key never waits on an action's
// solving, nor sees its systems half made.
TSystems<TFactored>& FactoredSystems()
{
    thread_local TSystems<TFactored> systems;
    return systems;
}

TSystems<TRefit>& RefitSystems()
{
    thread_local TSystems<TRefit> systems;
    return systems;
}

// Client pixels left out at either end of the range can leave a few of a window's pixels, or
// a pattern of them, undetermined. A ridge far below any weight the client pixels give keeps
// the system solvable: what the client pixels determine is solved as before, and what they
// do not comes out with a spread so large that it never settles, nor does a pixel read that
// depends on it.
void AddRidge(TCholesky& system)
{
    for (int i = 0; i < system.N; ++i)
        system.Entry(i, i) += 1e-6;
}

// Client pixel `s`'s equation added to the normal equations of `system`, whose unknowns
// are the window's game pixels as `unknown` numbers them, in their order (-1: not one of
// them). Only the lower band is kept: the matrix is symmetric, and two pixels that share
// a client pixel lie within the band. A sample's taps run in the window's order
// (WindowSample), so those at or before tap a are the lower ones.
template <class Numbering>
void AddSample(TCholesky& system, const TSample& s, Numbering unknown)
{
    for (int a = 0; a < s.Taps; ++a) {
        int ia = unknown(s.Index[a]);
        if (ia < 0)
            continue;
        for (int b = 0; b <= a; ++b) {
            int ib = unknown(s.Index[b]);
            if (ib >= 0 && ia - ib <= system.Band)
                system.Entry(ia, ib) += s.Weight[a] * s.Weight[b];
        }
    }
}

// How far apart in the window's order two game pixels that share a client pixel lie.
int Band(const TWindowEquations& window)
{
    return window.Filter == TPictureFilter::CatmullRom ? 3 * window.X.Count + 3 : window.X.Count + 1;
}

// What the window's system depends on when no client pixel is left out: the filter and,
// in each direction, where each client pixel's taps fall in the window, and their weights.
std::vector<double> Shape(const TWindowEquations& window)
{
    std::vector<double> shape = {static_cast<double>(window.Filter)};
    for (const TWindowAxis* axis : {&window.X, &window.Y}) {
        shape.push_back(axis->Count);
        for (const TAxisTaps& taps : axis->Taps) {
            shape.push_back(taps.First - axis->Low);
            shape.insert(shape.end(), std::begin(taps.Weight), std::end(taps.Weight));
        }
    }
    return shape;
}

bool PinsNone(const TPins& pins)
{
    return std::all_of(pins.begin(), pins.end(), [](double pin) { return pin < 0; });
}

// How strongly a pinned pixel is held at its value: so far above the client pixels' weights
// (each at most 1) that it solves at its value and settles there, its spread tiny.
constexpr double PinWeight = 1e4;

// Fewer client pixels than game pixels, as where many were left out at the range's ends,
// or at factors below 1.3, still settle the pixel read where they determine it: the ridge
// gives what they leave open (the window's corners, which feed only the kernel's corners
// that the Catmull-Rom filter leaves out, a pixel whose client pixels were all left out, a
// pattern no client pixel tells apart) a spread that never settles, and the pixel read the
// spread of what it depends on.
bool Factorise(const TWindowEquations& window, const TLeftOut& leftOut, const TPins& pins, TFactored& into)
{
    int n = window.Unknowns;
    TCholesky& system = into.Factor;
    system.BeginBand(n, Band(window));
    for (std::size_t k = 0; k < window.Samples.size(); ++k)
        if (!leftOut[k])
            AddSample(system, window.Samples[k], [](int i) { return i; });
    for (int i = 0; i < n; ++i)
        if (pins[i] >= 0)
            system.Entry(i, i) += PinWeight;
    AddRidge(system);
    if (!system.FactorBand())
        return false;
    // The spread of each solved value near the pixel read, for client pixels that
    // each lie off by 1 at random: the norm of its row of the solving matrix
    // (W^T W)^-1 W^T, which is the square root of that diagonal element of (W^T W)^-1.
    // Farther ones are left unsettled.
    into.Variance.assign(n, 1e30);
    int columns = window.X.Count;
    int readColumn = window.ReadIndex % columns, readRow = window.ReadIndex / columns;
    for (int i = 0; i < n; ++i)
        if (std::abs(i % columns - readColumn) <= SettleReach && std::abs(i / columns - readRow) <= SettleReach)
            into.Variance[i] = into.Factor.InverseDiagonal(i);
    return true;
}

// The sample of the client pixel whose taps are `tx` across and `ty` down, over the
// window's game pixels, showing `shown`.
TSample WindowSample(const TWindowEquations& window, const TAxisTaps& tx, const TAxisTaps& ty, COLORREF shown)
{
    TSample s;
    TKernel k = KernelOf(tx, ty);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            if (k.Weight[j][i] == 0)
                continue;
            s.Index[s.Taps] = (k.Y + j - window.Y.Low) * window.X.Count + (k.X + i - window.X.Low);
            s.Weight[s.Taps++] = k.Weight[j][i];
        }
    for (int ch = 0; ch < 3; ++ch)
        s.Channel[ch] = static_cast<int>((shown >> (8 * ch)) & 0xFF);
    return s;
}

}  // namespace

bool LeavesOutAny(const TLeftOut& leftOut)
{
    return std::find(leftOut.begin(), leftOut.end(), 1) != leftOut.end();
}

bool ReadWindowEquations(TScreen& screen, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy,
                         int half, TWindowEquations& into)
{
    into.Filter = filter;
    into.X = WindowAxis(placement.X, filter, gx, half);
    into.Y = WindowAxis(placement.Y, filter, gy, half);
    into.Unknowns = into.X.Count * into.Y.Count;
    into.ReadIndex = (gy - into.Y.Low) * into.X.Count + (gx - into.X.Low);
    into.Samples.clear();
    for (std::size_t r = 0; r < into.Y.Clients.size(); ++r)
        for (std::size_t c = 0; c < into.X.Clients.size(); ++c) {
            COLORREF shown = screen.PixelAt(into.X.Clients[c], into.Y.Clients[r]);
            if (Unreadable(shown))
                return false;
            into.Samples.push_back(WindowSample(into, into.X.Taps[c], into.Y.Taps[r], shown));
        }
    return true;
}

std::shared_ptr<const TFactored> FactorWindow(const TWindowEquations& window, const TLeftOut& leftOut,
                                              const TPins& pins)
{
    bool whole = !LeavesOutAny(leftOut) && PinsNone(pins);
    if (whole)
        if (auto kept = FactoredSystems().Find(Shape(window)))
            return kept;
    auto factored = std::make_shared<TFactored>();
    if (!Factorise(window, leftOut, pins, *factored))
        return nullptr;
    if (whole)
        FactoredSystems().Keep(Shape(window), factored);
    return factored;
}

std::vector<double> SolveWindow(const TFactored& system, const TWindowEquations& window, const TLeftOut& leftOut,
                                const TPins& pins, int ch)
{
    std::vector<double> solution(window.Unknowns, 0.0);
    for (std::size_t k = 0; k < window.Samples.size(); ++k)
        if (!leftOut[k]) {
            const TSample& s = window.Samples[k];
            for (int a = 0; a < s.Taps; ++a)
                solution[s.Index[a]] += s.Weight[a] * s.Channel[ch];
        }
    for (int i = 0; i < window.Unknowns; ++i)
        if (pins[i] >= 0)
            solution[i] += PinWeight * pins[i];
    system.Factor.Solve(solution);
    return solution;
}

std::shared_ptr<const TRefit> PrepareRefit(const TWindowEquations& window, const TLeftOut& leftOut,
                                           const std::vector<bool>& settled, int ch)
{
    bool whole = !LeavesOutAny(leftOut);
    std::vector<double> shape;
    if (whole) {
        shape = Shape(window);
        for (int i = 0; i < window.Unknowns; ++i)
            shape.push_back(settled[i * 3 + ch] ? 1 : 0);
        if (auto kept = RefitSystems().Find(shape))
            return kept;
    }
    auto refit = std::make_shared<TRefit>();
    refit->Slot.assign(window.Unknowns, -1);
    for (int i = 0; i < window.Unknowns; ++i)
        if (!settled[i * 3 + ch])
            refit->Slot[i] = refit->Count++;
    int m = refit->Count;
    if (m == 0)
        return refit;
    refit->Factor.BeginBand(m, Band(window));
    const std::vector<int>& slot = refit->Slot;
    for (std::size_t k = 0; k < window.Samples.size(); ++k)
        if (!leftOut[k])
            AddSample(refit->Factor, window.Samples[k], [&slot](int i) { return slot[i]; });
    AddRidge(refit->Factor);
    refit->Solvable = refit->Factor.FactorBand();
    if (refit->Solvable && refit->Slot[window.ReadIndex] >= 0)
        refit->ReadSpread = std::sqrt(refit->Factor.InverseDiagonal(refit->Slot[window.ReadIndex]));
    if (whole)
        RefitSystems().Keep(shape, refit);
    return refit;
}

void Refit(const TRefit& refit, const TWindowEquations& window, const TLeftOut& leftOut, int ch,
           std::vector<double>& windowValues)
{
    if (!refit.Solvable)
        return;
    std::vector<double> rhs(refit.Count, 0.0);
    for (std::size_t k = 0; k < window.Samples.size(); ++k) {
        const TSample& s = window.Samples[k];
        if (leftOut[k])
            continue;
        double rest = s.Channel[ch];
        for (int t = 0; t < s.Taps; ++t)
            if (refit.Slot[s.Index[t]] < 0)
                rest -= s.Weight[t] * windowValues[s.Index[t] * 3 + ch];
        for (int a = 0; a < s.Taps; ++a)
            if (refit.Slot[s.Index[a]] >= 0)
                rhs[refit.Slot[s.Index[a]]] += s.Weight[a] * rest;
    }
    refit.Factor.Solve(rhs);
    for (int i = 0; i < window.Unknowns; ++i)
        if (refit.Slot[i] >= 0)
            windowValues[i * 3 + ch] = rhs[refit.Slot[i]];
}

double Filtered(const TSample& s, const std::vector<double>& values, int offset, int stride)
{
    double v = 0;
    for (int t = 0; t < s.Taps; ++t)
        v += s.Weight[t] * values[s.Index[t] * stride + offset];
    return v;
}
