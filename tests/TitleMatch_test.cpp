// How a title list entry matches window titles, read as text in each form its bytes take,
// and which of several matching windows is taken.
#include <gtest/gtest.h>

#include <string>

#include "automation/TitleMatch.h"

namespace {

const wchar_t* const English = L"Heroes of Might and Magic III";
// "Герои Меча и Магии III", the Russian edition's title where it runs under Windows-1251.
const wchar_t* const Russian =
    L"\u0413\u0435\u0440\u043E\u0438 \u041C\u0435\u0447\u0430 \u0438 \u041C\u0430\u0433\u0438\u0438 III";
// The same title's Windows-1251 bytes as Windows-1252 shows them: "Ãåðîè Ìå÷à è Ìàãèè III".
const wchar_t* const RussianUnder1252 =
    L"\u00C3\u00E5\u00F0\u00EE\u00E8 \u00CC\u00E5\u00F7\u00E0 \u00E8 \u00CC\u00E0\u00E3\u00E8\u00E8 III";

// The first part becomes a std::wstring because two plain pointers cannot be added.
std::wstring Then(const wchar_t* title, const wchar_t* rest)
{
    return std::wstring(title) + rest;
}

// Entry is the title from the list and Window the one a window shows; the order matters, since
// only the window's title may go on past the other. Both are std::wstring so that a case owns the
// text that Then builds for it.
struct TitleCase {
    std::wstring Entry;
    std::wstring Window;
    TTitleMatch Match;
    const char* Why;
};

// GoogleTest finds this by the argument's type and shows the reason in place of the raw bytes of
// the case. It has to stay in the namespace of TitleCase to be found.
void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << c.Why;
}

// Each table has its own fixture because TestWithParam fixes the type of the parameter.
class TitleRule : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleRule, MatchesEqualTitlesAndTitlesGoingOnWithAPunctuation)
{
    const TitleCase& c = GetParam();
    EXPECT_EQ(TitleMatch(c.Entry.c_str(), c.Window.c_str()), c.Match);
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleRule, ::testing::Values(
    TitleCase{English, L"Heroes of Might and Magic III", TTitleMatch::Exact, "equal"},
    TitleCase{English, L"HEROES OF MIGHT AND MAGIC iii", TTitleMatch::Exact, "equal but for case"},
    TitleCase{English, L"Heroes of Might and Magic III: Complete", TTitleMatch::Prefix, "Complete"},
    TitleCase{English, L"Heroes of Might and Magic III: The Shadow of Death", TTitleMatch::Prefix, "Shadow of Death"},
    TitleCase{English, L"Heroes of Might and Magic III: Horn of the Abyss", TTitleMatch::Prefix, "Horn of the Abyss"},
    TitleCase{English, L"heroes of might and magic III - HD", TTitleMatch::Prefix, "a dash, other case"},
    TitleCase{English, L"Heroes of Might and Magic III (1.4)", TTitleMatch::Prefix, "a space"},
    TitleCase{English, L"Heroes of Might and Magic IIII", TTitleMatch::None, "goes on with a letter"},
    TitleCase{English, L"Heroes of Might and Magic III2", TTitleMatch::None, "goes on with a digit"},
    TitleCase{English, L"Heroes of Might and Magic III\u00E9", TTitleMatch::None, "goes on with a Latin-1 letter"},
    TitleCase{English, L"Heroes of Might and Magic III\u0436", TTitleMatch::None, "goes on with a Cyrillic letter"},
    TitleCase{English, L"Heroes of Might and Magic II", TTitleMatch::None, "shorter"},
    TitleCase{English, L"Heroes of Might and Magic", TTitleMatch::None, "much shorter"},
    TitleCase{English, L"Heroes Chronicles: Heroes of Might and Magic III", TTitleMatch::None, "the entry inside"},
    TitleCase{English, L"", TTitleMatch::None, "an empty title"},
    TitleCase{Russian, Russian, TTitleMatch::Exact, "Russian, equal"},
    // "...: Полное Собрание"
    TitleCase{Russian,
              Then(Russian, L": \u041F\u043E\u043B\u043D\u043E\u0435 \u0421\u043E\u0431\u0440\u0430\u043D\u0438\u0435"),
              TTitleMatch::Prefix, "Russian, Complete"},
    // "...: Дыхание Cмерти", its "C" a Latin letter.
    TitleCase{Russian, Then(Russian, L": \u0414\u044B\u0445\u0430\u043D\u0438\u0435 C\u043C\u0435\u0440\u0442\u0438"),
              TTitleMatch::Prefix, "Russian, Shadow of Death"},
    // "ГЕРОИ МЕЧА И МАГИИ III"
    TitleCase{Russian,
              L"\u0413\u0415\u0420\u041E\u0418 \u041C\u0415\u0427\u0410 \u0418 \u041C\u0410\u0413\u0418\u0418 III",
              TTitleMatch::Exact, "Russian, equal but for case"},
    TitleCase{Russian, Then(Russian, L"\u0430"), TTitleMatch::None, "Russian, goes on with a Cyrillic letter"},
    // Under Windows-1252: "...: Ïîëíîå Ñîáðàíèå", "ÃÅÐÎÈ ÌÅ×À È ÌÀÃÈÈ III" (Ч and ч show as
    // the multiplication and division signs), "...à" (the Cyrillic а).
    TitleCase{RussianUnder1252, RussianUnder1252, TTitleMatch::Exact, "Russian under 1252, equal"},
    TitleCase{RussianUnder1252,
              Then(RussianUnder1252, L": \u00CF\u00EE\u00EB\u00ED\u00EE\u00E5 \u00D1\u00EE\u00E1\u00F0\u00E0\u00ED\u00E8\u00E5"),
              TTitleMatch::Prefix, "Russian under 1252, Complete"},
    TitleCase{RussianUnder1252,
              L"\u00C3\u00C5\u00D0\u00CE\u00C8 \u00CC\u00C5\u00D7\u00C0 \u00C8 \u00CC\u00C0\u00C3\u00C8\u00C8 III",
              TTitleMatch::Exact, "Russian under 1252, equal but for case"},
    TitleCase{RussianUnder1252, Then(RussianUnder1252, L"\u00E0"), TTitleMatch::None,
              "Russian under 1252, goes on with a letter beyond ASCII"},
    TitleCase{Russian, RussianUnder1252, TTitleMatch::None, "the text against the bytes under 1252"},
    TitleCase{Russian, English, TTitleMatch::None, "the other edition"},
    TitleCase{English, Russian, TTitleMatch::None, "the other edition, the other way"},
    TitleCase{L"", L"", TTitleMatch::Exact, "an empty entry, an empty title"},
    TitleCase{L"", L": notes", TTitleMatch::None, "an empty entry starts no title"}));

// Here Entry holds several spellings of one list entry, and Match is the result expected for all
// of them together.
struct FormsCase {
    TEntryForms Entry;
    std::wstring Window;
    TTitleMatch Match;
    const char* Why;
};

void PrintTo(const FormsCase& c, std::ostream* os)
{
    *os << c.Why;
}

class EntryFormsRule : public ::testing::TestWithParam<FormsCase> {};

// The forms are tried against one window title and the strongest result counts, whichever form
// gives it.
TEST_P(EntryFormsRule, TheBestMatchOfAnyForm)
{
    const FormsCase& c = GetParam();
    EXPECT_EQ(TitleMatch(c.Entry, c.Window.c_str()), c.Match);
}

// In the fourth row "Heroes" alone would give Prefix for the window "Heroes: x", but the second
// form equals it, so Exact is expected: a search that stopped at the first form to match would
// fail here. An entry without forms matches nothing, not even an empty title, unlike an entry
// whose text is empty.
INSTANTIATE_TEST_SUITE_P(Titles, EntryFormsRule, ::testing::Values(
    FormsCase{{Russian, RussianUnder1252}, Russian, TTitleMatch::Exact, "the text"},
    FormsCase{{Russian, RussianUnder1252}, RussianUnder1252, TTitleMatch::Exact, "the bytes under 1252"},
    FormsCase{{Russian, RussianUnder1252}, Then(RussianUnder1252, L": x"), TTitleMatch::Prefix, "a prefix under 1252"},
    FormsCase{{L"Heroes", L"Heroes: x"}, L"Heroes: x", TTitleMatch::Exact, "exact in one form beats prefix in another"},
    FormsCase{{Russian, RussianUnder1252}, English, TTitleMatch::None, "no form"},
    FormsCase{{}, English, TTitleMatch::None, "no forms at all"},
    FormsCase{{}, L"", TTitleMatch::None, "no forms at all, no title"}));

// Picked is an index into Candidates, or -1 where no window is to be taken. A candidate gives its
// match first and then whether it is the foreground window.
struct PickCase {
    std::vector<TTitleCandidate> Candidates;
    int Picked;
    const char* Why;
};

void PrintTo(const PickCase& c, std::ostream* os)
{
    *os << c.Why;
}

class PickRule : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickRule, ExactThenForegroundThenFirst)
{
    EXPECT_EQ(PickGameWindow(GetParam().Candidates), GetParam().Picked);
}

// Short names for the match kinds, so that a row of candidates below fits on one line.
const TTitleMatch None = TTitleMatch::None;
const TTitleMatch Prefix = TTitleMatch::Prefix;
const TTitleMatch Exact = TTitleMatch::Exact;

// The kind of match is weighed before the foreground flag: with {Prefix, true} and {Exact, false}
// the second window is taken, index 1. The flag decides only among prefix matches; of two exact
// ones the first is taken even when the second is in the foreground. A foreground window that does
// not match changes nothing, so the last row falls back to the first prefix match, at index 1.
INSTANTIATE_TEST_SUITE_P(Windows, PickRule, ::testing::Values(
    PickCase{{}, -1, "no window"},
    PickCase{{{None, true}, {None, false}}, -1, "nothing matches"},
    PickCase{{{Prefix, false}}, 0, "a single prefix match"},
    PickCase{{{Prefix, false}, {Exact, false}}, 1, "an exact match after a prefix match"},
    PickCase{{{Prefix, true}, {Exact, false}}, 1, "exact beats the foreground window"},
    PickCase{{{Exact, false}, {Exact, true}}, 0, "the first of two exact matches"},
    PickCase{{{Prefix, false}, {Prefix, true}, {Prefix, false}}, 1, "the foreground one of several"},
    PickCase{{{Prefix, false}, {Prefix, false}}, 0, "none foreground: the first found"},
    PickCase{{{None, true}, {Prefix, false}, {Prefix, false}}, 1,
             "a foreground window that does not match is no reason"}));

}  // namespace
