// How a players' guide is found to quote a text of the program or to name an action's key,
// and that the guides in release/ lack nothing in their language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/GuideQuotes.h"

namespace {

// Guide goes through GuideForComparing before Quotes sees it, so a row may hold raw line ends;
// Text is passed as it stands, since Quotes folds its spaces itself.
struct TQuoteCase {
    const char* What;
    const char* Guide;
    const char* Text;
    bool Quoted;
};

// "armies exchanged ({0})" splits into "armies exchanged (" and ")" with one placeholder between.
// "22 clicks" is 9 characters skipped before ")" matches, while "()" fails because at least one
// must be skipped. With a placeholder first, the search starts at byte 1, so a guide that opens
// with the piece itself does not count. Digits are not compared: the two {0} of the Russian row
// are matched independently.
const TQuoteCase QuoteCases[] = {
    {"a count for the placeholder", "as \"F10: armies exchanged (22 clicks)\" says", "armies exchanged ({0})", true},
    {"dots for the placeholder", "armies exchanged (...)", "armies exchanged ({0})", true},
    {"the piece after the placeholder missing", "F10: armies exchanged. Then", "armies exchanged ({0})", false},
    {"nothing for the placeholder", "armies exchanged ()", "armies exchanged ({0})", false},
    {"a placeholder far longer than any key or count",
        "creatures to the left hero ( ................................................................................ ): moved 3",
        "creatures to the left hero ({0}): {1}", false},
    {"the pieces out of order", "2 of 22 stopped after, the game", "stopped after {0} of {1} {2}, {3}", false},
    {"every piece, with a line end inside the quote", "F10: stopped after 5 of\r\n     22 clicks, the game did not answer",
        "stopped after {0} of {1} {2}, {3}", true},
    {"a placeholder first asks for something before", ". Check the screen: it may be half exchanged.",
        "{0}. Check the screen: it may be half exchanged.", false},
    {"a placeholder first, with the line before it", "\"F10: ... . Check the screen: it may be half exchanged.\"",
        "{0}. Check the screen: it may be half exchanged.", true},
    {"a placeholder last asks for something after", "\"Exchange armies\" keeps", "\"{0}\" keeps {1}", false},
    {"Russian, the same placeholder twice",
        "«Впереди игра «Герои Меча и Магии III», а Varnhold ищет «Heroes of Might and Magic III». Щёлкните значок "
        "Varnhold и выберите в его списке «Герои Меча и Магии III».»",
        "Впереди игра «{0}», а {1}. Щёлкните значок Varnhold и выберите в его списке «{0}».", true},
    {"one letter off", "F10: game windows not found", "game window not found", false},
};

TEST(GuideQuotes, FixedPiecesInOrderAroundPlaceholders)
{
    for (const TQuoteCase& row : QuoteCases)
        EXPECT_EQ(Quotes(GuideForComparing(row.Guide), row.Text), row.Quoted) << row.What;
}

// NamesKey folds no spaces in Key or Action, so both must be written with single spaces, as the
// folded guide has them.
struct TKeyCase {
    const char* What;
    const char* Guide;
    const char* Key;
    const char* Action;
    bool Named;
};

// The search finds the action, then steps back over at most eight separators to the key. In the F7
// row those are the opening quote, a space, the dash (three bytes, one separator) and a space. In
// the F16 row the two bytes reached are "16", which is not "F6".
const TKeyCase KeyCases[] = {
    {"a table row", "  F6     All creatures to the left hero", "F6", "All creatures to the left hero", true},
    {"in quotes after a colon", "F10: \"Exchange armies\"", "F10", "Exchange armies", true},
    {"Russian quotes after a dash", "F7 — «Все существа правому герою»", "F7", "Все существа правому герою", true},
    {"another key's row", "F7   All creatures to the left hero", "F6", "All creatures to the left hero", false},
    {"a longer key", "F16  All creatures to the left hero", "F6", "All creatures to the left hero", false},
    {"words between", "F6 and F7 \"All creatures to the left/right hero\"", "F7", "All creatures to the right hero", false},
    {"the key after the name", "All creatures to the left hero F6", "F6", "All creatures to the left hero", false},
};

TEST(GuideQuotes, TheKeyRightBeforeTheActionsName)
{
    for (const TKeyCase& row : KeyCases)
        EXPECT_EQ(NamesKey(GuideForComparing(row.Guide), row.Key, row.Action), row.Named) << row.What;
}

// The whole line must match, so rewording a line in MissingFromGuide means rewording it here too;
// otherwise the EXPECT_FALSE checks would pass whatever the guide holds.
bool Lists(const std::vector<std::string>& missing, const std::string& line)
{
    return std::find(missing.begin(), missing.end(), line) != missing.end();
}

TEST(GuideQuotes, AMissingTextOrKeyIsNamed)
{
    // The literal is split after the byte order mark because F, 1 and 0 are hex digits and would
    // be read as part of the \xBF escape.
    std::vector<std::string> missing = MissingFromGuide("\xEF\xBB\xBF" "F10  Exchange armies\r\n", TLanguage::English);
    EXPECT_FALSE(Lists(missing, "F10 with \"Exchange armies\" on the first screen"));
    EXPECT_TRUE(Lists(missing, "F11 with \"Exchange artifacts\" on the first screen"));
    EXPECT_TRUE(Lists(missing, "the text \"game window not found\""));
    // The guide lacks this word as well, but ShownOnlyWithin keeps the words of a count out of the
    // list.
    EXPECT_FALSE(Lists(missing, "the text \"click\""));
}

TEST(GuideQuotes, TheKeysOnTheFirstScreen)
{
    std::string below(FirstScreenLines - 1, '\n');
    EXPECT_FALSE(Lists(MissingFromGuide(below + "F10  Exchange armies\n", TLanguage::English),
        "F10 with \"Exchange armies\" on the first screen"));
    EXPECT_TRUE(Lists(MissingFromGuide(below + "\nF10  Exchange armies\n", TLanguage::English),
        "F10 with \"Exchange armies\" on the first screen"));
    // With fewer line ends than the limit the guide comes back whole, its unended last line
    // included.
    EXPECT_EQ(FirstScreen("one\ntwo"), "one\ntwo");
}

// A file that cannot be opened gives an empty string, which the caller must check for.
std::string ReleaseFile(const char* name)
{
    std::ifstream file(std::filesystem::path(VARNHOLD_SOURCE_DIR) / "release" / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(GuideQuotes, TheReleaseGuidesLackNothing)
{
    // The first element spells out std::pair so that the list's type can be deduced.
    for (const auto& [file, language] : {std::pair{"README.txt", TLanguage::English}, {"README.ru.txt", TLanguage::Russian}}) {
        std::string guide = ReleaseFile(file);
        // Stops the test here, since an empty guide would otherwise be reported as lacking every
        // text.
        ASSERT_FALSE(guide.empty()) << file;
        for (const std::string& line : MissingFromGuide(guide, language))
            ADD_FAILURE() << file << " lacks " << line;
    }
}

}  // namespace
