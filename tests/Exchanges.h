// The exchanges run straight on a screen, for the tests that watch one exchange alone.
#pragma once

#include "automation/ArmyGather.h"
#include "automation/ArmyPlanner.h"
#include "automation/ArtifactExchange.h"

inline TExchangeResult ExchangeArtifactsOn(TScreen& screen)
{
    TExchangeRun run(screen);
    ExchangeArtifacts(run);
    return run.Result;
}

inline TExchangeResult ExchangeArmiesOn(TScreen& screen, const TArmyScan& scan)
{
    TExchangeRun run(screen);
    ExchangeArmies(run, PlanArmies(scan));
    return run.Result;
}

inline TExchangeResult GatherArmiesOn(TScreen& screen, const TArmyGather& plan)
{
    TExchangeRun run(screen);
    ExchangeArmies(run, plan.Presses);
    return run.Result;
}
