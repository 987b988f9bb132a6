// The equipment slot groups' points as the game lays them out, written out for the tests on
// their own so that a wrong point in the program or the model shows; and equipment set up
// group by group.
#pragma once

#include <vector>

#include "practice/ExchangeModel.h"

namespace equipment_points {

struct GroupPoints {
    std::vector<TPress> LeftProbes;
    std::vector<TPress> RightProbes;
};

inline const GroupPoints Groups[18] = {
    {},
    {{{250, 200}}, {{682, 200}}},
    {{{300, 200}}, {{732, 200}}},
    {{{305, 240}}, {{737, 240}}},
    {{{196, 207}}, {{628, 207}}},
    {{{64, 244}}, {{496, 244}}},
    {{{120, 243}}, {{552, 243}}},
    {{{192, 264}, {198, 264}}, {{624, 264}, {630, 264}}},
    {{{195, 300}}, {{627, 300}}},
    {{{250, 351}}, {{682, 351}}},
    {{{299, 358}}, {{731, 358}}},
    {{{251, 405}}, {{683, 405}}},
    {{{204, 468}}, {{636, 468}}},
    {{{87, 330}, {73, 320}, {65, 310}}, {{519, 330}, {505, 330}, {497, 330}}},
    {{{103, 380}, {89, 370}, {81, 360}}, {{535, 380}, {521, 370}, {513, 360}}},
    {{{119, 431}, {105, 421}, {97, 411}}, {{551, 431}, {537, 421}, {529, 411}}},
    {{{135, 482}, {121, 472}, {113, 462}}, {{567, 482}, {553, 472}, {545, 462}}},
    {{{85, 482}, {71, 472}, {63, 462}}, {{517, 482}, {503, 472}, {495, 462}}},
};

inline TPress L(int g) { return Groups[g].LeftProbes[0]; }
inline TPress R(int g) { return Groups[g].RightProbes[0]; }
// Group 1's right slot is pressed a little to the left when its item comes from the right.
inline TPress RTake(int g) { return g == 1 ? TPress{680, 200} : R(g); }

// Items are numbered by group so a misplaced one is easy to spot: 100·group + 1 starts on
// the left, 100·group + 2 on the right.
inline int LeftOf(int g) { return 100 * g + 1; }
inline int RightOf(int g) { return 100 * g + 2; }

enum class Holds { Neither, LeftOnly, RightOnly, Both };

inline void Equip(TExchangeModel& model, int g, Holds holds)
{
    model.LeftItem[g] = (holds == Holds::LeftOnly || holds == Holds::Both) ? LeftOf(g) : 0;
    model.RightItem[g] = (holds == Holds::RightOnly || holds == Holds::Both) ? RightOf(g) : 0;
}

}  // namespace equipment_points
