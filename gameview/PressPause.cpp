// The pause after a press: which means it takes and when it gives it back.
#include "gameview/PressPause.h"

void TPressPause::AfterPress()
{
    // The precise timer touches nothing outside this process; the finer clock is the
    // fallback of systems older than that timer, and on them it is what Sleep(1) needs.
    if (Taken == TPauseMeans::None) {
        if (Timers.OpenPreciseTimer())
            Taken = TPauseMeans::PreciseTimer;
        else if (Timers.BeginFineTicks())
            Taken = TPauseMeans::FineTicks;
        else
            Taken = TPauseMeans::PlainSleep;
    }
    // The game's thread gets the processor first, if it wants it, then a moment to redraw.
    Timers.Sleep(0);
    if (Taken == TPauseMeans::PreciseTimer && Timers.WaitPreciseTimer(1000))
        return;
    Timers.Sleep(1);
}

void TPressPause::End()
{
    if (Taken == TPauseMeans::PreciseTimer)
        Timers.ClosePreciseTimer();
    else if (Taken == TPauseMeans::FineTicks)
        Timers.EndFineTicks();
    Taken = TPauseMeans::None;
}
