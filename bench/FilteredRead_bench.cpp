// Reading the exchange screen through the wrapper's smoothing filters: the ten signature
// probes (what the hook's decision reads through each filter, the right one and the other)
// and every probe point an action reads, on the stand-in's full armies and equipment
// smoothed at 1.8 (fitted to a full-HD screen) and at 2. The picture is rendered before the
// timing starts, so a read costs what a read from a copied frame costs; each read is solved
// (reads kept between looks are the decision's benchmark's business).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FullPositions.h"
#include "bench/RenderedWindow.h"
#include "picture/FilteredRead.h"
#include "picture/ScaledScreen.h"
#include "practice/PracticeProbes.h"

namespace {

enum class TProbes { Signature, Action };

void ReadThrough(benchmark::State& state, TClientSize client, TPictureFilter shown, TPictureFilter read, TProbes which)
{
    TStandInWindow window;
    window.Logging = false;
    FillArmies(window.Model.Left, window.Model.Right);
    FillEquipment(window.Model.LeftItem, window.Model.RightItem);
    window.Client = client;
    window.Scaling = {true, false, TPixelMapping::Centre, shown};
    window.Attach(window.Title.c_str());
    window.BeginRead();
    std::vector<TPress> points;
    if (which == TProbes::Signature) {
        for (const TSignatureProbe& p : ExchangeSignature)
            points.push_back({p.X, p.Y});
    } else {
        points = AllProbePoints();
    }
    TRenderedWindow frame(window);
    TScaledPlacement placement = PictureIn(window.Scaling, client.Width, client.Height);
    int known = 0;
    for (const TPress& p : points)
        known += ReadThroughFilter(frame, placement, read, p.X, p.Y) != CLR_UNKNOWN ? 1 : 0;
    for (auto _ : state)
        for (const TPress& p : points)
            benchmark::DoNotOptimize(ReadThroughFilter(frame, placement, read, p.X, p.Y));
    state.counters["probes"] = static_cast<double>(points.size());
    state.counters["known"] = known;
}

const TClientSize FullHd = {1920, 1080}, Double = {1600, 1200};
const TPictureFilter CatmullRom = TPictureFilter::CatmullRom, Bilinear = TPictureFilter::Bilinear;

BENCHMARK_CAPTURE(ReadThrough, SignatureCatmullRom18, FullHd, CatmullRom, CatmullRom, TProbes::Signature)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadThrough, SignatureBilinear18, FullHd, Bilinear, Bilinear, TProbes::Signature)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadThrough, SignatureBilinearAsCatmullRom18, FullHd, Bilinear, CatmullRom, TProbes::Signature)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadThrough, SignatureCatmullRomAsBilinear18, FullHd, CatmullRom, Bilinear, TProbes::Signature)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadThrough, ActionCatmullRom18, FullHd, CatmullRom, CatmullRom, TProbes::Action)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadThrough, ActionBilinear18, FullHd, Bilinear, Bilinear, TProbes::Action)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadThrough, ActionCatmullRom2, Double, CatmullRom, CatmullRom, TProbes::Action)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadThrough, ActionBilinear2, Double, Bilinear, Bilinear, TProbes::Action)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
