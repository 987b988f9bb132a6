#include "practice/PracticeProbes.h"

namespace {

std::vector<TProbeGroup> Build()
{
    std::vector<TProbeGroup> groups;
    groups.push_back({"signature", 0,
                      {{400, 200}, {400, 250}, {400, 300}, {400, 350}, {400, 400},
                       {420, 200}, {420, 250}, {420, 300}, {420, 350}, {420, 400}}});
    for (int side = 0; side < 2; ++side)
        for (int i = 1; i <= 7; ++i) {
            int x = 36 * i + (side == 0 ? 52 : 470);
            groups.push_back({side == 0 ? "left slot" : "right slot", i,
                              {{x, 145}, {x - 3, 145}, {x, 142}, {x - 8, 150}}});
        }
    const std::vector<TPress> left[18] = {
        {},
        {{250, 200}}, {{300, 200}}, {{305, 240}}, {{196, 207}}, {{64, 244}}, {{120, 243}},
        {{192, 264}, {198, 264}}, {{195, 300}}, {{250, 351}}, {{299, 358}}, {{251, 405}},
        {{204, 468}},
        {{87, 330}, {73, 320}, {65, 310}}, {{103, 380}, {89, 370}, {81, 360}},
        {{119, 431}, {105, 421}, {97, 411}}, {{135, 482}, {121, 472}, {113, 462}},
        {{85, 482}, {71, 472}, {63, 462}},
    };
    for (int g = 1; g <= 17; ++g)
        groups.push_back({"left group", g, left[g]});
    for (int g = 1; g <= 17; ++g) {
        std::vector<TPress> right;
        for (const TPress& p : left[g])
            // Group 13's right probes all lie on one row, unlike its left ones.
            right.push_back({p.X + 432, g == 13 ? 330 : p.Y});
        groups.push_back({"right group", g, right});
    }
    return groups;
}

}  // namespace

const std::vector<TProbeGroup>& ProbeGroups()
{
    static const std::vector<TProbeGroup> groups = Build();
    return groups;
}
