/*
 * Checks how settings text is split into lines, parsed into numbers and key bindings, written
 * back, and where its file is looked for. Tables of cases feed parameterised tests in rising
 * steps: one line as a number, the splitting into lines, the three leading values, then the seven
 * key lines after them. The later tests lean on the earlier rules, and the round trips pass the
 * output of FormatSettings to both ReadSettingsText and ReadKeyLines. Expected keys stand in the
 * tables as packed numbers, so a change to the packing changes the tables too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/Settings.h"

namespace {

struct LineCase {
    std::string Line;
    std::optional<int32_t> Value;  // nullopt: not a number
};

// Readable case names for the test list; very long lines are shown by their length.
std::string Shown(const std::string& text)
{
    // The cases of 100000 and more characters would flood the test output; 100000 spaces and a 5
    // show as eight spaces and "...(100001 chars)".
    if (text.size() > 40)
        return text.substr(0, 8) + "...(" + std::to_string(text.size()) + " chars)";
    std::string out;
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    return out;
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LineCase; without it the case would be printed as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << Shown(c.Line) << '"'; }

class SettingsLineReading : public ::testing::TestWithParam<LineCase> {};

TEST_P(SettingsLineReading, ReadsAsNumberOrRefuses)
{
    const LineCase& c = GetParam();
    // No case expects 12345, so a parse that reports success without storing a number fails the
    // comparison below.
    int32_t value = 12345;
    bool ok = ParseSettingsLine(c.Line, value);
    // Stops the test on a mismatch, so the expected value is dereferenced below only when there is
    // one.
    ASSERT_EQ(ok, c.Value.has_value()) << '"' << c.Line << '"';
    if (ok) {
        EXPECT_EQ(value, *c.Value) << '"' << c.Line << '"';
    }
}

// Leading spaces are skipped, but a tab, a trailing space or any other leftover refuses the line.
// Decimal numbers must fit int32_t. Hexadecimal ones, after $, x or 0x, may fill 32 bits and are
// taken as a bit pattern: $FFFFFFFF is -1, and a minus sign then negates it, so -$FFFFFFFF is 1.
// Leading zeros don't count towards the width, so $000000000FF is 255 while $100000000 is refused.
// The literal "8\0" "0" is split to keep the second zero out of the octal escape, and its length
// of 3 keeps the characters from the null on.
INSTANTIATE_TEST_SUITE_P(Rules, SettingsLineReading, ::testing::Values(
    LineCase{"800", 800},
    LineCase{"0", 0},
    LineCase{"-20", -20},
    LineCase{"+7", 7},
    LineCase{"000800", 800},
    LineCase{" 800", 800},
    LineCase{"     -1", -1},
    LineCase{"800 ", std::nullopt},
    LineCase{"\t800", std::nullopt},
    LineCase{" \t800", std::nullopt},
    LineCase{"- 5", std::nullopt},
    LineCase{"8 00", std::nullopt},
    LineCase{"", std::nullopt},
    LineCase{"   ", std::nullopt},
    LineCase{"+", std::nullopt},
    LineCase{"-", std::nullopt},
    LineCase{"2147483647", 2147483647},
    LineCase{"2147483648", std::nullopt},
    LineCase{"-2147483648", INT32_MIN},
    LineCase{"-2147483649", std::nullopt},
    LineCase{"+2147483648", std::nullopt},
    LineCase{"99999999999999999999", std::nullopt},
    LineCase{"0000000000000000000000000000042", 42},
    LineCase{"$10", 16},
    LineCase{"x1f", 31},
    LineCase{"X1F", 31},
    LineCase{"0x7fffffff", 2147483647},
    LineCase{"0XaB", 171},
    LineCase{"$FFFFFFFF", -1},
    LineCase{"$80000000", INT32_MIN},
    LineCase{"$100000000", std::nullopt},
    LineCase{"$000000000FF", 255},
    LineCase{"-$10", -16},
    LineCase{"-$FFFFFFFF", 1},
    LineCase{"+$10", 16},
    LineCase{" $10", 16},
    LineCase{"$", std::nullopt},
    LineCase{"0x", std::nullopt},
    LineCase{"0X", std::nullopt},
    LineCase{"x", std::nullopt},
    LineCase{"-0x", std::nullopt},
    LineCase{"$G", std::nullopt},
    LineCase{"$1 ", std::nullopt},
    LineCase{"$ 1", std::nullopt},
    LineCase{"0x0x1", std::nullopt},
    LineCase{"00x1", std::nullopt},
    LineCase{"1e3", std::nullopt},
    LineCase{"12a", std::nullopt},
    LineCase{"--1", std::nullopt},
    LineCase{std::string("8\0" "0", 3), std::nullopt},
    LineCase{std::string(100000, ' ') + "5", 5},
    LineCase{std::string(100000, '0') + "5", 5},
    LineCase{std::string(100000, '9'), std::nullopt}));

struct SplitCase {
    std::string Text;
    std::string Lines[4];
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << Shown(c.Text) << '"'; }

class SettingsLineSplitting : public ::testing::TestWithParam<SplitCase> {};

// Asking for a line past the end of the text gives an empty string, the same as an empty line.
// Carriage returns are dropped wherever they stand, not just before a line feed: "80\r0" reads as
// "800".
TEST_P(SettingsLineSplitting, EndsLinesAtLineFeedsAndDropsCarriageReturns)
{
    const SplitCase& c = GetParam();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(SettingsLine(c.Text, i), c.Lines[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(Lines, SettingsLineSplitting, ::testing::Values(
    SplitCase{"800\r\n0\r\n1\r\n", {"800", "0", "1", ""}},
    SplitCase{"800\n0\n1\n", {"800", "0", "1", ""}},
    SplitCase{"800\n0\r\n1", {"800", "0", "1", ""}},
    SplitCase{"80\r0\r\n\r\r\n1\r\r\n", {"800", "", "1", ""}},
    SplitCase{"", {"", "", "", ""}},
    SplitCase{"\n\n", {"", "", "", ""}},
    SplitCase{"1\n2\n3\n4\n", {"1", "2", "3", "4"}}));

// Read counts the values taken before the first bad line; entries of Values from that index on are
// not compared, so a case may leave them out.
struct LoadCase {
    std::string Text;
    int Read;
    int32_t Values[3];
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << '"' << Shown(c.Text) << '"'; }

class SettingsLoading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SettingsLoading, ReadsValueByValueUpToTheFirstBadLine)
{
    const LoadCase& c = GetParam();
    // No case expects -7, so it marks the slots that were not written. For "100\r\n\r\n1\r\n" the
    // empty second line ends the reading: the count is 1, the first slot holds 100 and the other
    // two still hold -7, although the third line is a good number.
    int32_t values[3] = {-7, -7, -7};
    ASSERT_EQ(ReadSettingsText(c.Text, values), c.Read);
    for (int i = 0; i < c.Read; ++i)
        EXPECT_EQ(values[i], c.Values[i]) << "value " << i;
    for (int i = c.Read; i < 3; ++i)
        EXPECT_EQ(values[i], -7) << "value " << i << " must stay untouched";
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsLoading, ::testing::Values(
    LoadCase{"800\r\n0\r\n1\r\n", 3, {800, 0, 1}},
    LoadCase{"-20\n15\n0\n", 3, {-20, 15, 0}},
    LoadCase{"100\r\n\r\n1\r\n", 1, {100}},
    LoadCase{"100\r\n200\r\n", 2, {100, 200}},
    LoadCase{"100\r\n200\r\n5\r\n", 3, {100, 200, 5}},
    LoadCase{"800 \r\n0\r\n1\r\n", 0, {}},
    LoadCase{"  800\r\n0\r\n1\r\nrubbish\r\n", 3, {800, 0, 1}},
    LoadCase{"", 0, {}},
    LoadCase{"1\r\n2\r\n3", 3, {1, 2, 3}}));

// The keys' lines of a file with every action at its default.
const std::string DefaultKeyLines = "121\r\n122\r\n117\r\n118\r\n119\r\n120\r\n113\r\n";

TEST(SettingsFormat, WritesDecimalLinesWithCarriageReturnLineFeed)
{
    EXPECT_EQ(FormatSettings(800, 0, 1, DefaultBindings()), "800\r\n0\r\n1\r\n" + DefaultKeyLines);
    EXPECT_EQ(FormatSettings(-20, -32000, -1, DefaultBindings()), "-20\r\n-32000\r\n-1\r\n" + DefaultKeyLines);
    // The lowest int32_t has no positive counterpart, so writing it by negating it first would
    // overflow.
    EXPECT_EQ(FormatSettings(INT32_MIN, INT32_MAX, 0, DefaultBindings()),
        "-2147483648\r\n2147483647\r\n0\r\n" + DefaultKeyLines);
    TKeyBindings keys = DefaultBindings();
    // A packed key is the key code in the low byte with the modifier bits above it: 0x75 is 117,
    // and ModControl adds 512, giving 629. Likewise 0x41 is 65, and ModAlt with ModShift adds
    // 1280, giving 1345. KeyOff is written as 0, which differs from a missing line: that would
    // bring the default back.
    keys[0] = {0x75, ModControl};
    keys[1] = KeyOff;
    keys[6] = {0x41, ModAlt | ModShift};
    EXPECT_EQ(FormatSettings(1, 2, 0, keys), "1\r\n2\r\n0\r\n629\r\n0\r\n117\r\n118\r\n119\r\n120\r\n1345\r\n");
}

TEST(SettingsFormat, ReadsBackWhatItWrites)
{
    TKeyBindings moved = DefaultBindings();
    // Rows 0 and 1 exchange their default keys, so reading back must not count a default as taken
    // when its own row names another key. Row 5 uses the key code of row 4's default with
    // modifiers added, which makes it a different binding.
    moved[0] = {0x7A, 0};
    moved[1] = {0x79, 0};
    moved[4] = KeyOff;
    moved[5] = {0x77, ModControl | ModAlt};
    const int32_t cases[][3] = {{800, 0, 1}, {-20, 5, 0}, {INT32_MIN, INT32_MAX, -1}};
    for (const auto& c : cases)
        for (const TKeyBindings& keys : {DefaultBindings(), moved}) {
            std::string text = FormatSettings(c[0], c[1], c[2], keys);
            int32_t values[3] = {};
            ASSERT_EQ(ReadSettingsText(text, values), 3);
            EXPECT_EQ(values[0], c[0]);
            EXPECT_EQ(values[1], c[1]);
            EXPECT_EQ(values[2], c[2]);
            EXPECT_EQ(ReadKeyLines(text), keys);
        }
}

// The keys' lines: each stands alone, a file without them gives the defaults, and no key is
// ever bound to two actions.
struct KeyLinesCase {
    const char* What;
    std::string Text;
    // The packed keys read, by row.
    int32_t Keys[HotkeyCount];
};

void PrintTo(const KeyLinesCase& c, std::ostream* os) { *os << c.What; }

class SettingsKeyLines : public ::testing::TestWithParam<KeyLinesCase> {};

// Also checks that the key lines have no influence on the three leading values: the whole text and
// its first three lines alone must give the same count and the same numbers.
TEST_P(SettingsKeyLines, ReadsEachActionsKeyOrItsDefault)
{
    const KeyLinesCase& c = GetParam();
    TKeyBindings keys = ReadKeyLines(c.Text);
    for (int row = 0; row < HotkeyCount; ++row)
        EXPECT_EQ(PackBinding(keys[row]), c.Keys[row]) << "row " << row;
    // The first three lines mean what they always meant, whatever follows them.
    std::string firstThree = SettingsLine(c.Text, 0) + "\n" + SettingsLine(c.Text, 1) + "\n" + SettingsLine(c.Text, 2);
    int32_t values[3] = {}, alone[3] = {};
    int read = ReadSettingsText(c.Text, values);
    ASSERT_EQ(read, ReadSettingsText(firstThree, alone));
    for (int i = 0; i < read; ++i)
        EXPECT_EQ(values[i], alone[i]);
}

// Keys named in the file are settled before defaults. Of two lines naming the same key the earlier
// keeps it and the later gets 0, not its default. A missing, damaged or unusable line gets its
// default unless some line names that key, even a later one: with 122 alone in row 0, row 1 would
// default to 122 and gets 0 instead. A written 0 is a choice of no key and stays 0.
INSTANTIATE_TEST_SUITE_P(Files, SettingsKeyLines, ::testing::Values(
    KeyLinesCase{"no file", "", {121, 122, 117, 118, 119, 120, 113}},
    KeyLinesCase{"an older Varnhold's three lines", "800\r\n0\r\n1\r\n", {121, 122, 117, 118, 119, 120, 113}},
    KeyLinesCase{"every key written", "800\r\n0\r\n1\r\n629\r\n0\r\n117\r\n118\r\n119\r\n120\r\n1345\r\n",
        {629, 0, 117, 118, 119, 120, 1345}},
    KeyLinesCase{"line feeds alone", "1\n2\n3\n630\n631\n", {630, 631, 117, 118, 119, 120, 113}},
    KeyLinesCase{"some keys written, the rest missing", "1\r\n2\r\n3\r\n0\r\n", {0, 122, 117, 118, 119, 120, 113}},
    KeyLinesCase{"a damaged first line leaves the keys alone", "x\r\n2\r\n3\r\n629\r\n", {629, 122, 117, 118, 119, 120, 113}},
    KeyLinesCase{"the position lines empty", "\r\n\r\n\r\n629\r\n", {629, 122, 117, 118, 119, 120, 113}},
    KeyLinesCase{"hexadecimal as every line", "1\r\n2\r\n3\r\n$275\r\n0x276\r\n", {629, 630, 117, 118, 119, 120, 113}},
    KeyLinesCase{"a damaged line gives its default, the next lines are read",
        "1\r\n2\r\n3\r\n629 \r\n0\r\nrubbish\r\n\r\n370\r\n",
        {121, 0, 117, 118, 370, 120, 113}},
    KeyLinesCase{"not a key: a modifier key, a mouse button, the Windows key, too large, negative",
        "1\r\n2\r\n3\r\n16\r\n1\r\n2165\r\n65536\r\n-121\r\n" "4\r\n529\r\n",
        {121, 122, 117, 118, 119, 120, 113}},
    KeyLinesCase{"lines after the last action's are not read",
        "1\r\n2\r\n3\r\n121\r\n122\r\n117\r\n118\r\n119\r\n120\r\n113\r\n629\r\nnonsense\r\n",
        {121, 122, 117, 118, 119, 120, 113}},
    KeyLinesCase{"a key named twice goes to the earlier line",
        "1\r\n2\r\n3\r\n629\r\n629\r\n", {629, 0, 117, 118, 119, 120, 113}},
    KeyLinesCase{"keys exchanged between two actions", "1\r\n2\r\n3\r\n122\r\n121\r\n", {122, 121, 117, 118, 119, 120, 113}},
    KeyLinesCase{"a named key wins over another action's default",
        "1\r\n2\r\n3\r\n122\r\n", {122, 0, 117, 118, 119, 120, 113}},
    KeyLinesCase{"a named key wins over a damaged earlier line's default",
        "1\r\n2\r\n3\r\nx\r\n0\r\n0\r\n0\r\n121\r\n", {0, 0, 0, 0, 121, 120, 113}}));

TEST(SettingsKeyLines, FuzzyTextsNeverBindAKeyTwiceOrAnUnbindableOne)
{
    // Lines drawn from a few that matter: defaults, other keys, duplicates, damage.
    const char* pieces[] = {"121", "122", "117", "629", "0", "x", "", "16", "-1", "$79", "113", "4096"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    unsigned seed = 12345;
    auto next = [&](unsigned count) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the upper half is used.
        // The first step takes the seed to 3554416254, whose upper half 54236 modulo 12 is 8: the
        // first text gets eight key lines.
        return (seed >> 16) % count;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string text = "1\r\n2\r\n3\r\n";
        // The count is drawn once, before the pieces, and runs from 0 to 11, so texts fall short
        // of the seven key rows as well as running past them.
        for (unsigned lines = next(12), i = 0; i < lines; ++i) {
            text += pieces[next(std::size(pieces))];
            text += "\r\n";
        }
        TKeyBindings keys = ReadKeyLines(text);
        for (int row = 0; row < HotkeyCount; ++row) {
            EXPECT_TRUE(keys[row] == KeyOff || Bindable(keys[row])) << Shown(text);
            // RowOfBinding gives one row per binding, so if two rows held the same key the check
            // would fail for at least one of them. KeyOff is exempt because several rows may be
            // off at once.
            EXPECT_TRUE(keys[row] == KeyOff || RowOfBinding(keys, keys[row]) == row) << Shown(text) << " row " << row;
        }
        // What is written is read back the same.
        EXPECT_EQ(ReadKeyLines(FormatSettings(1, 2, 3, keys)), keys) << Shown(text);
    }
}

// Where the file is looked for: the per-user file wins when it exists, the Windows folder's
// otherwise; without an application-data folder there is no per-user file at all.
struct FilesCase {
    const char* Windows;
    const char* AppData;
    // Passed in as a plain flag, so the choice is tested without creating a file.
    bool UserExists;
    const char* WindowsFile;
    const char* UserFolder;
    const char* UserFile;
    const char* Read;
};

TEST(SettingsFiles, ChoosesTheFileToReadFromWhatExists)
{
    // A folder that already ends in a separator gets no second one. With an empty application-data
    // folder both per-user paths stay empty and the Windows file is read even though the flag says
    // the user's file exists.
    const FilesCase cases[] = {
        {"C:\\WINDOWS", "C:\\Users\\me\\AppData\\Roaming", false, "C:\\WINDOWS\\Varnhold.ini",
            "C:\\Users\\me\\AppData\\Roaming\\Varnhold",
            "C:\\Users\\me\\AppData\\Roaming\\Varnhold\\Varnhold.ini", "C:\\WINDOWS\\Varnhold.ini"},
        {"C:\\WINDOWS", "C:\\Users\\me\\AppData\\Roaming", true, "C:\\WINDOWS\\Varnhold.ini",
            "C:\\Users\\me\\AppData\\Roaming\\Varnhold",
            "C:\\Users\\me\\AppData\\Roaming\\Varnhold\\Varnhold.ini",
            "C:\\Users\\me\\AppData\\Roaming\\Varnhold\\Varnhold.ini"},
        // A folder given with its separator, as a drive's root is.
        {"D:\\", "E:\\", true, "D:\\Varnhold.ini", "E:\\Varnhold", "E:\\Varnhold\\Varnhold.ini",
            "E:\\Varnhold\\Varnhold.ini"},
        {"C:\\WINDOWS", "", true, "C:\\WINDOWS\\Varnhold.ini", "", "", "C:\\WINDOWS\\Varnhold.ini"},
    };
    for (const FilesCase& c : cases) {
        TSettingsFiles files = SettingsFiles(c.Windows, c.AppData);
        EXPECT_EQ(files.Windows, c.WindowsFile);
        EXPECT_EQ(files.UserFolder, c.UserFolder);
        EXPECT_EQ(files.User, c.UserFile);
        EXPECT_EQ(SettingsFileToRead(files, c.UserExists), c.Read) << c.Windows << " " << c.AppData << " " << c.UserExists;
    }
}

}  // namespace
