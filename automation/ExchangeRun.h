// One exchange under way: every press of an exchange goes through it, so it counts the
// presses the game took and keeps how the exchange ended, for the action to tell.
#pragma once

#include "automation/Screen.h"

// How an exchange ended.
enum class TExchangeEnd {
    Done,      // it made every press it found to make, and the game took each one
    NotTaken,  // a press was not taken (Failure says why); the ones before it were
    Unknown,   // a probe it had to decide on read as no colour of the game; it pressed on
               // nothing it could not read
};

struct TExchangeResult {
    TExchangeEnd End = TExchangeEnd::Done;
    // The presses the game took.
    int Taken = 0;
    // What became of the press that was not taken (NotTaken only).
    TPressResult Failure = TPressResult::Taken;

    bool operator==(const TExchangeResult&) const = default;
};

struct TClientPoint {
    int X = 0, Y = 0;
};

class TExchangeRun {
public:
    explicit TExchangeRun(TScreen& screen) : Screen(screen) {}

    // One press at `p`; false, with the end recorded, when the game did not take it. After
    // that the exchange presses no further.
    bool Press(TClientPoint p)
    {
        TPressResult result = Screen.PressAt(p.X, p.Y);
        if (result != TPressResult::Taken) {
            Result.End = TExchangeEnd::NotTaken;
            Result.Failure = result;
            return false;
        }
        ++Result.Taken;
        return true;
    }
    // Ends the exchange because a probe it needs read as unknown; false, for the caller to
    // pass on as it would a press not taken.
    bool Unknown()
    {
        Result.End = TExchangeEnd::Unknown;
        return false;
    }
    // Whether a press was made: until then, whatever was fetched of the screen is current.
    bool Pressed() const { return Result.Taken > 0; }

    TScreen& Screen;
    TExchangeResult Result;
};
