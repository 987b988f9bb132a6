#include "automation/ArmyPlanner.h"

void ExchangeArmies(TScreen&, TArmyScan)
{
}
