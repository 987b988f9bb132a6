#include "picture/FilteredRead.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "picture/EndProofs.h"
#include "picture/LevelEvidence.h"
#include "picture/WindowSystem.h"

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

class TWindowSolver {
public:
    TWindowSolver(TScreen& window, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy, int half)
    {
        Readable = ReadWindowEquations(window, placement, filter, gx, gy, half, W);
    }

    TSolve Solve(int levels[3])
    {
        if (!Readable)
            return TSolve::Undetermined;
        std::vector<double> windowValues(W.Unknowns * 3);
        Settled.assign(W.Unknowns * 3, false);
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
    // The window's game pixels and the client pixels that feed them.
    TWindowEquations W;
    bool Readable = true;
    // The solution of the window's pixels in the channel being solved.
    std::vector<double> Solution;
    // Per game pixel of the window and channel: whether its level is settled.
    std::vector<bool> Settled;
    // The last system factored, for the client pixels left out then, and the spreads.
    std::shared_ptr<const TFactored> System;
    TLeftOut FactoredDropped;
    // Per game pixel of the window, for the channel being solved: the end of the range the
    // client pixels limited there prove it lies at (EndEvidence), and those of the last system.
    TPins Pins, FactoredPins;
    // Per channel: the client pixels left out of its equations.
    TLeftOut Dropped[3];
    // Per channel: whether every client pixel of the window shows the same value in it.
    bool Even[3] = {};

    // Channel `ch` of the window solved, its pixels near the pixel read settled at levels, and
    // the level of the pixel read.
    TSolve SolveChannel(int ch, std::vector<double>& windowValues, int& level)
    {
        LeaveOutLimited(ch);
        if (!FactorAndSolve(ch))
            return TSolve::Undetermined;
        SettleWindow(ch, windowValues);
        return ReadLevel(ch, windowValues, level);
    }

    // A client pixel at either end of the range may have been limited there (the Catmull-Rom
    // filter's negative lobes overshoot, and the sum is limited): it says only that the
    // filter's value lies there or beyond, and is left out of the equations, unless the
    // pixels under its negative lobes are bounded so near that end that they can have pushed
    // it past the end by no more than the renderer's rounding (EndEvidence). Taken as it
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
        for (const TSample& s : W.Samples)
            Even[ch] = Even[ch] && s.Channel[ch] == W.Samples.front().Channel[ch];
        TLeftOut& dropped = Dropped[ch];
        dropped.assign(W.Samples.size(), 0);
        for (std::size_t k = 0; k < W.Samples.size(); ++k)
            dropped[k] = Limited(W.Samples[k], ch);
        TEndEvidence ends = EndEvidence(W, dropped, ch);
        Pins = ends.Pins;
        for (std::size_t k = 0; k < W.Samples.size(); ++k)
            dropped[k] = dropped[k] && !ends.Kept[k];
    }

    // The window's values of channel `ch` solved from the client pixels not left out
    // (Solution); false when they do not determine the window's pixels. The system depends
    // only on which client pixels are left out: the channels that leave out the same ones
    // share it, and windows of one shape that leave out none share it too.
    bool FactorAndSolve(int ch)
    {
        if (System == nullptr || Dropped[ch] != FactoredDropped || Pins != FactoredPins) {
            FactoredDropped = Dropped[ch];
            FactoredPins = Pins;
            System = FactorWindow(W, Dropped[ch], Pins);
            if (System == nullptr)
                return false;
        }
        Solution = SolveWindow(*System, W, Dropped[ch], Pins, ch);
        return true;
    }

    // The game pixels near the pixel read that the solution puts at a level
    // (SettlesAt) taken at that level, as the OpenGL renderer stores a level, an 8-bit texel
    // (Direct3D 9 samples the 16-bit texture itself, within half a level of it); the others
    // as solved.
    void SettleWindow(int ch, std::vector<double>& windowValues)
    {
        int bits = ChannelBits(8 * ch);
        for (int i = 0; i < W.Unknowns; ++i) {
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
        if (Settled[W.ReadIndex * 3 + ch]) {
            level = NearestLevel(Solution[W.ReadIndex], bits);
        } else {
            std::shared_ptr<const TRefit> free = PrepareRefit(W, Dropped[ch], Settled, ch);
            if (!free->Solvable)
                return TSolve::Undetermined;
            std::vector<double> tried = windowValues;
            Refit(*free, W, Dropped[ch], ch, tried);
            if (SettlesAt(tried[W.ReadIndex * 3 + ch], free->ReadSpread, bits, level))
                evidence = TLevelEvidence::SettledAgain;
            else if (LeavesOutAny(Dropped[ch]) && (level == 0 || level == top))
                // Beside client pixels limited at that end, the value may lie levels away
                // from the game's (found over many generated pictures, three levels off at
                // white): unsure there, it says nothing.
                return TSolve::Undetermined;
            else if (LiesNear(tried[W.ReadIndex * 3 + ch], free->ReadSpread, bits, level))
                evidence = TLevelEvidence::Unsettled;
            else
                return TSolve::Undetermined;
            // Pixels solved freely around an unsettled level make up for much, also for a
            // client pixel no filter made: the window's own solution must show what the
            // client shows, as a picture of this filter does.
            if (evidence != TLevelEvidence::SettledAgain && !SolutionMatches(ch))
                return TSolve::Undetermined;
        }
        Settled[W.ReadIndex * 3 + ch] = true;
        std::shared_ptr<const TRefit> refit = PrepareRefit(W, Dropped[ch], Settled, ch);
        bool fits[3] = {};
        for (int d = -1; d <= 1; ++d) {
            if (level + d < 0 || level + d > top)
                continue;
            std::vector<double> tried = windowValues;
            tried[W.ReadIndex * 3 + ch] = WidenedLevel(level + d, bits);
            Refit(*refit, W, Dropped[ch], ch, tried);
            fits[d + 1] = d == 0 ? Miss(ch, tried, 0) <= FilterTolerance(W.Filter)
                                 : Miss(ch, tried, evidence == TLevelEvidence::SettledAtOnce ? 0.0
                                                                                             : RefitContrastAllowance(W.Filter)) <=
                                       NeighbourTolerance(W.Filter, evidence);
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
        windowValues[W.ReadIndex * 3 + ch] = WidenedLevel(level, bits);
        Refit(*refit, W, Dropped[ch], ch, windowValues);
        return TSolve::Known;
    }

    // Whether the window's solution of channel `ch`, every pixel as solved, filtered again,
    // shows what the client shows within the renderer's rounding.
    bool SolutionMatches(int ch) const
    {
        std::vector<double> values(W.Unknowns * 3, 0.0);
        for (int i = 0; i < W.Unknowns; ++i)
            values[i * 3 + ch] = Solution[i];
        return Miss(ch, values, 0) <= FilterTolerance(W.Filter);
    }

    // Whether the window's values of channel `ch`, filtered again, show what the client
    // shows. A client pixel at either end of the range says only that the filter's value
    // lies there or beyond, and unsettled pixels, solved without it, need not heed it.
    bool Matches(int ch, const std::vector<double>& windowValues) const
    {
        return Miss(ch, windowValues, 0) <= FilterTolerance(W.Filter);
    }
    // How far, at most, the window's values of channel `ch`, filtered again, lie from what
    // the client shows, beyond `perRange` per full range between the lowest and the highest
    // of the values under a client pixel (RefitContrastAllowance). A client pixel limited at
    // an end counts as a bound: only a value inside the range lies off it. It counts only
    // where the pixels under it are settled: those solved without it need not heed it.
    double Miss(int ch, const std::vector<double>& windowValues, double perRange) const
    {
        double most = 0;
        for (std::size_t k = 0; k < W.Samples.size(); ++k) {
            const TSample& s = W.Samples[k];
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
            if (Dropped[ch][k] && !settled)
                continue;
            if (limited)
                v = v < 0 ? 0 : v > 255 ? 255 : v;
            most = std::fmax(most, std::fabs(v - s.Channel[ch]) - allowed);
        }
        return most;
    }

    // Whether a client value may have been limited at its end of the range (the Catmull-Rom
    // filter's negative lobes overshoot): one at either end, but for a window that shows that
    // end all over in the channel (LeaveOutLimited).
    bool Limited(const TSample& s, int ch) const
    {
        return W.Filter == TPictureFilter::CatmullRom && !Even[ch] && (s.Channel[ch] == 0 || s.Channel[ch] == 255);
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
