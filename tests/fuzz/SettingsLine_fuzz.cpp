// libFuzzer target for the settings file reader: it must never crash, and it must agree
// with a slow, independent reading of the same rules, line by line and for a whole file.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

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
    return 0;
}
