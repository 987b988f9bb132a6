#include "automation/ExchangeRun.h"

namespace {

// What the proof's points show at one look.
enum class TProofShows { Made, Before, Neither };

// Whether `now`, read at the point, may be what the presses must make there: an unknown
// read may be anything, an unreadable one is nothing.
bool ShowsMade(COLORREF now, const TProofPoint& point)
{
    if (now == CLR_UNKNOWN)
        return true;
    if (point.AnyBut)
        return now != CLR_INVALID && !SameColour(now, point.Made);
    return SameColour(now, point.Made);
}

TProofShows ProofShows(TScreen& screen, const TProof& proof)
{
    bool made = true, before = true;
    for (int i = 0; i < proof.Count; ++i) {
        const TProofPoint& point = proof.Points[i];
        COLORREF now = screen.PixelAt(point.Point.X, point.Point.Y);
        made = ShowsMade(now, point) && made;
        // An unknown read is the same colour as nothing: a picture read as unknown at a
        // point has changed there.
        before = SameColour(now, point.Before) && before;
    }
    return made ? TProofShows::Made : before ? TProofShows::Before : TProofShows::Neither;
}

}  // namespace

bool TExchangeRun::AwaitProof(const TProof& proof)
{
    if (!ProofWanted)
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
    Result.End = shows == TProofShows::Before ? TExchangeEnd::Ignored : TExchangeEnd::Unconfirmed;
    return false;
}
