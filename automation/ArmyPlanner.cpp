#include "automation/ArmyPlanner.h"

#include <cstdint>
#include <utility>

namespace {

// The planner's running record of the two armies: the scan's slot codes, counts and free
// slots, kept up to date with every pair of presses, since the screen is not read again.
struct TArmyPlan {
    TArmyScan Scan;
    std::uint8_t Same[8] = {};
    int SameCount = 0;
    int NewLeft = 0;
    int NewRight = 0;
};

// Each press reports whether the game took it; the plan ends at the first one it did not,
// since the record of the slots no longer tells what the screen shows.
bool PressLeft(TScreen& view, int i)
{
    return view.PressAt(36 * i + 52, 145) == TPressResult::Taken;
}

bool PressRight(TScreen& view, int i)
{
    return view.PressAt(36 * i + 470, 145) == TPressResult::Taken;
}

bool SameProbes(const COLORREF a[4], const COLORREF b[4])
{
    return SameColour(a[0], b[0]) && SameColour(a[1], b[1]) && SameColour(a[2], b[2]) && SameColour(a[3], b[3]);
}

// A stack still to be moved across; same-creature pairs are left to the second phase
// because pressing one onto the other would merge them.
bool WaitsOnLeft(const TArmyPlan& plan, int i)
{
    return plan.Scan.LeftSlot[i] == 1 && plan.Same[i] == 0;
}

bool WaitsOnRight(const TArmyPlan& plan, int i)
{
    return plan.Scan.RightSlot[i] == 2 && plan.Same[i] == 0;
}

bool MoveLeftToRight(TScreen& view, TArmyPlan& plan, int i)
{
    if (!PressLeft(view, i) || !PressRight(view, i))
        return false;
    if (plan.Scan.RightSlot[i] == 0) {
        --plan.NewLeft;
        ++plan.NewRight;
        plan.Scan.LeftFree = static_cast<std::uint8_t>(i);
    }
    std::swap(plan.Scan.LeftSlot[i], plan.Scan.RightSlot[i]);
    return true;
}

bool MoveRightToLeft(TScreen& view, TArmyPlan& plan, int i)
{
    if (!PressRight(view, i) || !PressLeft(view, i))
        return false;
    if (plan.Scan.LeftSlot[i] == 0) {
        ++plan.NewLeft;
        --plan.NewRight;
        plan.Scan.RightFree = static_cast<std::uint8_t>(i);
    }
    std::swap(plan.Scan.RightSlot[i], plan.Scan.LeftSlot[i]);
    return true;
}

void MarkSameCreatures(TArmyPlan& plan)
{
    const TArmyScan& scan = plan.Scan;
    plan.SameCount = 0;
    for (int i = 1; i <= 7; ++i) {
        plan.Same[i] = scan.LeftSlot[i] != 0 && scan.RightSlot[i] != 0 &&
                       SameProbes(scan.LeftProbe[i], scan.RightProbe[i]);
        plan.SameCount += plan.Same[i];
    }
}

// Every stack that is not half of a same-creature pair crosses within its own slot
// number. The side with more stacks gives first so that neither side is ever emptied.
// False when a press failed.
bool ExchangeDifferentStacks(TScreen& view, TArmyPlan& plan)
{
    TArmyScan& scan = plan.Scan;
    int cur = 1;
    plan.NewLeft = scan.LeftCount;
    plan.NewRight = scan.RightCount;
    bool several = scan.LeftCount > 1 || scan.RightCount > 1;

    if (several && scan.LeftCount > scan.RightCount) {
        for (int i = 1; i <= 7; ++i) {
            if (WaitsOnLeft(plan, i)) {
                cur = i;
                if (!MoveLeftToRight(view, plan, i))
                    return false;
                break;
            }
        }
        for (int i = 1; i <= 7; ++i)
            if (WaitsOnRight(plan, i) && !MoveRightToLeft(view, plan, i))
                return false;
        for (int i = cur + 1; i <= 7; ++i)
            if (WaitsOnLeft(plan, i) && !MoveLeftToRight(view, plan, i))
                return false;
    } else if (several) {
        for (int i = 1; i <= 7; ++i) {
            if (WaitsOnRight(plan, i)) {
                cur = i;
                if (!MoveRightToLeft(view, plan, i))
                    return false;
                break;
            }
        }
        for (int i = 1; i <= 7; ++i)
            if (WaitsOnLeft(plan, i) && !MoveLeftToRight(view, plan, i))
                return false;
        for (int i = cur + 1; i <= 7; ++i)
            if (WaitsOnRight(plan, i) && !MoveRightToLeft(view, plan, i))
                return false;
    } else if (scan.LeftCount == 1 && scan.RightCount == 1) {
        // A single stack each: one pair makes them change places, each into the slot the
        // other held. The record is not updated; nothing is planned after this.
        for (int i = 1; i <= 7; ++i)
            if (scan.LeftSlot[i] == 1)
                cur = i;
        for (int j = 1; j <= 7; ++j) {
            if (WaitsOnRight(plan, j)) {
                // The same creature in another slot: the pair would merge the left hero's
                // only stack into the right hero's, which the game refuses at best and
                // which leaves the left hero without an army at worst.
                if (SameProbes(scan.LeftProbe[cur], scan.RightProbe[j]))
                    break;
                if (!PressLeft(view, cur) || !PressRight(view, j))
                    return false;
                break;
            }
        }
    }

    scan.LeftCount = static_cast<std::uint8_t>(plan.NewLeft);
    scan.RightCount = static_cast<std::uint8_t>(plan.NewRight);
    return true;
}

// Exchanges the pair in slot i through the third slot t of the `second` side: the
// `first` side's stack of slot i is parked in t, the `second` side's stack of slot i
// crosses, and the parked stack moves on into slot i. False when a press failed.
bool ExchangeThrough(TScreen& view, bool (*first)(TScreen&, int), bool (*second)(TScreen&, int), int i, int t)
{
    return first(view, i) && second(view, t) && second(view, i) && first(view, i) &&
           second(view, t) && second(view, i);
}

// A same-creature pair cannot be pressed one onto the other (that merges them), so the
// left stack is parked in a third slot, the right stack crosses, and the parked one
// follows it.
void ExchangeSameCreatures(TScreen& view, TArmyPlan& plan)
{
    const TArmyScan& scan = plan.Scan;
    if (plan.SameCount == 0)
        return;
    if (scan.LeftCount <= 1 && scan.RightCount <= 1)
        return;

    if (scan.LeftCount >= 7 && scan.RightCount >= 7) {
        // No slot is free, so a right stack stands in for one: right slot T now holds the
        // left hero's former stack of slot T, and it must not be slot i's creature, or
        // the first pair would merge the two. Without such a T slot i stays as it is.
        for (int i = 1; i <= 7; ++i) {
            if (plan.Same[i] == 0)
                continue;
            int t = 0;
            for (int k = 1; k <= 7 && t == 0; ++k)
                if (plan.Same[k] == 0 && !SameProbes(scan.LeftProbe[k], scan.LeftProbe[i]))
                    t = k;
            if (t == 0)
                continue;
            if (!ExchangeThrough(view, PressLeft, PressRight, i, t))
                return;
        }
    } else if (scan.LeftCount > scan.RightCount) {
        int f = scan.RightFree;
        for (int i = 1; i <= 7; ++i) {
            if (plan.Same[i] == 0)
                continue;
            if (!ExchangeThrough(view, PressLeft, PressRight, i, f))
                return;
        }
    } else {
        int f = scan.LeftFree;
        for (int i = 1; i <= 7; ++i) {
            if (plan.Same[i] == 0)
                continue;
            if (!ExchangeThrough(view, PressRight, PressLeft, i, f))
                return;
        }
    }
}

}  // namespace

void ExchangeArmies(TScreen& view, TArmyScan scan)
{
    TArmyPlan plan;
    plan.Scan = scan;
    MarkSameCreatures(plan);
    if (ExchangeDifferentStacks(view, plan))
        ExchangeSameCreatures(view, plan);
}
