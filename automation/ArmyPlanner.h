// Plans and presses the exchange of the two armies from one scan, without reading again.
#pragma once

#include "automation/ArmyScanner.h"

void ExchangeArmies(TScreen& view, TArmyScan scan);
