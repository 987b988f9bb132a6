// Plans and presses the exchange of the two armies from one scan, without reading again;
// the presses end at the first one the game does not take.
#pragma once

#include "automation/ArmyScanner.h"

void ExchangeArmies(TScreen& view, TArmyScan scan);
