#include "automation/ExchangeRun.h"

namespace {

// Whether `now`, read as a colour at the point, is what the presses must make there; an
// unreadable read is nothing.
bool ShowsMade(COLORREF now, const TProofPoint& point)
{
    if (point.AnyBut)
        return now != CLR_INVALID && !SameColour(now, point.Made);
    return SameColour(now, point.Made);
}

}  // namespace

// An unknown read (a smoothed picture's uneven pixel) may stand beside the made state, since
// the pixels around a probe change with the item or stack: it neither confirms nor denies it.
// So the state counts as made when every point read as a colour shows it and, in each slot
// the presses must change, a point they must change was read and shows it. Unknown reads
// never prove the presses made: a slot whose changing points all read unknown may show
// anything (presses taken in part leave one slot as before, or empty), and is not made.
TProofShows ProofShows(TScreen& screen, const TProof& proof)
{
    // By side (0 when not told): whether the presses must change a point there, and whether
    // such a point was read as made.
    bool mustChange[3] = {}, changeSeen[3] = {};
    bool made = true, before = true;
    for (int i = 0; i < proof.Count; ++i) {
        const TProofPoint& point = proof.Points[i];
        int side = point.Side >= 0 && point.Side <= 2 ? point.Side : 0;
        COLORREF now = screen.PixelAt(point.Point.X, point.Point.Y);
        mustChange[side] = mustChange[side] || point.MustChange();
        if (now != CLR_UNKNOWN) {
            bool shows = ShowsMade(now, point);
            made = shows && made;
            changeSeen[side] = changeSeen[side] || (shows && point.MustChange());
        }
        // An unknown read is the same colour as nothing: a picture read as unknown at a
        // point has changed there.
        before = SameColour(now, point.Before) && before;
    }
    bool anyChange = false;
    for (int side = 0; side < 3; ++side) {
        made = made && changeSeen[side] == mustChange[side];
        anyChange = anyChange || mustChange[side];
    }
    return made && anyChange ? TProofShows::Made : before ? TProofShows::Before : TProofShows::Neither;
}

bool TExchangeRun::AwaitProof(const TProof& proof)
{
    if (!ProofWanted || !proof.Shows())
        return true;
    // Only the first presses that had to show are checked: once the game was seen taking
    // presses, it takes the rest, and each check costs a read.
    ProofWanted = false;
    TProofShows shows = TProofShows::Before;
    // A picture on its way may show the screen as it was, or as it stood between the
    // presses: only the last look decides.
    do {
        Screen.WillRead(proof.Area());
        shows = ProofShows(Screen, proof);
        if (shows == TProofShows::Made)
            return true;
    } while (Screen.LookAgain());
    Result.End = shows == TProofShows::Before ? TExchangeEnd::NoChangeSeen : TExchangeEnd::Unconfirmed;
    Looked = proof;
    return false;
}
