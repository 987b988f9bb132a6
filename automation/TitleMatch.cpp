#include "automation/TitleMatch.h"

namespace {

unsigned char FoldCase(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0)
        return static_cast<unsigned char>(c - 0x20);
    return c;
}

bool LetterOrDigit(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

}  // namespace

TTitleMatch TitleMatch(const char* entry, const char* windowTitle)
{
    const unsigned char* e = reinterpret_cast<const unsigned char*>(entry);
    const unsigned char* t = reinterpret_cast<const unsigned char*>(windowTitle);
    for (; *e != 0; ++e, ++t)
        if (*t == 0 || FoldCase(*e) != FoldCase(*t))
            return TTitleMatch::None;
    if (*t == 0)
        return TTitleMatch::Exact;
    // "Heroes of Might and Magic IIII" is another name, "...III: Complete" the same game.
    if (e == reinterpret_cast<const unsigned char*>(entry) || LetterOrDigit(*t))
        return TTitleMatch::None;
    return TTitleMatch::Prefix;
}

int PickGameWindow(const std::vector<TTitleCandidate>& candidates)
{
    int first = -1;
    int foreground = -1;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const TTitleCandidate& c = candidates[i];
        if (c.Match == TTitleMatch::Exact)
            return i;
        if (c.Match != TTitleMatch::Prefix)
            continue;
        if (first < 0)
            first = i;
        if (foreground < 0 && c.Foreground)
            foreground = i;
    }
    return foreground >= 0 ? foreground : first;
}
