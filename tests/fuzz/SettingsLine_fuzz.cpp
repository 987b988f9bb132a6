// libFuzzer target for the settings file reader: it must never crash, and it must agree
// with a slow, independent reading of the same rules, line by line and for a whole file, the
// actions' key lines included.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/Settings.h"

namespace {

// The rules read again by string handling instead of arithmetic: strip what may come
// first, check every remaining character, then compare the digits with the limits as text.
std::optional<int32_t> SlowRead(const std::string& line)
{
    size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    std::string s = line.substr(start);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.erase(0, 1);
    }
    bool hex = false;
    for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
        std::string p = prefix;
        if (s.compare(0, p.size(), p) == 0) {
            hex = true;
            s.erase(0, p.size());
            break;
        }
    }
    if (s.empty())
        return std::nullopt;
    const std::string allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
    if (s.find_first_not_of(allowed) != std::string::npos)
        return std::nullopt;
    size_t firstSignificant = s.find_first_not_of('0');
    s = firstSignificant == std::string::npos ? "0" : s.substr(firstSignificant);
    if (hex) {
        if (s.size() > 8)
            return std::nullopt;
        uint32_t bits = static_cast<uint32_t>(std::stoul(s, nullptr, 16));
        return static_cast<int32_t>(negative ? ~bits + 1 : bits);
    }
    const std::string limit = negative ? "2147483648" : "2147483647";
    if (s.size() > limit.size() || (s.size() == limit.size() && s > limit))
        return std::nullopt;
    long long magnitude = std::stoll(s);
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::string SlowLine(const std::string& text, int index)
{
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i <= index; ++i)
        if (!std::getline(in, line))
            return "";
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    return line;
}

// The key lines' rules read again: a number from 1 to 2047 (Alt, Ctrl and Shift above the
// low byte) whose low byte is a key that may stand alone (no mouse button, no modifier key,
// no stand-in) names a key; 0 is off.
const std::set<int> NotKeys = {0x00, 0x01, 0x02, 0x04, 0x05, 0x06, 0x10, 0x11, 0x12, 0x5B, 0x5C,
                               0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xE5, 0xE7, 0xFF};

std::optional<int32_t> SlowKey(const std::string& line)
{
    std::optional<int32_t> value = SlowRead(line);
    if (!value || *value == 0)
        return value;
    if (*value < 0 || *value > 2047 || NotKeys.count(*value % 256))
        return std::nullopt;
    return value;
}

// The packed keys of the actions: the named ones, each number to the first line naming it,
// then the defaults of the others where no line named that number.
std::vector<int32_t> SlowKeys(const std::string& input)
{
    std::vector<std::optional<int32_t>> named;
    std::set<int32_t> claimed;
    for (int row = 0; row < HotkeyCount; ++row) {
        std::optional<int32_t> key = SlowKey(SlowLine(input, 3 + row));
        if (key && *key != 0 && !claimed.insert(*key).second)
            key = 0;
        named.push_back(key);
    }
    std::vector<int32_t> keys;
    for (int row = 0; row < HotkeyCount; ++row) {
        int32_t fallback = static_cast<int32_t>(Hotkeys[row].Key + 256 * Hotkeys[row].Modifiers);
        keys.push_back(named[row] ? *named[row] : claimed.count(fallback) ? 0 : fallback);
    }
    return keys;
}

void Disagree(const char* what, const std::string& input)
{
    std::fprintf(stderr, "disagreement on %s for a %zu-byte input\n", what, input.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);

    // The whole input as one line.
    int32_t value = 0;
    bool read = ParseSettingsLine(input, value);
    std::optional<int32_t> slow = SlowRead(input);
    if (read != slow.has_value() || (read && value != *slow))
        Disagree("one line", input);

    // The whole input as a file.
    int32_t values[3] = {};
    int count = ReadSettingsText(input, values);
    int slowCount = 0;
    for (; slowCount < 3; ++slowCount) {
        std::string line = SlowLine(input, slowCount);
        if (SettingsLine(input, slowCount) != line)
            Disagree("line splitting", input);
        std::optional<int32_t> v = SlowRead(line);
        if (!v)
            break;
        if (slowCount < count && values[slowCount] != *v)
            Disagree("file value", input);
    }
    if (count != slowCount)
        Disagree("lines read", input);

    // The keys of the whole input as a file.
    TKeyBindings keys = ReadKeyLines(input);
    std::vector<int32_t> slowKeys = SlowKeys(input);
    std::set<int32_t> bound;
    for (int row = 0; row < HotkeyCount; ++row) {
        if (SettingsLine(input, 3 + row) != SlowLine(input, 3 + row))
            Disagree("key line splitting", input);
        if (PackBinding(keys[row]) != slowKeys[row])
            Disagree("key", input);
        if (keys[row] != KeyOff && !bound.insert(PackBinding(keys[row])).second)
            Disagree("a key bound twice", input);
    }
    // Written and read again, the values and the keys stay as they were.
    std::string written = FormatSettings(values[0], values[1], values[2], keys);
    int32_t again[3] = {};
    if (ReadSettingsText(written, again) != 3 || ReadKeyLines(written) != keys)
        Disagree("written and read again", input);
    for (int i = 0; i < count; ++i)
        if (again[i] != values[i])
            Disagree("value written and read again", input);
    return 0;
}
