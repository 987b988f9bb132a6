/*
 * Answers pixel reads and presses as an 800 x 600 screen would, offering each point to the army
 * half first and then to the equipment half. Reads are counted and presses logged even while
 * Showing is false.
 */
#include "practice/ExchangeModel.h"

#include "practice/ArmyModel.h"
#include "practice/EquipmentModel.h"

const TSignatureProbe ExchangeSignature[10] = {
    {400, 200, 0x001021}, {400, 250, 0x082039}, {400, 300, 0x082039},
    {400, 350, 0x213042}, {400, 400, 0x001021}, {420, 200, 0x081829},
    {420, 250, 0x18305a}, {420, 300, 0x001829}, {420, 350, 0x001018},
    {420, 400, 0x21385a},
};

namespace {

// Any other point of the screen: a dark backdrop that matches no probe colour.
const COLORREF Backdrop = 0x000000;

}  // namespace

COLORREF TExchangeModel::PixelAt(int x, int y)
{
    ++Reads;
    if (x < 0 || y < 0 || x >= 800 || y >= 600)
        return CLR_INVALID;
    if (!Showing)
        return Backdrop;
    for (const TSignatureProbe& p : ExchangeSignature)
        if (p.X == x && p.Y == y)
            return p.Colour;
    COLORREF colour = Backdrop;
    if (ArmyPixel(*this, x, y, colour) || EquipmentPixel(*this, x, y, colour))
        return colour;
    return Backdrop;
}

TPressResult TExchangeModel::PressAt(int x, int y)
{
    Presses.push_back({x, y});
    if (!Showing)
        return TPressResult::Taken;
    // A press that neither half claims changes nothing but the log, and is still reported as
    // Taken.
    if (!ArmyPress(*this, x, y))
        EquipmentPress(*this, x, y);
    return TPressResult::Taken;
}
