// F10 as a whole on the exchange-screen model, over every army pair that the per-slot
// states can form and over a seeded random sample with creatures repeated across slots.
// Each configuration the game's rules keep the plan from exchanging falls into a named
// class with a predicted outcome; any other result fails the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "automation/HotkeyAction.h"
#include "practice/ExchangeModel.h"
#include "practice/StandInWindow.h"

namespace {

struct TArmies {
    TStack Left[8];
    TStack Right[8];
};

int StackCount(const TStack stacks[8])
{
    int n = 0;
    for (int i = 1; i <= 7; ++i)
        n += stacks[i].Creature != 0;
    return n;
}

// Where the rules of the game keep the plan from exchanging, by class; Exchanged and
// OneSideEmpty are the outcomes by design.
enum class TClass {
    Exchanged,
    OneSideEmpty,
    SingleSameSlot,
    SingleSameCreatureApart,
    FullOneCreature,
    FullNoThirdSlot,
};

const char* ClassName(TClass c)
{
    switch (c) {
    case TClass::Exchanged: return "exchanged";
    case TClass::OneSideEmpty: return "one side without a stack: action ends";
    case TClass::SingleSameSlot: return "one stack each, same creature, same slot";
    case TClass::SingleSameCreatureApart: return "one stack each, same creature, apart";
    case TClass::FullOneCreature: return "both full, all fourteen stacks one creature";
    case TClass::FullNoThirdSlot: return "both full, no right slot T for a same pair";
    }
    return "?";
}

struct TPrediction {
    TClass Class = TClass::Exchanged;
    TArmies After;
    int Faults = 0;
    bool NoPress = false;
};

// The outcome F10 should have, worked out from the armies alone.
TPrediction Predict(const TArmies& before)
{
    TPrediction p;
    p.After = before;
    int left = StackCount(before.Left);
    int right = StackCount(before.Right);

    if (left == 0 || right == 0) {
        p.Class = TClass::OneSideEmpty;
        p.NoPress = true;
        return p;
    }
    if (left == 1 && right == 1) {
        int a = 0, b = 0;
        for (int i = 1; i <= 7; ++i) {
            if (before.Left[i].Creature != 0) a = i;
            if (before.Right[i].Creature != 0) b = i;
        }
        if (before.Left[a].Creature == before.Right[b].Creature) {
            // Exchanging the two would take each hero's last stack to the other, which
            // the game refuses, and the one pair of presses would merge them: in one slot
            // or apart, the plan presses nothing.
            p.Class = a == b ? TClass::SingleSameSlot : TClass::SingleSameCreatureApart;
            p.NoPress = true;
            return p;
        }
        // The two change places, each into the slot the other held.
        p.After = TArmies{};
        p.After.Left[a] = before.Right[b];
        p.After.Right[b] = before.Left[a];
        return p;
    }

    for (int i = 1; i <= 7; ++i) {
        p.After.Left[i] = before.Right[i];
        p.After.Right[i] = before.Left[i];
    }
    if (left == 7 && right == 7) {
        // A same pair is exchanged through a right slot T holding the left hero's former
        // stack of T. When every such slot holds slot i's creature too, any press through
        // it merges, so slot i stays as it is. Only when all fourteen stacks are that one
        // creature do the rules leave no way at all; otherwise a pair slot of another
        // creature, or a left slot, could have served, but the plan does not look there.
        bool oneCreature = true;
        for (int i = 1; i <= 7; ++i)
            oneCreature = oneCreature && before.Left[i].Creature == before.Left[1].Creature &&
                          before.Right[i].Creature == before.Left[1].Creature;
        for (int i = 1; i <= 7; ++i) {
            if (before.Left[i].Creature != before.Right[i].Creature)
                continue;
            bool third = false;
            for (int t = 1; t <= 7; ++t)
                if (before.Left[t].Creature != before.Right[t].Creature &&
                    before.Left[t].Creature != before.Left[i].Creature)
                    third = true;
            if (!third) {
                p.Class = oneCreature ? TClass::FullOneCreature : TClass::FullNoThirdSlot;
                p.After.Left[i] = before.Left[i];
                p.After.Right[i] = before.Right[i];
            }
        }
        p.NoPress = oneCreature;
    }
    return p;
}

std::string Describe(const TArmies& a)
{
    std::ostringstream s;
    s << "L";
    for (int i = 1; i <= 7; ++i)
        s << ' ' << a.Left[i].Creature << 'x' << a.Left[i].Count;
    s << " | R";
    for (int i = 1; i <= 7; ++i)
        s << ' ' << a.Right[i].Creature << 'x' << a.Right[i].Count;
    return s.str();
}

// Runs F10 on `before`, counts its class, and records a test failure naming the
// configuration when the outcome is not the predicted one.
class TTally {
public:
    std::map<TClass, long> Counts;
    int Failures = 0;

    void Check(const TArmies& before)
    {
        TPrediction p = Predict(before);
        TStandInWindow window;
        window.Logging = false;
        std::memcpy(window.Model.Left, before.Left, sizeof before.Left);
        std::memcpy(window.Model.Right, before.Right, sizeof before.Right);
        RunHotkeyAction(window, "Heroes of Might and Magic III", 1);

        bool same = true;
        for (int i = 1; i <= 7; ++i)
            same = same && window.Model.Left[i] == p.After.Left[i] &&
                   window.Model.Right[i] == p.After.Right[i];
        bool ok = same && static_cast<int>(window.Model.Faults.size()) == p.Faults &&
                  window.Model.SelectedSide == 0 &&
                  (!p.NoPress || window.Model.Presses.empty());
        ++Counts[p.Class];
        if (!ok && ++Failures <= 10) {
            std::ostringstream faults;
            for (const std::string& f : window.Model.Faults)
                faults << f << "; ";
            TArmies after;
            std::memcpy(after.Left, window.Model.Left, sizeof after.Left);
            std::memcpy(after.Right, window.Model.Right, sizeof after.Right);
            ADD_FAILURE() << ClassName(p.Class) << "\n before   " << Describe(before)
                          << "\n after    " << Describe(after) << "\n expected "
                          << Describe(p.After) << "\n faults: " << faults.str();
        }
    }

    void Report(const char* name) const
    {
        std::printf("%s\n", name);
        for (const auto& [c, n] : Counts) {
            std::printf("  %s: %ld\n", ClassName(c), n);
            ::testing::Test::RecordProperty(std::string(name) + ": " + ClassName(c),
                                            std::to_string(n));
        }
    }
};

// Per-slot states: 0 both empty, 1 left only, 2 right only, 3 both with different
// creatures, 4 both with the same creature. Every creature but a same pair's is unique
// and every count differs, so a merge or a stack left behind shows.
TEST(ArmyExchangeProperty, EveryPairOfPerSlotStates)
{
    TTally tally;
    for (int code = 0; code < 78125; ++code) {
        TArmies a;
        int rest = code;
        for (int i = 1; i <= 7; ++i, rest /= 5) {
            int state = rest % 5;
            if (state == 1 || state == 3 || state == 4)
                a.Left[i] = {i, 100 + i};
            if (state == 2 || state == 3)
                a.Right[i] = {10 + i, 200 + i};
            if (state == 4)
                a.Right[i] = {i, 200 + i};
        }
        tally.Check(a);
    }
    tally.Report("every per-slot state pair");
    EXPECT_EQ(tally.Failures, 0);
    // The classes the rules leave over, exactly as many as the state pairs can form.
    EXPECT_EQ(tally.Counts[TClass::SingleSameSlot], 7);
    EXPECT_EQ(tally.Counts[TClass::FullNoThirdSlot], 1);
    EXPECT_EQ(tally.Counts[TClass::SingleSameCreatureApart], 0);
    EXPECT_EQ(tally.Counts[TClass::FullOneCreature], 0);
}

// Creatures drawn from few kinds, so one creature stands in several slots of one hero or
// in different slots of both; a quarter of the sample is two full armies, and one army
// pair in fifty is all of one creature.
TEST(ArmyExchangeProperty, SeededRandomArmiesWithRepeatedCreatures)
{
    std::mt19937 random(20261215);
    TTally tally;
    for (int n = 0; n < 200000; ++n) {
        int kinds = n % 50 == 0 ? 1 : 2 + static_cast<int>(random() % 4);
        bool full = n % 4 == 0;
        // How often a slot is taken; low fills make single stacks and empty sides common.
        unsigned fill = full ? 100 : 10 + random() % 90;
        TArmies a;
        for (int i = 1; i <= 7; ++i) {
            if (random() % 100 < fill)
                a.Left[i] = {1 + static_cast<int>(random() % kinds), 1 + static_cast<int>(random() % 999)};
            if (random() % 100 < fill)
                a.Right[i] = {1 + static_cast<int>(random() % kinds), 1 + static_cast<int>(random() % 999)};
        }
        tally.Check(a);
    }
    tally.Report("seeded random sample");
    EXPECT_EQ(tally.Failures, 0);
}

}  // namespace
