// The moment left to the game after each press: the rest of the time slice given up, then
// a pause of about a millisecond. A plain Sleep(1) lasts a whole clock tick (about 15.6 ms)
// on Windows 10 version 2004 and later unless the program asks for a finer clock, so the
// pause takes a precise means for the length of an action and gives it back after it.
#pragma once

// What the system offers for a short wait; the real ones are in PressPause_win.cpp.
class TPauseTimers {
public:
    virtual ~TPauseTimers() = default;
    // A high-resolution waitable timer (Windows 10 version 1803 and later); false where the
    // system has none.
    virtual bool OpenPreciseTimer() = 0;
    // Waits `microseconds` on that timer; false when the wait could not be made.
    virtual bool WaitPreciseTimer(int microseconds) = 0;
    virtual void ClosePreciseTimer() = 0;
    // The system clock ticking every millisecond for this process, also while its windows
    // are hidden; false when the system refuses.
    virtual bool BeginFineTicks() = 0;
    virtual void EndFineTicks() = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
};

// The means a pause has taken, from the first press of an action to its end.
enum class TPauseMeans { None, PreciseTimer, FineTicks, PlainSleep };

// The pauses of one action. The first pause takes the best means the system has; End gives
// it back (also the destructor), so nothing finer than the default clock runs while idle.
class TPressPause {
public:
    explicit TPressPause(TPauseTimers& timers) : Timers(timers) {}
    TPressPause(const TPressPause&) = delete;
    TPressPause& operator=(const TPressPause&) = delete;
    ~TPressPause() { End(); }

    // Called after each press the game has handled.
    void AfterPress();
    void End();
    TPauseMeans Means() const { return Taken; }

private:
    TPauseTimers& Timers;
    TPauseMeans Taken = TPauseMeans::None;
};
