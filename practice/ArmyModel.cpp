#include "practice/ArmyModel.h"

bool ArmyPixel(const TExchangeModel&, int, int, COLORREF&)
{
    return false;
}

bool ArmyPress(TExchangeModel&, int, int)
{
    return false;
}

void CreatureColours(int, COLORREF colours[4])
{
    for (int i = 0; i < 4; ++i)
        colours[i] = 0;
}
