// Position files of the practice exchange screen: reading, writing, and the shipped samples.
#include <gtest/gtest.h>

#include <filesystem>

#include "practice/Position.h"
#include "tests/SamplePositions.h"

namespace {

// A model with a value in each kind of field a position file stores, so that a field lost in
// writing or reading shows up. Some values sit on a limit: slot 7, group 17, count 999999. The
// fault text contains "#", which otherwise starts a comment, and must come back whole. The
// selection points at right slot 4, which is filled, because a selected empty slot is refused.
TExchangeModel Sample()
{
    TExchangeModel m;
    m.Left[1] = {5, 30};
    m.Left[7] = {12, 1};
    m.Right[4] = {9, 999999};
    m.LeftItem[1] = 101;
    m.RightItem[17] = 17;
    m.Hand = 3;
    m.HandGroup = 4;
    m.SelectedSide = 2;
    m.SelectedSlot = 4;
    m.Presses = {{88, 145}, {680, 200}};
    m.Faults = {"information window: left slot 2 # twice"};
    return m;
}

// Compares field by field, so a field added to the model has to be added here too, or the
// round-trip tests will not notice its loss. Slots and groups count from 1. EXPECT lets one run
// list all the differences.
void ExpectSameState(const TExchangeModel& a, const TExchangeModel& b)
{
    EXPECT_EQ(a.Showing, b.Showing);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(a.Left[i], b.Left[i]) << "left slot " << i;
        EXPECT_EQ(a.Right[i], b.Right[i]) << "right slot " << i;
    }
    for (int g = 1; g <= 17; ++g) {
        EXPECT_EQ(a.LeftItem[g], b.LeftItem[g]) << "left group " << g;
        EXPECT_EQ(a.RightItem[g], b.RightItem[g]) << "right group " << g;
    }
    EXPECT_EQ(a.Hand, b.Hand);
    EXPECT_EQ(a.HandGroup, b.HandGroup);
    EXPECT_EQ(a.SelectedSide, b.SelectedSide);
    EXPECT_EQ(a.SelectedSlot, b.SelectedSlot);
    EXPECT_EQ(a.Presses, b.Presses);
    EXPECT_EQ(a.Faults, b.Faults);
}

}  // namespace

TEST(Position, StateRoundTripsThroughText)
{
    TExchangeModel original = Sample();
    TExchangeModel read;
    std::string error;
    // The second argument of FormatPosition asks for the log, the presses and faults, to be
    // written too. ASSERT ends the test here if the text cannot be read, as comparing the states
    // would then only add noise.
    ASSERT_TRUE(ParsePosition(FormatPosition(original, true), read, error)) << error;
    ExpectSameState(original, read);
}

TEST(Position, PositionWithoutLogLeavesPressesOut)
{
    TExchangeModel read;
    std::string error;
    ASSERT_TRUE(ParsePosition(FormatPosition(Sample(), false), read, error)) << error;
    // The sample has two presses and one fault, so empty lists show that they were left out of the
    // text and not that there was nothing to write.
    EXPECT_TRUE(read.Presses.empty());
    EXPECT_TRUE(read.Faults.empty());
    EXPECT_EQ(read.Left[1], (TStack{5, 30}));
}

TEST(Position, ReadsCommentsBlankLinesCarriageReturnsAndOtherScreen)
{
    TExchangeModel m;
    std::string error;
    // The last line also has spaces at its start, between its words and before the colon, and must
    // still read as item 5 in right group 13. The hand and the selection are not mentioned, so
    // they are expected to be 0.
    ASSERT_TRUE(ParsePosition("# a comment\r\n\r\nscreen other   # not the exchange screen\r\n"
                              "left slot 3: 2 x 7\r\n  right   item 13 :  5\r\n",
                              m, error))
        << error;
    EXPECT_FALSE(m.Showing);
    EXPECT_EQ(m.Left[3], (TStack{2, 7}));
    EXPECT_EQ(m.RightItem[13], 5);
    EXPECT_EQ(m.Hand, 0);
    EXPECT_EQ(m.SelectedSide, 0);
}

TEST(Position, RejectsBadLinesAndKeepsTheModel)
{
    struct Case { const char* Text; const char* Error; };
    // Whether an item may be negative depends on the group: group 2 takes -9999 to -1, group 4
    // does not, so -3 is refused there and in the hand when it came from group 4. The error about
    // an empty selected slot is the one without a line number.
    const Case cases[] = {
        {"left slot 8: 1 x 1", "line 1: slot must be 1 to 7"},
        {"left slot 0: 1 x 1", "line 1: slot must be 1 to 7"},
        {"left slot 1: 0 x 1", "line 1: expected \"<creature 1-9999> x <count 1-999999>\""},
        {"left slot 1: 1 x 0", "line 1: expected \"<creature 1-9999> x <count 1-999999>\""},
        {"left slot 1: 1 x 5x", "line 1: expected \"<creature 1-9999> x <count 1-999999>\""},
        {"left slot 1: 1 x 2\nleft slot 1: 3 x 4", "line 2: slot given twice"},
        {"right item 18: 1", "line 1: item group must be 1 to 17"},
        {"right item 2: 0", "line 1: item must be 1 to 9999, or -9999 to -1 for one without the marker"},
        {"right item 4: -3", "line 1: item must be 1 to 9999"},
        {"hand: -3 group 4", "line 1: expected \"hand: <item or 0>\" or \"hand: <item> group <1-17>\""},
        {"right item 2: 1\nright item 2: 1", "line 2: item group given twice"},
        {"middle slot 1: 1 x 1", "line 1: unknown statement \"middle\""},
        {"left slot 1 1 x", "line 1: expected \"left slot <n>: <creature> x <count>\" or \"left item <group>: <item>\""},
        {"screen map", "line 1: expected \"screen exchange\" or \"screen other\""},
        {"hand: -1", "line 1: expected \"hand: <item or 0>\" or \"hand: <item> group <1-17>\""},
        {"hand: 5 group 18", "line 1: expected \"hand: <item or 0>\" or \"hand: <item> group <1-17>\""},
        {"hand: 0 group 4", "line 1: expected \"hand: <item or 0>\" or \"hand: <item> group <1-17>\""},
        {"selected: left 9", "line 1: expected \"selected: none\" or \"selected: left|right <slot>\""},
        {"selected: left 2", "the selected slot is empty"},
        {"press 1", "line 1: expected \"press <x> <y>\""},
    };
    for (const Case& c : cases) {
        // Starts from a filled model so that a half-applied text would show. In the case that
        // gives left slot 1 twice, the first line is valid by itself, yet the slot must still hold
        // {5, 30} afterwards and not {1, 2}.
        TExchangeModel m = Sample();
        std::string error;
        EXPECT_FALSE(ParsePosition(c.Text, m, error)) << c.Text;
        EXPECT_EQ(error, c.Error) << c.Text;
        ExpectSameState(m, Sample());
    }
}

TEST(Position, ShippedSamplesReadAndRoundTrip)
{
    std::filesystem::path dir = SamplePositionsFolder();
    int samples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".txt")
            continue;
        ++samples;
        TExchangeModel m;
        std::string error;
        // The temporary string behind c_str() lives until the call has returned, so LoadPosition
        // may read the pointer but the test must not keep it.
        ASSERT_TRUE(LoadPosition(entry.path().string().c_str(), m, error)) << entry.path() << ": " << error;
        TExchangeModel again;
        ASSERT_TRUE(ParsePosition(FormatPosition(m, true), again, error)) << error;
        ExpectSameState(m, again);
    }
    // Without this count an empty folder would let the test pass with nothing read.
    EXPECT_GT(samples, 0) << "no samples in " << dir;
}
