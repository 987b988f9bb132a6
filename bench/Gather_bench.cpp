// The new actions whole on the exchange-screen model, as F10's benchmark times F10: recognise
// the screen, read, plan and press, with no pacing between presses. One row per action.
#include <benchmark/benchmark.h>

#include "automation/HotkeyAction.h"
#include "bench/FullPositions.h"
#include "automation/Hotkeys.h"
#include "practice/ExchangeModel.h"
#include "practice/StandInWindow.h"

namespace {

// A full army giving to one of three stacks, two of them the giver's creatures: two merges,
// four moves, one stack kept. Items on the giver in every group, the taker's slots empty but
// for two plain groups.
TExchangeModel GatherPosition(int taker)
{
    TExchangeModel model;
    TStack* giving = taker == 1 ? model.Right : model.Left;
    TStack* taking = taker == 1 ? model.Left : model.Right;
    int* givingItems = taker == 1 ? model.RightItem : model.LeftItem;
    int* takingItems = taker == 1 ? model.LeftItem : model.RightItem;
    for (int i = 1; i <= 7; ++i)
        giving[i] = {i, 10 * i};
    taking[2] = {2, 5};
    taking[4] = {9, 5};
    taking[6] = {6, 5};
    for (int g = 1; g <= 17; ++g)
        givingItems[g] = 100 * g + 1;
    takingItems[5] = 502;
    takingItems[9] = 902;
    return model;
}

// Full armies and full equipment on both sides, the marker items on the left.
TExchangeModel BothPosition(int)
{
    TExchangeModel model;
    FillArmies(model.Left, model.Right);
    FillEquipment(model.LeftItem, model.RightItem);
    return model;
}

void RunAction(benchmark::State& state, TActionKind kind, int taker, TExchangeModel (*make)(int))
{
    const TExchangeModel position = make(taker);
    const THotkey& action = *HotkeyOfAction(kind, taker);
    TStandInWindow window;
    window.Logging = false;
    for (auto _ : state) {
        window.Model = position;
        RunHotkeyAction(window, "Heroes of Might and Magic III", action.Id);
        benchmark::DoNotOptimize(window.Model.Left);
    }
    state.counters["presses"] = static_cast<double>(window.Model.Presses.size());
    state.counters["faults"] = static_cast<double>(window.Model.Faults.size());
}

using K = TActionKind;
BENCHMARK_CAPTURE(RunAction, CreaturesToTheLeft, K::GatherCreatures, 1, GatherPosition);
BENCHMARK_CAPTURE(RunAction, CreaturesToTheRight, K::GatherCreatures, 2, GatherPosition);
BENCHMARK_CAPTURE(RunAction, ArtifactsToTheLeft, K::GatherArtifacts, 1, GatherPosition);
BENCHMARK_CAPTURE(RunAction, ArtifactsToTheRight, K::GatherArtifacts, 2, GatherPosition);
BENCHMARK_CAPTURE(RunAction, BothSwapsFull, K::SwapBoth, 0, BothPosition);

}  // namespace
