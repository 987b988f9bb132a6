// Armies written as letters for the tests: seven letters a side, '.' for an empty slot and one
// letter per creature, so the same letter on both sides is the same creature; and presses
// named by the slot they land on.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "practice/ExchangeModel.h"

namespace army_letters {

// Left stacks count 10 + slot, right ones 20 + slot.
inline void Place(TExchangeModel& model, const char* left, const char* right)
{
    for (int i = 1; i <= 7; ++i) {
        if (left[i - 1] != '.')
            model.Left[i] = {left[i - 1] - 'A' + 1, 10 + i};
        if (right[i - 1] != '.')
            model.Right[i] = {right[i - 1] - 'A' + 1, 20 + i};
    }
}

// One side's creatures as letters, as Place takes them.
inline std::string Letters(const TStack stacks[8])
{
    std::string letters;
    for (int i = 1; i <= 7; ++i)
        letters += stacks[i].Creature == 0 ? '.' : static_cast<char>('A' + stacks[i].Creature - 1);
    return letters;
}

// Presses back as "L1 R5 ..." from the press points; a press off the army row gets "@y".
inline std::string PressNames(const std::vector<TPress>& presses)
{
    std::ostringstream s;
    for (const TPress& p : presses) {
        if (s.tellp() > 0)
            s << ' ';
        if (p.X < 400)
            s << 'L' << (p.X - 52) / 36;
        else
            s << 'R' << (p.X - 470) / 36;
        if (p.Y != 145)
            s << '@' << p.Y;
    }
    return s.str();
}

}  // namespace army_letters
