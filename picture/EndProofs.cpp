#include "picture/EndProofs.h"

#include <algorithm>
#include <cmath>

#include "picture/LevelEvidence.h"

namespace {

// Upper bounds of how far each game pixel lies from the end `end` (0 or 255), from the
// client pixels limited there: such a client pixel's filter value lies within the renderer's
// rounding of the end, so its pixels under positive weights, none of them past the end,
// can lie from it only as far as the pixels under its negative weights make up for.
std::vector<double> DistanceBounds(const TWindowEquations& window, const TLeftOut& limited, int ch, int end)
{
    std::vector<double> most(window.Unknowns, 255.0);
    // Each pass can only lower bounds; a few suffice, as each shrinks them by the ratio of
    // the negative lobes to the weight a pixel carries.
    for (int pass = 0; pass < 8; ++pass) {
        bool lowered = false;
        for (std::size_t k = 0; k < window.Samples.size(); ++k) {
            const TSample& s = window.Samples[k];
            if (!limited[k] || s.Channel[ch] != end)
                continue;
            double farthest = 0, lobes = 0;
            for (int t = 0; t < s.Taps; ++t) {
                farthest = std::fmax(farthest, most[s.Index[t]]);
                if (s.Weight[t] < 0)
                    lobes -= s.Weight[t] * most[s.Index[t]];
            }
            // The renderer's rounding, and more where the pixels under it lie far apart, as a
            // renderer that rounds each blend lies further off there (RefitContrastAllowance).
            double slack = FilterTolerance(window.Filter) + RefitContrastAllowance(window.Filter) * farthest / 255;
            for (int t = 0; t < s.Taps; ++t) {
                if (s.Weight[t] <= 0)
                    continue;
                double bound = (slack + lobes) / s.Weight[t];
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

}  // namespace

std::vector<double> PinnedAtEnds(const TWindowEquations& window, const TLeftOut& limited, int ch)
{
    std::vector<double> pins(window.Unknowns, NotPinned);
    if (std::find(limited.begin(), limited.end(), 1) == limited.end())
        return pins;
    int bits = ChannelBits(8 * ch), top = (1 << bits) - 1;
    // The level beside each end, as far from the end as a renderer may hold it.
    double besideBlack = std::fmin(WidenedLevel(1, bits), LevelValue(1, bits));
    double besideWhite = 255 - std::fmax(WidenedLevel(top - 1, bits), LevelValue(top - 1, bits));
    std::vector<double> aboveBlack = DistanceBounds(window, limited, ch, 0);
    std::vector<double> belowWhite = DistanceBounds(window, limited, ch, 255);
    for (int i = 0; i < window.Unknowns; ++i) {
        if (aboveBlack[i] < besideBlack)
            pins[i] = 0;
        else if (belowWhite[i] < besideWhite)
            pins[i] = 255;
    }
    return pins;
}
