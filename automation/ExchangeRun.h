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
    Ignored,   // the presses were taken, but what the first of them that had to change the
               // screen should have changed still shows as before: the game threw them
               // away (a wrapper does so until it has the mouse), and it pressed no further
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

// Probe points that presses must have changed, with what they showed before them.
struct TProof {
    // Two army slots of four probes each, the most a proof needs (an equipment group has
    // two slots of at most three).
    static constexpr int Most = 8;
    TClientPoint Point[Most];
    COLORREF Before[Most] = {};
    int Count = 0;

    // Adds point p, which showed `before`; a point past the most is left out, and the
    // proof rests on those it holds.
    void Add(TClientPoint p, COLORREF before)
    {
        if (Count == Most)
            return;
        Point[Count] = p;
        Before[Count++] = before;
    }
    // The area that holds every point.
    TRect Area() const
    {
        TRect area;
        for (int i = 0; i < Count; ++i)
            area.Include(Point[i].X, Point[i].Y);
        return area;
    }
};

class TExchangeRun {
public:
    // `wantProof`: the first presses that must show are looked for on the screen
    // (AwaitProof); a run that only counts the presses ahead makes none, so it looks for
    // nothing.
    explicit TExchangeRun(TScreen& screen, bool wantProof = true) : Screen(screen), ProofWanted(wantProof) {}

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
    // After presses that must have changed what the proof's points show, the first time in
    // a run: reads them again, looking again while the screen allows, until one shows
    // otherwise. False, with the end recorded, when none does: a game that throws presses
    // away changes nothing, and an exchange that goes on would be told as done. A probe
    // read as unknown is no proof either way and counts as changed.
    bool AwaitProof(const TProof& proof);
    // Whether the run has yet to see the screen follow its presses (AwaitProof): the proof
    // of the first presses that must show is kept until then.
    bool WantsProof() const { return ProofWanted; }

    TScreen& Screen;
    TExchangeResult Result;

private:
    bool ProofWanted;
};
