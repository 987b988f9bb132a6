#include "picture/EndProofs.h"

#include <algorithm>
#include <cmath>

#include "picture/LevelEvidence.h"

namespace {

// Upper bounds of how far each game pixel lies from the end `end` (0 or 255): a client
// pixel's filter value lies within the renderer's rounding of what it shows, or, limited
// at the end, there or beyond; so its pixels under positive weights, none of them past the
// end, can lie from it only as far as it shows and the pixels under its negative weights
// make up for.
std::vector<double> DistanceBounds(const TWindowEquations& window, int ch, int end)
{
    std::vector<double> most(window.Unknowns, 255.0);
    // Each pass can only lower bounds; a few suffice, as each shrinks them by the ratio of
    // the negative lobes to the weight a pixel carries.
    for (int pass = 0; pass < 8; ++pass) {
        bool lowered = false;
        for (std::size_t k = 0; k < window.Samples.size(); ++k) {
            const TSample& s = window.Samples[k];
            double shown = end == 0 ? s.Channel[ch] : 255 - s.Channel[ch];
            double farthest = 0, lobes = 0;
            for (int t = 0; t < s.Taps; ++t) {
                double far = most[s.Index[t]];
                farthest = far > farthest ? far : farthest;
                if (s.Weight[t] < 0)
                    lobes -= s.Weight[t] * far;
            }
            // The renderer's rounding, and more where the pixels under it lie far apart, as a
            // renderer that rounds each blend lies further off there (RefitContrastAllowance).
            double slack = FilterTolerance(window.Filter) + RefitContrastAllowance(window.Filter) * farthest / 255;
            for (int t = 0; t < s.Taps; ++t) {
                if (s.Weight[t] <= 0)
                    continue;
                double bound = (shown + slack + lobes) / s.Weight[t];
                if (bound < most[s.Index[t]] - 1e-9) {
                    most[s.Index[t]] = bound;
                    lowered = true;
                }
            }
        }
        if (!lowered)
            break;
    }
    return most;
}

// The bounds of how far each game pixel lies from the end `end`, worked out only where they
// can tell anything: where a client pixel is limited at that end, or one lies so near it that
// a pixel under it may be bounded nearer than `beside`, the level beside the end. No bound
// is below what a client pixel shows plus the renderer's rounding, over the largest weight.
std::vector<double> Bounds(const TWindowEquations& window, const TLeftOut& limited, int ch, int end, double beside)
{
    double heaviest = 0;
    for (const TSample& s : window.Samples)
        for (int t = 0; t < s.Taps; ++t)
            heaviest = s.Weight[t] > heaviest ? s.Weight[t] : heaviest;
    for (std::size_t k = 0; k < window.Samples.size(); ++k) {
        double shown = end == 0 ? window.Samples[k].Channel[ch] : 255 - window.Samples[k].Channel[ch];
        if ((limited[k] && shown == 0) || (shown + FilterTolerance(window.Filter)) / heaviest < beside)
            return DistanceBounds(window, ch, end);
    }
    return std::vector<double>(window.Unknowns, 255.0);
}

}  // namespace

TEndEvidence EndEvidence(const TWindowEquations& window, const TLeftOut& limited, int ch)
{
    TEndEvidence evidence;
    evidence.Pins.assign(window.Unknowns, NotPinned);
    evidence.Kept.assign(window.Samples.size(), 0);
    if (!LeavesOutAny(limited))
        return evidence;
    int bits = ChannelBits(8 * ch), top = (1 << bits) - 1;
    // The level beside each end, as far from the end as a renderer may hold it.
    double besideBlack = std::fmin(WidenedLevel(1, bits), LevelValue(1, bits));
    double besideWhite = 255 - std::fmax(WidenedLevel(top - 1, bits), LevelValue(top - 1, bits));
    std::vector<double> aboveBlack = Bounds(window, limited, ch, 0, besideBlack);
    std::vector<double> belowWhite = Bounds(window, limited, ch, 255, besideWhite);
    for (int i = 0; i < window.Unknowns; ++i) {
        if (aboveBlack[i] < besideBlack)
            evidence.Pins[i] = 0;
        else if (belowWhite[i] < besideWhite)
            evidence.Pins[i] = 255;
    }
    // A client pixel limited at an end lies past it by at most what the pixels under its
    // negative weights can make up for: where that is within the renderer's rounding, it says
    // as much as any other client pixel.
    for (std::size_t k = 0; k < window.Samples.size(); ++k) {
        const TSample& s = window.Samples[k];
        if (!limited[k])
            continue;
        const std::vector<double>& distance = s.Channel[ch] == 0 ? aboveBlack : belowWhite;
        double past = 0;
        for (int t = 0; t < s.Taps; ++t)
            if (s.Weight[t] < 0)
                past -= s.Weight[t] * distance[s.Index[t]];
        evidence.Kept[k] = past <= FilterTolerance(window.Filter) ? 1 : 0;
    }
    return evidence;
}
