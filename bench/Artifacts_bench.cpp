// The F11 artifact pass on the exchange-screen model: read each of the seventeen slot
// groups and press it, with no pacing between presses.
#include <benchmark/benchmark.h>

#include <cstring>

#include "automation/ArtifactExchange.h"
#include "bench/FullPositions.h"
#include "practice/ExchangeModel.h"

namespace {

// Each iteration puts the starting items back into one shared model and clears its records before
// running the pass, so no pass starts from what the one before left behind.
struct TEquipment {
    // Groups count from 1 to 17, leaving element 0 unused; the zeros matter because FillEquipment
    // does not write Right[1] to Right[3].
    int Left[18] = {};
    int Right[18] = {};
};

TEquipment NoEquipment()
{
    return {};
}

TEquipment FullEquipment()
{
    TEquipment e;
    FillEquipment(e.Left, e.Right);
    return e;
}

void ArtifactPass(benchmark::State& state, TEquipment (*make)())
{
    const TEquipment equipment = make();
    TExchangeModel model;
    for (auto _ : state) {
        // The restore runs inside the timed loop, so its cost is part of the result.
        std::memcpy(model.LeftItem, equipment.Left, sizeof equipment.Left);
        std::memcpy(model.RightItem, equipment.Right, sizeof equipment.Right);
        model.Presses.clear();
        model.Faults.clear();
        model.Reads = 0;
        TExchangeRun run(model);
        ExchangeArtifacts(run);
        benchmark::DoNotOptimize(model.LeftItem);
    }
    // Cleared on each iteration, these counts describe the last pass, not a sum.
    state.counters["reads"] = static_cast<double>(model.Reads);
    state.counters["presses"] = static_cast<double>(model.Presses.size());
    state.counters["faults"] = static_cast<double>(model.Faults.size());
}

BENCHMARK_CAPTURE(ArtifactPass, EmptyEquipment, NoEquipment);
BENCHMARK_CAPTURE(ArtifactPass, FullEquipment, FullEquipment);

}  // namespace
