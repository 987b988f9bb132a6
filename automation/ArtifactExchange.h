// Exchanges the two heroes' equipment group by group, reading each group just before
// pressing it.
#pragma once

#include "automation/Screen.h"

void ExchangeArtifacts(TScreen& view);
