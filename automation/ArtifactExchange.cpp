#include "automation/ArtifactExchange.h"

void ExchangeArtifacts(TScreen&)
{
}
