#include "picture/FilteredRead.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "picture/BandedCholesky.h"
#include "picture/FilterWindow.h"
#include "picture/LevelEvidence.h"

namespace {

// What one window of game pixels tells of the pixel read.
enum class TSolve {
    Known,         // its level
    Undetermined,  // nothing sure enough
    Mismatch,      // the window's levels, filtered again, do not show what the client shows
    // No level of the pixel read fits the client pixels around it: they were not made by
    // this filter, and a larger window, which holds these, does not help.
    NoFit,
};

// A window's factored system, and the spreads of its solved values near the pixel read.
struct TFactored {
    TCholesky Factor;
    std::vector<double> Variance;
};

// The factored system of a window's unsettled game pixels in one channel, and the spread of
// the pixel read's solved value when it is one of them.
struct TRefit {
    std::vector<int> Slot;  // per game pixel of the window, its place in the system or -1
    int Count = 0;
    bool Solvable = false;
    TCholesky Factor;
    double ReadSpread = 0;
};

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

class TWindowSolver {
public:
    TWindowSolver(TScreen& window, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy, int half)
        : Filter(filter)
    {
        X = WindowAxis(placement.X, filter, gx, half);
        Y = WindowAxis(placement.Y, filter, gy, half);
        Unknowns = X.Count * Y.Count;
        ReadIndex = (gy - Y.Low) * X.Count + (gx - X.Low);
        for (std::size_t r = 0; r < Y.Clients.size(); ++r)
            for (std::size_t c = 0; c < X.Clients.size(); ++c) {
                COLORREF shown = window.PixelAt(X.Clients[c], Y.Clients[r]);
                if (Unreadable(shown)) {
                    Readable = false;
                    return;
                }
                Samples.push_back(MakeSample(X.Taps[c], Y.Taps[r], shown));
            }
    }

    TSolve Solve(int levels[3])
    {
        if (!Readable)
            return TSolve::Undetermined;
        std::vector<double> windowValues(Unknowns * 3);
        Settled.assign(Unknowns * 3, false);
        for (int ch = 0; ch < 3; ++ch) {
            TSolve s = SolveChannel(ch, windowValues, levels[ch]);
            if (s != TSolve::Known)
                return s;
        }
        // The settled game pixels at their levels, and the others solved again around them,
        // filtered again, show what the client shows.
        for (int ch = 0; ch < 3; ++ch)
            if (!Matches(ch, windowValues))
                return TSolve::Mismatch;
        return TSolve::Known;
    }

private:
    TPictureFilter Filter;
    TWindowAxis X, Y;
    int Unknowns = 0;
    // The pixel read: its index in the window's order (row * X.Count + column).
    int ReadIndex = 0;
    bool Readable = true;
    std::vector<TSample> Samples;
    // Per client pixel, for the channel being solved: whether it is left out of the equations.
    std::vector<char> Dropped;
    // The solution of the window's pixels in the channel being solved.
    std::vector<double> Solution;
    // Per game pixel of the window and channel: whether its level is settled.
    std::vector<bool> Settled;
    // The last system factored, for the client pixels left out then, and the spreads.
    std::shared_ptr<const TFactored> System;
    std::vector<char> FactoredDropped;
    // Per channel: whether every client pixel of the window shows the same value in it.
    bool Even[3] = {};

    // Channel `ch` of the window solved, its pixels near the pixel read settled at levels, and
    // the level of the pixel read.
    TSolve SolveChannel(int ch, std::vector<double>& windowValues, int& level)
    {
        LeaveOutLimited(ch);
        if (!SolveWindow(ch))
            return TSolve::Undetermined;
        SettleWindow(ch, windowValues);
        return ReadLevel(ch, windowValues, level);
    }

    // A client pixel at either end of the range may have been limited there (the Catmull-Rom
    // filter's negative lobes overshoot, and the sum is limited): it says only that the
    // filter's value lies there or beyond, and is left out of the equations. Taken as it
    // stands beside art at the other end of the range, it pulls the solution a level or two
    // away from the game's (a small black patch in white), which no check can be sure to
    // catch: dark or bright art whose pixel read it leaves undetermined reads as unknown. But
    // where every client pixel of the window shows the same end, black or white in this
    // channel, none was limited: a game pixel off that end would show in the client pixels
    // sampling near it unless pixels beside it, under the filter's small negative lobes, made
    // up for it, and those would have to lie ever further beyond the range.
    void LeaveOutLimited(int ch)
    {
        Even[ch] = true;
        for (const TSample& s : Samples)
            Even[ch] = Even[ch] && s.Channel[ch] == Samples.front().Channel[ch];
        Dropped.assign(Samples.size(), 0);
        for (std::size_t k = 0; k < Samples.size(); ++k)
            Dropped[k] = Limited(Samples[k], ch);
    }

    // The window's values of channel `ch` solved from the client pixels not left out
    // (Solution); false when they do not determine the window's pixels. The system depends
    // only on which client pixels are left out: the channels that leave out the same ones
    // share it, and windows of one shape that leave out none share it too.
    bool SolveWindow(int ch)
    {
        if (System == nullptr || Dropped != FactoredDropped) {
            System = nullptr;
            FactoredDropped = Dropped;
            bool whole = std::find(Dropped.begin(), Dropped.end(), 1) == Dropped.end();
            if (whole)
                System = FactoredSystems().Find(Shape());
            if (System == nullptr) {
                auto factored = std::make_shared<TFactored>();
                if (!Factorise(*factored))
                    return false;
                System = factored;
                if (whole)
                    FactoredSystems().Keep(Shape(), System);
            }
        }
        Solution.assign(Unknowns, 0.0);
        for (std::size_t k = 0; k < Samples.size(); ++k)
            if (!Dropped[k])
                for (int a = 0; a < Samples[k].Taps; ++a)
                    Solution[Samples[k].Index[a]] += Samples[k].Weight[a] * Samples[k].Channel[ch];
        System->Factor.Solve(Solution);
        return true;
    }

    // The game pixels near the pixel read that the solution puts at a level
    // (SettlesAt) taken at that level, as the OpenGL renderer stores a level, an 8-bit texel
    // (Direct3D 9 samples the 16-bit texture itself, within half a level of it); the others
    // as solved.
    void SettleWindow(int ch, std::vector<double>& windowValues)
    {
        int bits = ChannelBits(8 * ch);
        for (int i = 0; i < Unknowns; ++i) {
            int level = 0;
            bool settled = SettlesAt(Solution[i], std::sqrt(System->Variance[i]), bits, level);
            Settled[i * 3 + ch] = settled;
            windowValues[i * 3 + ch] = settled ? WidenedLevel(level, bits) : Solution[i];
        }
    }

    // The level of the pixel read, known only where the evidence separates it from
    // both neighbouring levels (green's lie 4 byte-steps apart, red's and blue's 8). The level
    // tested is the one the solved value lies nearest (TLevelEvidence says how it was found).
    // With the pixel at that level and the other unsettled pixels solved again around it,
    // the window, filtered again, must show what the client shows within the renderer's
    // rounding (FilterTolerance), and at either level beside it must not, not even within the
    // renderer's worst (NeighbourTolerance): a neighbouring level that fits as well is one the
    // renderer's rounding could have made of the picture, and the game's own level, where the
    // renderer puts a client pixel just past the tolerance, still fits within its worst and
    // keeps a level beside it from being taken.
    TSolve ReadLevel(int ch, std::vector<double>& windowValues, int& level)
    {
        int bits = ChannelBits(8 * ch), top = (1 << bits) - 1;
        TLevelEvidence evidence = TLevelEvidence::SettledAtOnce;
        if (Settled[ReadIndex * 3 + ch]) {
            level = NearestLevel(Solution[ReadIndex], bits);
        } else {
            std::shared_ptr<const TRefit> free = PrepareRefit(ch);
            if (!free->Solvable)
                return TSolve::Undetermined;
            std::vector<double> tried = windowValues;
            Refit(*free, ch, tried);
            if (SettlesAt(tried[ReadIndex * 3 + ch], free->ReadSpread, bits, level))
                evidence = TLevelEvidence::SettledAgain;
            else if (LeavesOutAny() && (level == 0 || level == top))
                // Beside client pixels limited at that end, the value may lie levels away
                // from the game's (found over many generated pictures, three levels off at
                // white): unsure there, it says nothing.
                return TSolve::Undetermined;
            else if (LiesNear(tried[ReadIndex * 3 + ch], free->ReadSpread, bits, level))
                evidence = TLevelEvidence::Unsettled;
            else
                return TSolve::Undetermined;
            // Pixels solved freely around an unsettled level make up for much, also for a
            // client pixel no filter made: the window's own solution must show what the
            // client shows, as a picture of this filter does.
            if (evidence != TLevelEvidence::SettledAgain && !SolutionMatches(ch))
                return TSolve::Undetermined;
        }
        Settled[ReadIndex * 3 + ch] = true;
        std::shared_ptr<const TRefit> refit = PrepareRefit(ch);
        bool fits[3] = {};
        for (int d = -1; d <= 1; ++d) {
            if (level + d < 0 || level + d > top)
                continue;
            std::vector<double> tried = windowValues;
            tried[ReadIndex * 3 + ch] = WidenedLevel(level + d, bits);
            Refit(*refit, ch, tried);
            fits[d + 1] = d == 0 ? Miss(ch, tried, 0) <= FilterTolerance(Filter)
                                 : Miss(ch, tried, evidence == TLevelEvidence::SettledAtOnce ? 0.0
                                                                                             : RefitContrastAllowance(Filter)) <=
                                       NeighbourTolerance(Filter, evidence);
        }
        if (!fits[0] && !fits[1] && !fits[2]) {
            // The window's levels do not show what the client shows: a larger window may
            // settle more of its pixels. But where even the value solved again around the
            // settled pixels, settled at a level, fits at no level beside it, the client
            // pixels were not made by this filter, and a larger window, which holds them,
            // does not help. A value that did not settle says nothing of the filter.
            if (evidence == TLevelEvidence::SettledAtOnce)
                return TSolve::Mismatch;
            return evidence == TLevelEvidence::SettledAgain ? TSolve::NoFit : TSolve::Undetermined;
        }
        if (!fits[1] || fits[0] || fits[2])
            return TSolve::Undetermined;
        windowValues[ReadIndex * 3 + ch] = WidenedLevel(level, bits);
        Refit(*refit, ch, windowValues);
        return TSolve::Known;
    }

    // Whether the window's solution of channel `ch`, every pixel as solved, filtered again,
    // shows what the client shows within the renderer's rounding.
    bool SolutionMatches(int ch) const
    {
        std::vector<double> values(Unknowns * 3, 0.0);
        for (int i = 0; i < Unknowns; ++i)
            values[i * 3 + ch] = Solution[i];
        return Miss(ch, values, 0) <= FilterTolerance(Filter);
    }

    // Whether any client pixel is left out of the equations of the channel being solved.
    bool LeavesOutAny() const { return std::find(Dropped.begin(), Dropped.end(), 1) != Dropped.end(); }

    // Whether the window's values of channel `ch`, filtered again, show what the client
    // shows. A client pixel at either end of the range says only that the filter's value
    // lies there or beyond, and unsettled pixels, solved without it, need not heed it.
    bool Matches(int ch, const std::vector<double>& windowValues) const
    {
        return Miss(ch, windowValues, 0) <= FilterTolerance(Filter);
    }
    // How far, at most, the window's values of channel `ch`, filtered again, lie from what
    // the client shows, beyond `perRange` per full range between the lowest and the highest
    // of the values under a client pixel (RefitContrastAllowance). A client pixel limited at
    // an end counts as a bound: only a value inside the range lies off it. It counts only
    // where the pixels under it are settled: those solved without it need not heed it.
    double Miss(int ch, const std::vector<double>& windowValues, double perRange) const
    {
        double most = 0;
        for (const TSample& s : Samples) {
            double v = Filtered(s, windowValues, ch, 3);
            double allowed = 0;
            if (perRange > 0) {
                double low = 255, high = 0;
                for (int t = 0; t < s.Taps; ++t) {
                    double x = std::fmin(255.0, std::fmax(0.0, windowValues[s.Index[t] * 3 + ch]));
                    low = std::fmin(low, x);
                    high = std::fmax(high, x);
                }
                allowed += perRange * (high - low) / 255;
            }
            bool settled = true;
            for (int t = 0; t < s.Taps; ++t)
                settled = settled && Settled[s.Index[t] * 3 + ch];
            bool limited = Limited(s, ch);
            if (limited && !settled)
                continue;
            if (limited)
                v = v < 0 ? 0 : v > 255 ? 255 : v;
            most = std::fmax(most, std::fabs(v - s.Channel[ch]) - allowed);
        }
        return most;
    }

    // The filter's value at client pixel `s` over `values`, the window's pixel i's value at
    // values[i * stride + offset].
    static double Filtered(const TSample& s, const std::vector<double>& values, int offset, int stride)
    {
        double v = 0;
        for (int t = 0; t < s.Taps; ++t)
            v += s.Weight[t] * values[s.Index[t] * stride + offset];
        return v;
    }

    // Client pixel `s`'s equation added to the normal equations of `system`, whose unknowns
    // are the window's game pixels as `unknown` numbers them, in their order (-1: not one of
    // them). Only the lower band is kept: the matrix is symmetric, and two pixels that share
    // a client pixel lie within the band. A sample's taps run in the window's order
    // (MakeSample), so those at or before tap a are the lower ones.
    template <class Numbering>
    static void AddSample(TCholesky& system, const TSample& s, Numbering unknown)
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
    int Band() const { return Filter == TPictureFilter::CatmullRom ? 3 * X.Count + 3 : X.Count + 1; }

    // The system of the client pixels not left out, factored, with the spreads; false when
    // the factoring fails. Fewer client pixels than game pixels, as where many were left out
    // at the range's ends, or at factors below 1.3, still settle the pixel read where they
    // determine it: the ridge gives what they leave open (the window's corners, which feed
    // only the kernel's corners that the Catmull-Rom filter leaves out, a pixel whose client
    // pixels were all left out, a pattern no client pixel tells apart) a spread that never
    // settles, and the pixel read the spread of what it depends on.
    bool Factorise(TFactored& into) const
    {
        int n = Unknowns;
        TCholesky& system = into.Factor;
        system.BeginBand(n, Band());
        for (std::size_t k = 0; k < Samples.size(); ++k)
            if (!Dropped[k])
                AddSample(system, Samples[k], [](int i) { return i; });
        AddRidge(system);
        if (!system.FactorBand())
            return false;
        // The spread of each solved value near the pixel read, for client pixels that
        // each lie off by 1 at random: the norm of its row of the solving matrix
        // (W^T W)^-1 W^T, which is the square root of that diagonal element of (W^T W)^-1.
        // Farther ones are left unsettled.
        into.Variance.assign(n, 1e30);
        int readColumn = ReadIndex % X.Count, readRow = ReadIndex / X.Count;
        for (int i = 0; i < n; ++i)
            if (std::abs(i % X.Count - readColumn) <= SettleReach && std::abs(i / X.Count - readRow) <= SettleReach)
                into.Variance[i] = into.Factor.InverseDiagonal(i);
        return true;
    }

    // What the window's system depends on when no client pixel is left out: the filter and,
    // in each direction, where each client pixel's taps fall in the window, and their weights.
    std::vector<double> Shape() const
    {
        std::vector<double> shape = {static_cast<double>(Filter)};
        for (const TWindowAxis* axis : {&X, &Y}) {
            shape.push_back(axis->Count);
            for (const TAxisTaps& taps : axis->Taps) {
                shape.push_back(taps.First - axis->Low);
                shape.insert(shape.end(), std::begin(taps.Weight), std::end(taps.Weight));
            }
        }
        return shape;
    }

    TSample MakeSample(const TAxisTaps& tx, const TAxisTaps& ty, COLORREF shown) const
    {
        TSample s;
        TKernel k = KernelOf(tx, ty);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                if (k.Weight[j][i] == 0)
                    continue;
                s.Index[s.Taps] = (k.Y + j - Y.Low) * X.Count + (k.X + i - X.Low);
                s.Weight[s.Taps++] = k.Weight[j][i];
            }
        for (int ch = 0; ch < 3; ++ch)
            s.Channel[ch] = static_cast<int>((shown >> (8 * ch)) & 0xFF);
        return s;
    }

    // Whether a client value may have been limited at its end of the range (the Catmull-Rom
    // filter's negative lobes overshoot): one at either end, but for a window that shows that
    // end all over in the channel (LeaveOutLimited).
    bool Limited(const TSample& s, int ch) const
    {
        return Filter == TPictureFilter::CatmullRom && !Even[ch] && (s.Channel[ch] == 0 || s.Channel[ch] == 255);
    }

    // The system of channel `ch`'s unsettled game pixels, the settled ones at their levels.
    // It depends only on which pixels are settled: the levels tried for one pixel share it.
    std::shared_ptr<const TRefit> PrepareRefit(int ch) const
    {
        bool whole = std::find(Dropped.begin(), Dropped.end(), 1) == Dropped.end();
        std::vector<double> shape;
        if (whole) {
            shape = Shape();
            for (int i = 0; i < Unknowns; ++i)
                shape.push_back(Settled[i * 3 + ch] ? 1 : 0);
            if (auto kept = RefitSystems().Find(shape))
                return kept;
        }
        auto refit = std::make_shared<TRefit>();
        refit->Slot.assign(Unknowns, -1);
        for (int i = 0; i < Unknowns; ++i)
            if (!Settled[i * 3 + ch])
                refit->Slot[i] = refit->Count++;
        int m = refit->Count;
        if (m == 0)
            return refit;
        refit->Factor.BeginBand(m, Band());
        const std::vector<int>& slot = refit->Slot;
        for (std::size_t k = 0; k < Samples.size(); ++k)
            if (!Dropped[k])
                AddSample(refit->Factor, Samples[k], [&slot](int i) { return slot[i]; });
        AddRidge(refit->Factor);
        refit->Solvable = refit->Factor.FactorBand();
        if (refit->Solvable && refit->Slot[ReadIndex] >= 0)
            refit->ReadSpread = std::sqrt(refit->Factor.InverseDiagonal(refit->Slot[ReadIndex]));
        if (whole)
            RefitSystems().Keep(shape, refit);
        return refit;
    }

    // The unsettled game pixels solved again with the settled ones at their levels, so that
    // filtering the window again tests the levels, not the rounding of the first solution.
    void Refit(const TRefit& refit, int ch, std::vector<double>& windowValues) const
    {
        if (!refit.Solvable)
            return;
        std::vector<double> rhs(refit.Count, 0.0);
        for (std::size_t k = 0; k < Samples.size(); ++k) {
            const TSample& s = Samples[k];
            if (Dropped[k])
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
        for (int i = 0; i < Unknowns; ++i)
            if (refit.Slot[i] >= 0)
                windowValues[i * 3 + ch] = rhs[refit.Slot[i]];
    }
};

}  // namespace


COLORREF ReadThroughFilter(TScreen& window, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy)
{
    int first = FirstHalf(placement, filter);
    // A pixel that settles at all does so at its first window or within two more (of many
    // thousand generated pictures' probes, hardly one in a hundred settles later): wider
    // ones would only cost time, above all on a picture that is not of this filter.
    if (first == 0)
        return CLR_UNKNOWN;
    int last = first + 2 < FilterReach ? first + 2 : FilterReach;
    int mismatches = 0;
    for (int half = first; half <= last; ++half) {
        if (gx - half < 0 || gy - half < 0 || gx + half >= placement.X.Game || gy + half >= placement.Y.Game)
            break;
        TWindowSolver solver(window, placement, filter, gx, gy, half);
        int levels[3];
        // A larger window settles more of the pixels that the one before left as solved. Two
        // in a row whose levels do not show what the client shows say, as one where no level
        // fits does, that the filter did not make the picture here: a picture of the other
        // filter, or of no known one, is given up without the wider windows.
        TSolve solved = solver.Solve(levels);
        if (solved == TSolve::Known)
            return ColourOfLevels(levels);
        mismatches = solved == TSolve::Mismatch ? mismatches + 1 : 0;
        if (solved == TSolve::NoFit || mismatches == 2)
            break;
    }
    return CLR_UNKNOWN;
}
