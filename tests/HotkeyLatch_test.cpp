#include <gtest/gtest.h>

#include <string>

#include "shell/HotkeyLatch.h"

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

TEST(HotkeyLatch, OnePressIsOneActionHoweverOftenTheKeyRepeats)
{
    // F10 held for a second and a half: the first message, then auto-repeats.
    EXPECT_EQ(Play("HdHdHHdHdHHu"), "Aw-w--w-w--s");
}

TEST(HotkeyLatch, ARepeatQueuedDuringTheActionIsHeldBack)
{
    EXPECT_EQ(Play("HHHu"), "A--s");
}

TEST(HotkeyLatch, APressAfterTheReleaseRunsItsOwnAction)
{
    EXPECT_EQ(Play("HuHu"), "AsAs");
    EXPECT_EQ(Play("HdduHdHu"), "AwwsAw-s");
}

TEST(HotkeyLatch, ATapShorterThanThePollStillCountsOnce)
{
    // Released before the first look at the key: watching ends at once.
    EXPECT_EQ(Play("Hu"), "As");
}

}  // namespace
