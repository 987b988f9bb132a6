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
    // The stacks each side will hold once the moves so far are made, by side.
    int New[3] = {};
};

// The first pair planned is the proof pair. No pair is ever planned between two stacks of
// one creature (pressing one onto the other merges them), nor between two empty slots, so
// its two slots look different. Until it no slot has changed in the plan, so the scan still
// tells what they show and which of them is empty. The pair moves a's stack into b and b's,
// if any, into a: what the two slots must show after it.
void Prove(TArmyPresses& presses, const TArmyScan& scan, int sideA, int a, int sideB, int b)
{
    if (presses.ProofAfter >= 0)
        return;
    const COLORREF* first = SideOf(scan, sideA).Probe[a];
    const COLORREF* second = SideOf(scan, sideB).Probe[b];
    presses.ProofAfter = presses.Count - 1;
    const COLORREF* intoA = SideOf(scan, sideB).Slot[b] == 0 ? EmptySlotColours(a) : second;
    ProveSlot(presses.Proof, sideA, a, first, intoA);
    ProveSlot(presses.Proof, sideB, b, second, first);
}

// A stack of `side`'s hero still to be moved across; same-creature pairs are left to the
// second phase because pressing one onto the other would merge them.
bool WaitsOn(const TArmyPlan& plan, int side, int i)
{
    return SideOf(plan.Scan, side).Slot[i] == side && plan.Same[i] == 0;
}

// Slot i of side `from` crosses to slot i of the other side, whatever stands there
// crossing back.
void Move(TArmyPresses& presses, TArmyPlan& plan, int from, int i)
{
    int to = OtherSide(from);
    PressSlot(presses, from, i);
    PressSlot(presses, to, i);
    Prove(presses, plan.Scan, from, i, to, i);
    auto source = SideOf(plan.Scan, from);
    auto target = SideOf(plan.Scan, to);
    if (target.Slot[i] == 0) {
        --plan.New[from];
        ++plan.New[to];
        source.Free = static_cast<std::uint8_t>(i);
    }
    std::swap(source.Slot[i], target.Slot[i]);
}

void MarkSameCreatures(TArmyPlan& plan)
{
    const TArmyScan& scan = plan.Scan;
    plan.SameCount = 0;
    for (int i = 1; i <= 7; ++i) {
        plan.Same[i] = scan.LeftSlot[i] != 0 && scan.RightSlot[i] != 0 &&
                       SameCreature(scan.LeftProbe[i], scan.RightProbe[i]);
        plan.SameCount += plan.Same[i];
    }
}

// Every stack that is not half of a same-creature pair crosses within its own slot
// number. The side with more stacks gives first so that neither side is ever emptied.
void ExchangeDifferentStacks(TArmyPresses& presses, TArmyPlan& plan)
{
    TArmyScan& scan = plan.Scan;
    int cur = 1;
    plan.New[LeftSide] = scan.LeftCount;
    plan.New[RightSide] = scan.RightCount;
    bool several = scan.LeftCount > 1 || scan.RightCount > 1;

    if (several) {
        int giver = scan.LeftCount > scan.RightCount ? LeftSide : RightSide;
        int taker = OtherSide(giver);
        for (int i = 1; i <= 7; ++i) {
            if (WaitsOn(plan, giver, i)) {
                cur = i;
                Move(presses, plan, giver, i);
                break;
            }
        }
        for (int i = 1; i <= 7; ++i)
            if (WaitsOn(plan, taker, i))
                Move(presses, plan, taker, i);
        for (int i = cur + 1; i <= 7; ++i)
            if (WaitsOn(plan, giver, i))
                Move(presses, plan, giver, i);
    } else if (scan.LeftCount == 1 && scan.RightCount == 1) {
        // A single stack each: one pair makes them change places, each into the slot the
        // other held. The record is not updated; nothing is planned after this.
        for (int i = 1; i <= 7; ++i)
            if (scan.LeftSlot[i] == LeftSide)
                cur = i;
        for (int j = 1; j <= 7; ++j) {
            if (WaitsOn(plan, RightSide, j)) {
                // The same creature in another slot: the pair would merge the left hero's
                // only stack into the right hero's, which the game refuses at best and
                // which leaves the left hero without an army at worst.
                if (SameCreature(scan.LeftProbe[cur], scan.RightProbe[j]))
                    break;
                PressSlot(presses, LeftSide, cur);
                PressSlot(presses, RightSide, j);
                Prove(presses, scan, LeftSide, cur, RightSide, j);
                break;
            }
        }
    }

    scan.LeftCount = static_cast<std::uint8_t>(plan.New[LeftSide]);
    scan.RightCount = static_cast<std::uint8_t>(plan.New[RightSide]);
}

// Exchanges the pair in slot i through the third slot t of the other side: `first`'s
// stack of slot i is parked in t, the other side's stack of slot i crosses, and the
// parked stack moves on into slot i.
void ExchangeThrough(TArmyPresses& presses, const TArmyScan& scan, int first, int i, int t)
{
    int second = OtherSide(first);
    PressSlot(presses, first, i);
    PressSlot(presses, second, t);
    Prove(presses, scan, first, i, second, t);
    PressSlot(presses, second, i);
    PressSlot(presses, first, i);
    PressSlot(presses, second, t);
    PressSlot(presses, second, i);
}

// A same-creature pair cannot be pressed one onto the other (that merges them), so one
// stack is parked in a third slot, the other stack crosses, and the parked one follows it.
void ExchangeSameCreatures(TArmyPresses& presses, TArmyPlan& plan)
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
                if (plan.Same[k] == 0 && !SameCreature(scan.LeftProbe[k], scan.LeftProbe[i]))
                    t = k;
            if (t == 0)
                continue;
            ExchangeThrough(presses, scan, LeftSide, i, t);
        }
    } else {
        // The side with more stacks parks in the other side's free slot.
        int first = scan.LeftCount > scan.RightCount ? LeftSide : RightSide;
        int f = SideOf(scan, OtherSide(first)).Free;
        for (int i = 1; i <= 7; ++i) {
            if (plan.Same[i] == 0)
                continue;
            ExchangeThrough(presses, scan, first, i, f);
        }
    }
}

}  // namespace

void PressSlot(TArmyPresses& presses, int side, int slot)
{
    presses.Point[presses.Count++] = {ArmySlotX(side, slot), ArmySlotY};
}

void ProveSlot(TProof& proof, int side, int slot, const COLORREF before[4], const COLORREF made[4])
{
    for (int p = 0; p < 4; ++p)
        proof.Add({ArmySlotX(side, slot) + ArmyProbeDx[p], ArmySlotY + ArmyProbeDy[p]}, before[p], made[p], side);
}

TArmyPresses PlanArmies(const TArmyScan& scan)
{
    TArmyPresses presses;
    TArmyPlan plan;
    plan.Scan = scan;
    MarkSameCreatures(plan);
    ExchangeDifferentStacks(presses, plan);
    ExchangeSameCreatures(presses, plan);
    return presses;
}

void ExchangeArmies(TExchangeRun& run, const TArmyPresses& presses)
{
    // The plan ends at the first press not taken: its record of the slots no longer tells
    // what the screen shows.
    for (int k = 0; k < presses.Count; ++k) {
        if (!run.Press(presses.Point[k]))
            break;
        if (k == presses.ProofAfter && !run.AwaitProof(presses.Proof))
            break;
    }
}
