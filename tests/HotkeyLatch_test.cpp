#include <gtest/gtest.h>

#include <string>

#include "keys/HotkeyLatch.h"

namespace {

// Plays a script of events against a latch: 'H' a WM_HOTKEY arrives, 'd' the key is
// polled and found down, 'u' polled and found up. Returns one letter per event: 'A' for a
// hotkey that runs its action, '-' for one held back, 'w' while the key is still being
// watched, 's' when watching stops.
std::string Play(const std::string& events)
{
    THotkeyLatch latch;
    std::string out;
    for (char e : events) {
        if (e == 'H')
            out += HotkeyPressed(latch) ? 'A' : '-';
        else
            out += HotkeyPolled(latch, e == 'd') ? 's' : 'w';
    }
    return out;
}

struct Script {
    const char* Name;
    const char* Events;
    const char* Outcome;
};

void PrintTo(const Script& s, std::ostream* os)
{
    *os << s.Name << " " << s.Events;
}

class Latch : public ::testing::TestWithParam<Script> {};

TEST_P(Latch, PlaysTheScript)
{
    EXPECT_EQ(Play(GetParam().Events), GetParam().Outcome);
}

INSTANTIATE_TEST_SUITE_P(HotkeyLatch, Latch, ::testing::Values(
    // F10 held for a second and a half: the first message, then auto-repeats.
    Script{"OnePressIsOneActionHoweverOftenTheKeyRepeats", "HdHdHHdHdHHu", "Aw-w--w-w--s"},
    Script{"ARepeatQueuedDuringTheActionIsHeldBack", "HHHu", "A--s"},
    Script{"APressAfterTheReleaseRunsItsOwnAction", "HuHu", "AsAs"},
    Script{"APressAfterAWatchedReleaseRunsItsOwnAction", "HdduHdHu", "AwwsAw-s"},
    // Released before the first look at the key: watching ends at once.
    Script{"ATapShorterThanThePollStillCountsOnce", "Hu", "As"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
