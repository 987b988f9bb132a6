/*
 * Reads and writes an exchange-screen position as text, one statement a line. LoadPosition fetches
 * the file and passes it to ParsePosition, which runs each line through Statement into a fresh
 * model and hands that over only when the whole text is accepted. Statement splits a line with
 * Words and checks its numbers with Number. FormatPosition writes the same statements back, with
 * presses and faults only when asked.
 */
#include "practice/Position.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "automation/ArmySlots.h"

namespace {

// Runs of separators give no empty words, so "left slot 3: 25 x 10" becomes left, slot, 3, 25, x,
// 10, the six words Statement counts.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        // The colon after "slot 3" or "hand" is only there for the reader.
        if (c == ' ' || c == '\t' || c == '\r' || c == ':') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// Accepts a whole word only: from_chars stops at the first character that is no digit, so "12a"
// leaves ptr short of the end and fails, as do "+5" and a number too large for int. `value` is
// left alone on failure.
bool Number(const std::string& word, int low, int high, int& value)
{
    int v = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || ptr != end || v < low || v > high)
        return false;
    value = v;
    return true;
}

// One statement; on failure `error` says what is wrong with it.
bool Statement(const std::string& line, TExchangeModel& model, bool seenSlot[3][8], bool seenItem[3][18],
               std::string& error)
{
    // A fault's text is free: it may hold anything, comment signs included.
    if (line.rfind("fault ", 0) == 0) {
        // Six characters are the length of "fault ". This runs before the # cut and the splitting,
        // so the text keeps its signs, colons and spacing.
        model.Faults.push_back(line.substr(6));
        return true;
    }
    std::string code = line.substr(0, line.find('#'));
    std::vector<std::string> w = Words(code);
    if (w.empty())
        return true;

    if (w[0] == "screen") {
        if (w.size() == 2 && (w[1] == "exchange" || w[1] == "other")) {
            model.Showing = w[1] == "exchange";
            return true;
        }
        error = "expected \"screen exchange\" or \"screen other\"";
        return false;
    }
    if (w[0] == "left" || w[0] == "right") {
        int side = w[0] == "left" ? LeftSide : RightSide;
        int n = 0;
        if (w.size() == 6 && w[1] == "slot" && w[4] == "x") {
            int creature = 0, count = 0;
            if (!Number(w[2], 1, 7, n)) {
                error = "slot must be 1 to 7";
                return false;
            }
            if (!Number(w[3], 1, 9999, creature) || !Number(w[5], 1, 999999, count)) {
                error = "expected \"<creature 1-9999> x <count 1-999999>\"";
                return false;
            }
            // A second stack for the same slot is refused rather than overwriting the first;
            // screen, hand and selected lines may repeat, and the last one counts.
            if (seenSlot[side][n]) {
                error = "slot given twice";
                return false;
            }
            seenSlot[side][n] = true;
            (side == LeftSide ? model.Left : model.Right)[n] = TStack{creature, count};
            return true;
        }
        if (w.size() == 4 && w[1] == "item") {
            int item = 0;
            if (!Number(w[2], 1, 17, n)) {
                error = "item group must be 1 to 17";
                return false;
            }
            // Groups 1 to 3 go down to -9999 for unmarked items; 0 lies within that range but
            // means an empty slot, so it is refused separately.
            if (!Number(w[3], n <= 3 ? -9999 : 1, 9999, item) || item == 0) {
                error = n <= 3 ? "item must be 1 to 9999, or -9999 to -1 for one without the marker"
                               : "item must be 1 to 9999";
                return false;
            }
            if (seenItem[side][n]) {
                error = "item group given twice";
                return false;
            }
            seenItem[side][n] = true;
            (side == LeftSide ? model.LeftItem : model.RightItem)[n] = item;
            return true;
        }
        error = "expected \"" + w[0] + " slot <n>: <creature> x <count>\" or \"" + w[0] + " item <group>: <item>\"";
        return false;
    }
    if (w[0] == "hand") {
        // Number writes straight into the model, so a refused line can leave Hand changed;
        // ParsePosition drops the whole model in that case.
        if (w.size() == 2 && Number(w[1], 0, 9999, model.Hand)) {
            model.HandGroup = 0;
            return true;
        }
        // An item without the marker is held only with its marker group.
        if (w.size() == 4 && w[2] == "group" && Number(w[1], -9999, 9999, model.Hand) && model.Hand != 0 &&
            Number(w[3], 1, 17, model.HandGroup) && (model.Hand > 0 || model.HandGroup <= 3))
            return true;
        error = "expected \"hand: <item or 0>\" or \"hand: <item> group <1-17>\"";
        return false;
    }
    if (w[0] == "selected") {
        if (w.size() == 2 && w[1] == "none") {
            model.SelectedSide = 0;
            model.SelectedSlot = 0;
            return true;
        }
        int slot = 0;
        if (w.size() == 3 && (w[1] == "left" || w[1] == "right") && Number(w[2], 1, 7, slot)) {
            model.SelectedSide = w[1] == "left" ? LeftSide : RightSide;
            model.SelectedSlot = slot;
            return true;
        }
        error = "expected \"selected: none\" or \"selected: left|right <slot>\"";
        return false;
    }
    if (w[0] == "press") {
        TPress p;
        if (w.size() == 3 && Number(w[1], -32768, 32767, p.X) && Number(w[2], -32768, 32767, p.Y)) {
            model.Presses.push_back(p);
            return true;
        }
        error = "expected \"press <x> <y>\"";
        return false;
    }
    error = "unknown statement \"" + w[0] + "\"";
    return false;
}

}  // namespace

bool ParsePosition(const std::string& text, TExchangeModel& model, std::string& error)
{
    TExchangeModel parsed;
    // Indexed by side and number directly, so row 0 and column 0 stay unused.
    bool seenSlot[3][8] = {};
    bool seenItem[3][18] = {};
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Words would skip a carriage return anyway, but a fault's text is taken raw and would
        // keep it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string why;
        if (!Statement(line, parsed, seenSlot, seenItem, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    // Checked after the last line so that a selected line may come before the line that fills its
    // slot.
    if (parsed.SelectedSide != 0) {
        const TStack* side = parsed.SelectedSide == LeftSide ? parsed.Left : parsed.Right;
        if (side[parsed.SelectedSlot].Creature == 0) {
            error = "the selected slot is empty";
            return false;
        }
    }
    // Replaces everything, the log and read count included; on any failure above, the caller's
    // model is untouched.
    model = parsed;
    return true;
}

bool LoadPosition(const char* path, TExchangeModel& model, std::string& error)
{
    error.clear();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that cannot be opened returns false with `error` empty, which tells it from a faulty
    // text, whose error is never empty. An empty file is no failure and gives a default model.
    if (!in)
        return false;
    return ParsePosition(text.str(), model, error);
}

std::string FormatPosition(const TExchangeModel& model, bool withLog)
{
    std::ostringstream out;
    out << "screen " << (model.Showing ? "exchange" : "other") << "\n";
    for (int side : {LeftSide, RightSide}) {
        const TStack* army = side == LeftSide ? model.Left : model.Right;
        for (int i = 1; i <= 7; ++i)
            if (army[i].Creature != 0)
                out << (side == LeftSide ? "left" : "right") << " slot " << i << ": " << army[i].Creature << " x "
                    << army[i].Count << "\n";
    }
    for (int side : {LeftSide, RightSide}) {
        const int* items = side == LeftSide ? model.LeftItem : model.RightItem;
        for (int g = 1; g <= 17; ++g)
            if (items[g] != 0)
                out << (side == LeftSide ? "left" : "right") << " item " << g << ": " << items[g] << "\n";
    }
    out << "hand: " << model.Hand;
    // A hand of 7 with HandGroup 0 is written "hand: 7", which reads back with group 0 again.
    if (model.Hand != 0 && model.HandGroup != 0)
        out << " group " << model.HandGroup;
    out << "\n";
    if (model.SelectedSide == 0)
        out << "selected: none\n";
    else
        out << "selected: " << (model.SelectedSide == LeftSide ? "left " : "right ") << model.SelectedSlot << "\n";
    if (withLog) {
        for (const TPress& p : model.Presses)
            out << "press " << p.X << " " << p.Y << "\n";
        // Taken by value: the line breaks are replaced in a copy, and the model's own text stays
        // as it was.
        for (std::string f : model.Faults) {
            // One fault a line, whatever the text holds.
            for (char& c : f)
                if (c == '\n' || c == '\r')
                    c = ' ';
            out << "fault " << f << "\n";
        }
    }
    return out.str();
}
