#include "practice/PracticeProbes.h"

#include "practice/ArmyModel.h"
#include "practice/EquipmentModel.h"

#include <array>
#include <cstdint>
#include <memory>

std::vector<TPress> ArmyActionProbePoints()
{
    std::vector<TPress> points;
    for (const TSignatureProbe& p : ExchangeSignature)
        points.push_back({p.X, p.Y});
    for (int side : {LeftSide, RightSide})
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

bool ProbePatchAt(int x, int y, TPress& probe)
{
    // Index + 1 of the probe point owning each screen pixel's patch, 0 for none.
    static const auto Owner = [] {
        auto owner = std::make_unique<std::array<std::uint8_t, 800 * 600>>();
        owner->fill(0);
        std::vector<TPress> points = AllProbePoints();
        for (std::size_t i = 0; i < points.size(); ++i)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int px = points[i].X + dx, py = points[i].Y + dy;
                    if (px >= 0 && py >= 0 && px < 800 && py < 600)
                        (*owner)[py * 800 + px] = static_cast<std::uint8_t>(i + 1);
                }
        return owner;
    }();
    static const std::vector<TPress> Points = AllProbePoints();
    if (x < 0 || y < 0 || x >= 800 || y >= 600 || (*Owner)[y * 800 + x] == 0)
        return false;
    probe = Points[(*Owner)[y * 800 + x] - 1];
    return true;
}
