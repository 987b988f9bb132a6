// What the players' guides must quote, and how a quote is found in a guide.
#include "tests/GuideQuotes.h"

#include <cstring>

#include "automation/Hotkeys.h"
#include "shell/ActionNames.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte after the character that starts at `at`.
size_t NextCharacter(const std::string& text, size_t at)
{
    ++at;
    while (at < text.size() && IsContinuation(text[at]))
        ++at;
    return at;
}

// A text's fixed pieces, with the count of placeholders before each: Gaps[0] those before
// the first piece, Gaps[i] those between piece i-1 and piece i, Gaps.back() those after the
// last.
struct TPattern {
    std::vector<std::string> Pieces;
    std::vector<int> Gaps;
};

TPattern PatternOf(const std::string& text)
{
    TPattern pattern;
    pattern.Gaps.push_back(0);
    std::string piece;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{' && at + 2 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 2] == '}') {
            if (!piece.empty()) {
                pattern.Pieces.push_back(piece);
                pattern.Gaps.push_back(0);
                piece.clear();
            }
            ++pattern.Gaps.back();
            at += 2;
            continue;
        }
        piece.push_back(text[at]);
    }
    if (!piece.empty()) {
        pattern.Pieces.push_back(piece);
        pattern.Gaps.push_back(0);
    }
    return pattern;
}

bool At(const std::string& guide, size_t at, const std::string& piece)
{
    return guide.compare(at, piece.size(), piece) == 0;
}

// Whether pieces `index` on follow in `guide` from byte `from`, the first after Gaps[index]
// placeholders' worth of characters (1 to PlaceholderLength each).
bool FollowFrom(const std::string& guide, const TPattern& pattern, size_t index, size_t from)
{
    int gap = pattern.Gaps[index];
    if (index == pattern.Pieces.size())
        return gap == 0 || from < guide.size();
    const std::string& piece = pattern.Pieces[index];
    size_t at = from;
    for (int skipped = 0; skipped <= gap * PlaceholderLength && at < guide.size(); ++skipped) {
        if (skipped >= gap && At(guide, at, piece) && FollowFrom(guide, pattern, index + 1, at + piece.size()))
            return true;
        at = NextCharacter(guide, at);
    }
    return false;
}

// The separators a table of keys puts between a key and its action's name: spaces, quotation
// marks, dashes and a colon, in ASCII and in the Russian typography's UTF-8.
const char* const KeySeparators[] = {" ", "\"", ":", "-", "|", "\xC2\xAB", "\xC2\xBB", "\xE2\x80\x93", "\xE2\x80\x94",
    "\xE2\x80\x9C", "\xE2\x80\x9D"};

// The start of the separator that ends right before `end`, or `end` when none does.
size_t SeparatorBefore(const std::string& guide, size_t end)
{
    for (const char* separator : KeySeparators) {
        size_t length = std::strlen(separator);
        if (end >= length && guide.compare(end - length, length, separator) == 0)
            return end - length;
    }
    return end;
}

bool IsWordCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string GuideForComparing(const std::string& guide)
{
    std::string text = guide.compare(0, 3, "\xEF\xBB\xBF") == 0 ? guide.substr(3) : guide;
    std::string out;
    bool space = false;
    for (char c : text) {
        if (IsSpace(c)) {
            space = true;
            continue;
        }
        if (space && !out.empty())
            out.push_back(' ');
        space = false;
        out.push_back(c);
    }
    return out;
}

bool Quotes(const std::string& guide, const std::string& text)
{
    TPattern pattern = PatternOf(GuideForComparing(text));
    if (pattern.Pieces.empty())
        return true;
    const std::string& first = pattern.Pieces[0];
    // A placeholder before the first piece asks for a character before it.
    size_t from = pattern.Gaps[0] > 0 ? 1 : 0;
    for (size_t at = guide.find(first, from); at != std::string::npos; at = guide.find(first, at + 1))
        if (FollowFrom(guide, pattern, 1, at + first.size()))
            return true;
    return false;
}

bool NamesKey(const std::string& guide, const std::string& key, const std::string& action)
{
    for (size_t at = guide.find(action); at != std::string::npos; at = guide.find(action, at + 1)) {
        size_t end = at;
        for (int separators = 0; separators < 8; ++separators) {
            size_t before = SeparatorBefore(guide, end);
            if (before == end)
                break;
            end = before;
        }
        if (end < key.size() || guide.compare(end - key.size(), key.size(), key) != 0)
            continue;
        size_t start = end - key.size();
        if (start == 0 || !IsWordCharacter(guide[start - 1]))
            return true;
    }
    return false;
}

bool ShownOnlyWithin(TText name)
{
    return name == TText::ClicksOne || name == TText::ClicksFew || name == TText::ClicksMany ||
           name == TText::VersionLine;
}

std::string FirstScreen(const std::string& guide)
{
    size_t at = 0;
    for (int line = 0; line < FirstScreenLines; ++line) {
        size_t end = guide.find('\n', at);
        if (end == std::string::npos)
            return guide;
        at = end + 1;
    }
    return guide.substr(0, at);
}

std::vector<std::string> MissingFromGuide(const std::string& guide, TLanguage language)
{
    std::string text = GuideForComparing(guide);
    std::string first = GuideForComparing(FirstScreen(guide));
    std::vector<std::string> missing;
    for (const THotkey& hotkey : Hotkeys) {
        std::string action = TextIn(language, ActionNameText(hotkey));
        if (!NamesKey(first, hotkey.Name, action))
            missing.push_back(std::string(hotkey.Name) + " with \"" + action + "\" on the first screen");
    }
    for (int name = 0; name < static_cast<int>(TText::Count); ++name) {
        if (ShownOnlyWithin(static_cast<TText>(name)))
            continue;
        const char* shown = TextIn(language, static_cast<TText>(name));
        if (!Quotes(text, shown))
            missing.push_back(std::string("the text \"") + shown + "\"");
    }
    return missing;
}
