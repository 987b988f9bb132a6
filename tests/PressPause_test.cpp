#include <gtest/gtest.h>

#include <string>

#include "gameview/PressPause.h"

namespace {

// Timers that write down every call: "open" / "wait1000" / "close" for the precise timer,
// "begin" / "end" for the finer clock, "sleep0" / "sleep1"; each answers as the case says.
class TRecordedTimers : public TPauseTimers {
public:
    // What the calls answer: Precise for opening the precise timer, PreciseWaits for waiting on
    // it, Fine for starting the finer clock.
    bool Precise = true, PreciseWaits = true, Fine = true;
    std::string Calls;

    bool OpenPreciseTimer() override { return Call("open", Precise); }
    bool WaitPreciseTimer(int microseconds) override { return Call("wait" + std::to_string(microseconds), PreciseWaits); }
    void ClosePreciseTimer() override { Call("close", true); }
    bool BeginFineTicks() override { return Call("begin", Fine); }
    void EndFineTicks() override { Call("end", true); }
    void Sleep(unsigned milliseconds) override { Call("sleep" + std::to_string(milliseconds), true); }

private:
    // Notes the call before answering, so attempts that fail are in the record too: "open" appears
    // even when Precise is false. The space goes only between names, which keeps the record empty
    // when nothing was called.
    bool Call(const std::string& name, bool answer)
    {
        Calls += (Calls.empty() ? "" : " ") + name;
        return answer;
    }
};

// Plays an action's life: 'p' a press handled (its pause follows), 'e' the action's end,
// 'x' the pause object going away; then the calls the timers got.
struct Case {
    const char* What;
    bool Precise, PreciseWaits, Fine;
    // One letter for each step, read from left to right.
    const char* Life;
    const char* Calls;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.Life;
}

class PressPause : public ::testing::TestWithParam<Case> {};

TEST_P(PressPause, TakesTheBestMeansAtTheFirstPressAndGivesItBackAtTheEnd)
{
    const Case& c = GetParam();
    TRecordedTimers timers;
    timers.Precise = c.Precise;
    timers.PreciseWaits = c.PreciseWaits;
    timers.Fine = c.Fine;
    {
        TPressPause pause(timers);
        for (const char* step = c.Life; *step; ++step) {
            if (*step == 'p')
                pause.AfterPress();
            else if (*step == 'e')
                pause.End();
            else if (*step == 'x')
                break;
        }
    }
    EXPECT_EQ(timers.Calls, c.Calls) << c.What;
}

// In the first row, "ppe" opens the timer once, at the first press; each press then yields with
// sleep0 and waits 1000 microseconds, and the end closes it. If opening fails, the finer clock is
// tried, and "end" follows only if "begin" succeeded. A failed wait falls back to sleep1 for that
// pause, without starting the finer clock.
INSTANTIATE_TEST_SUITE_P(Actions, PressPause, ::testing::Values(
    Case{"precise timer: one for the action, 1 ms after each press's yield", true, true, true, "ppe",
        "open sleep0 wait1000 sleep0 wait1000 close"},
    Case{"no precise timer: the finer clock for the action, Sleep(1) on it", false, true, true, "ppe",
        "open begin sleep0 sleep1 sleep0 sleep1 end"},
    Case{"neither: Sleep(1) as it comes, nothing to give back", false, true, false, "pe",
        "open begin sleep0 sleep1"},
    Case{"a precise wait that fails still pauses", true, false, true, "pe",
        "open sleep0 wait1000 sleep1 close"},
    Case{"an action without a press takes nothing", true, true, true, "e", ""},
    Case{"given back once, however often the end comes", true, true, true, "pee", "open sleep0 wait1000 close"},
    Case{"an action stopped without its end is given back when the pause goes", true, true, true, "px",
        "open sleep0 wait1000 close"},
    Case{"the next action takes afresh", false, true, true, "pepe",
        "open begin sleep0 sleep1 end open begin sleep0 sleep1 end"}));

}  // namespace
