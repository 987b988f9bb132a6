#include "automation/TitleMatch.h"

namespace {

// The capital of a letter whose capital lies a fixed distance before it: ASCII, Cyrillic
// (the basic letters and those with marks, as Ё) and U+00E0-U+00FF, which under Windows-1252
// show the Windows-1251 bytes of the Cyrillic small letters: folded like those bytes, the
// two pairs that are no letters of Latin-1 (ч and Ч show as the division and multiplication
// signs, я and Я as ÿ and ß) included.
wchar_t FoldCase(wchar_t c)
{
    if (c >= L'a' && c <= L'z')
        return static_cast<wchar_t>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFF)
        return static_cast<wchar_t>(c - 0x20);
    if (c >= 0x430 && c <= 0x44F)
        return static_cast<wchar_t>(c - 0x20);
    if (c >= 0x450 && c <= 0x45F)
        return static_cast<wchar_t>(c - 0x50);
    return c;
}

bool LetterOrDigit(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c >= 0x80;
}

}  // namespace

TTitleMatch TitleMatch(const wchar_t* entry, const wchar_t* windowTitle)
{
    const wchar_t* e = entry;
    const wchar_t* t = windowTitle;
    for (; *e != 0; ++e, ++t)
        if (*t == 0 || FoldCase(*e) != FoldCase(*t))
            return TTitleMatch::None;
    if (*t == 0)
        return TTitleMatch::Exact;
    // "Heroes of Might and Magic IIII" is another name, "...III: Complete" the same game.
    if (e == entry || LetterOrDigit(*t))
        return TTitleMatch::None;
    return TTitleMatch::Prefix;
}

TTitleMatch TitleMatch(const TEntryForms& entry, const wchar_t* windowTitle)
{
    TTitleMatch best = TTitleMatch::None;
    for (const std::wstring& form : entry) {
        TTitleMatch match = TitleMatch(form.c_str(), windowTitle);
        if (match == TTitleMatch::Exact)
            return match;
        if (match == TTitleMatch::Prefix)
            best = match;
    }
    return best;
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
