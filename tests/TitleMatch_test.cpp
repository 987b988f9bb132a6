#include <gtest/gtest.h>

#include "automation/TitleMatch.h"

namespace {

const char* const English = "Heroes of Might and Magic III";
// "Герои Меча и Магии III" in Windows-1251, as the list holds it.
const char* const Russian = "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III";

struct TitleCase {
    const char* Entry;
    const char* Window;
    TTitleMatch Match;
    const char* Why;
};

void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << c.Why;
}

class TitleRule : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleRule, MatchesEqualTitlesAndTitlesGoingOnWithAPunctuation)
{
    const TitleCase& c = GetParam();
    EXPECT_EQ(TitleMatch(c.Entry, c.Window), c.Match);
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleRule, ::testing::Values(
    TitleCase{English, "Heroes of Might and Magic III", TTitleMatch::Exact, "equal"},
    TitleCase{English, "HEROES OF MIGHT AND MAGIC iii", TTitleMatch::Exact, "equal but for case"},
    TitleCase{English, "Heroes of Might and Magic III: Complete", TTitleMatch::Prefix, "Complete"},
    TitleCase{English, "Heroes of Might and Magic III: The Shadow of Death", TTitleMatch::Prefix, "Shadow of Death"},
    TitleCase{English, "Heroes of Might and Magic III: Horn of the Abyss", TTitleMatch::Prefix, "Horn of the Abyss"},
    TitleCase{English, "heroes of might and magic III - HD", TTitleMatch::Prefix, "a dash, other case"},
    TitleCase{English, "Heroes of Might and Magic III (1.4)", TTitleMatch::Prefix, "a space"},
    TitleCase{English, "Heroes of Might and Magic IIII", TTitleMatch::None, "goes on with a letter"},
    TitleCase{English, "Heroes of Might and Magic III2", TTitleMatch::None, "goes on with a digit"},
    TitleCase{English, "Heroes of Might and Magic III\xE9", TTitleMatch::None, "goes on with a byte above 0x7F"},
    TitleCase{English, "Heroes of Might and Magic II", TTitleMatch::None, "shorter"},
    TitleCase{English, "Heroes of Might and Magic", TTitleMatch::None, "much shorter"},
    TitleCase{English, "Heroes Chronicles: Heroes of Might and Magic III", TTitleMatch::None, "the entry inside"},
    TitleCase{English, "", TTitleMatch::None, "an empty title"},
    TitleCase{Russian, "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III", TTitleMatch::Exact,
              "Russian, equal"},
    // "Герои Меча и Магии III: Полное Собрание"
    TitleCase{Russian,
              "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III: "
              "\xCF\xEE\xEB\xED\xEE\xE5 \xD1\xEE\xE1\xF0\xE0\xED\xE8\xE5",
              TTitleMatch::Prefix, "Russian, Complete"},
    // "Герои Меча и Магии III: Дыхание Cмерти", its "C" a Latin letter.
    TitleCase{Russian,
              "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III: "
              "\xC4\xFB\xF5\xE0\xED\xE8\xE5 C\xEC\xE5\xF0\xF2\xE8",
              TTitleMatch::Prefix, "Russian, Shadow of Death"},
    // "ГЕРОИ МЕЧА И МАГИИ III": Cyrillic capitals of Windows-1251.
    TitleCase{Russian, "\xC3\xC5\xD0\xCE\xC8 \xCC\xC5\xD7\xC0 \xC8 \xCC\xC0\xC3\xC8\xC8 III", TTitleMatch::Exact,
              "Russian, equal but for case"},
    TitleCase{Russian, English, TTitleMatch::None, "the other edition"},
    TitleCase{English, "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III", TTitleMatch::None,
              "the other edition, the other way"},
    TitleCase{"", "", TTitleMatch::Exact, "an empty entry, an empty title"},
    TitleCase{"", ": notes", TTitleMatch::None, "an empty entry starts no title"}));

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

const TTitleMatch None = TTitleMatch::None;
const TTitleMatch Prefix = TTitleMatch::Prefix;
const TTitleMatch Exact = TTitleMatch::Exact;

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
