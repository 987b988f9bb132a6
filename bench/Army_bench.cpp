// One whole F10 action on the exchange-screen model: recognise the screen, scan both
// armies, plan and press, with no pacing between presses.
#include <benchmark/benchmark.h>

#include <cstring>

#include "automation/HotkeyAction.h"
#include "bench/FullPositions.h"
#include "practice/ExchangeModel.h"
#include "practice/StandInWindow.h"

namespace {

struct TArmies {
    TStack Left[8];
    TStack Right[8];
};

TArmies LightArmies()
{
    TArmies a;
    a.Left[1] = {1, 12};
    a.Left[4] = {2, 5};
    a.Right[2] = {3, 30};
    return a;
}

TArmies FullArmies()
{
    TArmies a;
    FillArmies(a.Left, a.Right);
    return a;
}

// Slots 1, 4 and 6 hold the same creature on both sides, which the plan exchanges
// through a third slot.
TArmies FullArmiesWithPairs()
{
    TArmies a = FullArmies();
    for (int i : {1, 4, 6})
        a.Right[i].Creature = a.Left[i].Creature;
    return a;
}

void RunF10(benchmark::State& state, TArmies (*make)())
{
    const TArmies armies = make();
    TStandInWindow window;
    window.Logging = false;
    for (auto _ : state) {
        std::memcpy(window.Model.Left, armies.Left, sizeof armies.Left);
        std::memcpy(window.Model.Right, armies.Right, sizeof armies.Right);
        window.Model.Presses.clear();
        window.Model.Faults.clear();
        RunHotkeyAction(window, "Heroes of Might and Magic III", 1);
        benchmark::DoNotOptimize(window.Model.Left);
    }
    state.counters["presses"] = static_cast<double>(window.Model.Presses.size());
    state.counters["faults"] = static_cast<double>(window.Model.Faults.size());
}

BENCHMARK_CAPTURE(RunF10, LightArmy, LightArmies);
BENCHMARK_CAPTURE(RunF10, FullArmies, FullArmies);
BENCHMARK_CAPTURE(RunF10, FullArmiesWithSamePairs, FullArmiesWithPairs);

}  // namespace
