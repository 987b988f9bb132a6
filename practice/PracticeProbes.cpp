#include "practice/PracticeProbes.h"

#include "practice/ArmyModel.h"
#include "practice/EquipmentModel.h"

std::vector<TPress> ArmyActionProbePoints()
{
    std::vector<TPress> points;
    for (const TSignatureProbe& p : ExchangeSignature)
        points.push_back({p.X, p.Y});
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 7; ++slot)
            for (int probe = 0; probe < 4; ++probe)
                points.push_back(ArmyProbePoint(side, slot, probe));
    return points;
}

std::vector<TPress> AllProbePoints()
{
    std::vector<TPress> points = ArmyActionProbePoints();
    for (int g = 1; g <= 17; ++g)
        for (int i = 0; i < EquipmentGroups[g].Probes; ++i) {
            points.push_back({EquipmentGroups[g].Left[i].X, EquipmentGroups[g].Left[i].Y});
            points.push_back({EquipmentGroups[g].Right[i].X, EquipmentGroups[g].Right[i].Y});
        }
    return points;
}
