#include "automation/ExchangeRun.h"

bool TExchangeRun::AwaitProof(const TProof& proof)
{
    if (!ProofWanted)
        return true;
    // Only the first presses that had to show are checked: once the game was seen taking
    // presses, it takes the rest, and each check costs a read.
    ProofWanted = false;
    do {
        Screen.WillRead(proof.Area());
        for (int i = 0; i < proof.Count; ++i) {
            COLORREF now = Screen.PixelAt(proof.Point[i].X, proof.Point[i].Y);
            // A probe read as unknown is the same colour as nothing, so it counts as changed.
            if (!SameColour(now, proof.Before[i]))
                return true;
        }
    } while (Screen.LookAgain());
    Result.End = TExchangeEnd::Ignored;
    return false;
}
