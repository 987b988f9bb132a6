// One exchange under way: every press of an exchange goes through it, so it counts the
// presses the game took and keeps how the exchange ended, for the action to tell.
#pragma once

#include "picture/Screen.h"

// How an exchange ended.
enum class TExchangeEnd {
    Done,      // it made every press it found to make, and the game took each one
    NotTaken,  // a press was not taken (Failure says why); the ones before it were
    Unknown,   // a probe it had to decide on read as no colour of the game; it pressed on
               // nothing it could not read
    NoChangeSeen,  // the presses were taken, but where the first of them that had to
                   // change the screen should have changed it, it still showed as before at
                   // the last look: the game threw them away (a wrapper does so until it has
                   // the mouse) or its picture came later still; it pressed no further
    Unconfirmed,  // the presses were taken, but where the first of them that had to change
                  // the screen should have changed it, it showed neither what it showed
                  // before them nor what they must make, for as long as it was looked at:
                  // the game may have taken them in part (a wrapper may swallow only the
                  // click that gives it the mouse), or its picture is late; it pressed no
                  // further. Also every press made when none of them could show on the
                  // probes: nothing seen tells that the game took them
    ShownLate,  // never an exchange's own end: a look after a NoChangeSeen end found what the
                // first presses must make (LookAtProof), so the game took them and the
                // exchange stands stopped after them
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

    bool operator==(const TClientPoint&) const = default;
};

// A probe point that presses must change: what it showed before them, and what they must
// make it show.
struct TProofPoint {
    TClientPoint Point;
    COLORREF Before = CLR_INVALID;
    // The colour the presses make it show; where AnyBut is set, any colour but this one
    // (an empty left marker slot has no colour of its own, only not the marker's).
    COLORREF Made = CLR_INVALID;
    bool AnyBut = false;
    // The hero whose slot the point lies in (LeftSide or RightSide, automation/ArmySlots.h;
    // 0 when not told): a proof covers one slot of each side at most.
    int Side = 0;

    // Whether the presses must change what the point shows: a point they leave as it was
    // shows the same whether or not the game took them.
    bool MustChange() const { return AnyBut ? SameColour(Before, Made) : !SameColour(Before, Made); }

    bool operator==(const TProofPoint&) const = default;
};

// The probe points of the first presses that must change the screen: the whole state those
// presses must make there. It proves something only where a point must change (Shows):
// points the presses leave as they were may stand with them, as what must stay.
struct TProof {
    // Two army slots of four probes each, the most a proof needs (an equipment group has
    // two slots of at most three).
    static constexpr int Most = 8;
    TProofPoint Points[Most];
    int Count = 0;

    // Adds point p of `side`'s slot, which showed `before` and must show `made`; a point
    // past the most is left out, and the proof rests on those it holds.
    void Add(TClientPoint p, COLORREF before, COLORREF made, int side = 0) { Put({p, before, made, false, side}); }
    // Adds point p of `side`'s slot, which showed `before` and must show any colour but
    // `gone`.
    void AddAnyBut(TClientPoint p, COLORREF before, COLORREF gone, int side = 0)
    {
        Put({p, before, gone, true, side});
    }
    // Whether any point must change: a proof all of whose points may show as before shows
    // the same whether or not the game took the presses, and is no proof.
    bool Shows() const
    {
        for (int i = 0; i < Count; ++i)
            if (Points[i].MustChange())
                return true;
        return false;
    }
    // The area that holds every point.
    TRect Area() const
    {
        TRect area;
        for (int i = 0; i < Count; ++i)
            area.Include(Points[i].Point.X, Points[i].Point.Y);
        return area;
    }

    bool operator==(const TProof& other) const
    {
        if (Count != other.Count)
            return false;
        for (int i = 0; i < Count; ++i)
            if (!(Points[i] == other.Points[i]))
                return false;
        return true;
    }

private:
    void Put(const TProofPoint& point)
    {
        if (Count < Most)
            Points[Count++] = point;
    }
};

// What a proof's points show at one look: what the presses must make (every point read as
// a colour shows it, and in each slot where the presses must change a point, such a point
// read as a colour), every point as before them, or anything else.
enum class TProofShows { Made, Before, Neither };
TProofShows ProofShows(TScreen& screen, const TProof& proof);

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
    // a run: reads them again, looking again while the screen allows, until they show the
    // whole state the presses must make. False, with the end recorded, when they do not: a
    // game that throws presses away changes nothing (NoChangeSeen), and one that took them
    // in part leaves a state that later presses would make worse (Unconfirmed); an exchange
    // that went on would be told as done. A probe read as unknown is no proof either way:
    // the state made must show at the points read as colours, a changing one among them in
    // each slot, and it no longer shows the screen as before (ProofShows). A proof
    // that does not show (TProof::Shows) is passed over unread: the run waits for the next.
    bool AwaitProof(const TProof& proof);
    // After the run's last press: presses none of which could show on the probes leave
    // nothing seen that tells the game took them, so such a run ends as Unconfirmed, never
    // as done.
    void Close()
    {
        if (ProofWanted && Result.End == TExchangeEnd::Done && Result.Taken > 0)
            Result.End = TExchangeEnd::Unconfirmed;
    }
    // The proof of a run that ended NoChangeSeen: what a later look may ask again.
    const TProof& LastProof() const { return Looked; }
    // Whether the run has yet to see the screen follow its presses (AwaitProof): the proof
    // of the first presses that must show is kept until then.
    bool WantsProof() const { return ProofWanted; }

    TScreen& Screen;
    TExchangeResult Result;

private:
    bool ProofWanted;
    TProof Looked;
};
