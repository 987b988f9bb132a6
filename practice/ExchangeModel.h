// An in-memory stand-in for the game's hero-exchange screen: it shows the colours the
// program probes for and applies presses with the game's rules. The tests drive the
// automation against it and the practice exchange screen shows it in a window.
#pragma once

#include <string>
#include <vector>

#include "picture/Screen.h"

// One creature stack; Creature 0 means the slot is empty.
struct TStack {
    int Creature = 0;
    int Count = 0;
    bool operator==(const TStack&) const = default;
};

struct TPress {
    int X = 0;
    int Y = 0;
    bool operator==(const TPress&) const = default;
};

// The exchange screen's signature: ten points in the strip between the heroes' halves and
// the colours shown there while the screen is up.
struct TSignatureProbe {
    int X;
    int Y;
    COLORREF Colour;
};
extern const TSignatureProbe ExchangeSignature[10];

class TExchangeModel : public TScreen {
public:
    // False: the game shows some other screen, so the exchange-screen signature is absent.
    bool Showing = true;

    // Army slots 1..7 of each hero; index 0 is unused.
    TStack Left[8];
    TStack Right[8];
    // The selected stack: side 0 none, 1 left, 2 right; slot 1..7.
    int SelectedSide = 0;
    int SelectedSlot = 0;

    // Equipment groups 1..17 of each hero; 0 is an empty slot, anything else an item.
    // Groups 1 to 3 hold marker items.
    int LeftItem[18] = {};
    int RightItem[18] = {};
    // The item held on the cursor, 0 for none, and the group it was taken from: an item
    // goes down only in a slot of its own group (0: not known, fits any slot).
    int Hand = 0;
    int HandGroup = 0;

    // Every press, in order, and every event the game would not have done quietly
    // (an information window opened, a refused move): a plan that causes one is at fault.
    std::vector<TPress> Presses;
    std::vector<std::string> Faults;
    long Reads = 0;

    COLORREF PixelAt(int x, int y) override;
    // Always handled: the model never hangs.
    TPressResult PressAt(int x, int y) override;
};
