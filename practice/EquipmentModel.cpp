#include "practice/EquipmentModel.h"

bool EquipmentPixel(const TExchangeModel&, int, int, COLORREF&)
{
    return false;
}

bool EquipmentPress(TExchangeModel&, int, int)
{
    return false;
}
