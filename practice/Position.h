// Position files of the practice exchange screen: a readable text form of the exchange-screen
// model (the armies, the equipment, the hand, the selection) that the practice screen starts
// from, and the same form extended with the press log and faults that it writes for tests.
//
// One statement a line; "#" starts a comment; blank lines are ignored:
//
//   screen exchange            the exchange screen shows (or: screen other)
//   left slot 3: 12 x 40       left army slot 3 holds 40 of creature 12
//   right item 13: 7           right equipment group 13 holds item 7 (in a marker group,
//                              1 to 3, an item below 0 is one without the marker)
//   hand: 5 group 4            the cursor holds item 5, taken from group 4 (hand: 0 for
//                              nothing; "hand: 5" alone leaves its group open; an item
//                              without the marker, below 0, is held with its group only)
//   selected: right 2          the selected stack (or: selected: none)
//   press 88 145               one press received, in order (state files only)
//   fault <text>               one fault of the plan (state files only)
//
// Slots and groups not mentioned are empty.
#pragma once

#include <string>

#include "practice/ExchangeModel.h"

// Replaces `model` with the position in `text`. On failure returns false, sets `error` to
// "line N: ..." and leaves `model` as it was.
bool ParsePosition(const std::string& text, TExchangeModel& model, std::string& error);

// Reads the position file at `path` into `model`, as ParsePosition does; a file that cannot
// be read fails with `error` empty.
bool LoadPosition(const char* path, TExchangeModel& model, std::string& error);

// The position of `model` as text; with `withLog` also its presses and faults.
std::string FormatPosition(const TExchangeModel& model, bool withLog);
