#include "practice/ExchangeModel.h"

bool EquipmentPixel(const TExchangeModel&, int, int, COLORREF&)
{
    return false;
}

bool EquipmentPress(TExchangeModel&, int, int)
{
    return false;
}
