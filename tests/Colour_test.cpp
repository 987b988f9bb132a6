/*
 * Pins down when two screen colours count as the same: only the top five bits of red, six of green
 * and five of blue matter, and the two special values for unreadable and unknown pixels match
 * nothing. Each pair is checked in both orders, so a special value must be rejected on either
 * side.
 */
#include <gtest/gtest.h>

#include "picture/Colour.h"

namespace {

struct ColourCase {
    COLORREF A;
    COLORREF B;
    bool Same;
    const char* Why;
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << std::hex << "0x" << c.A << " against 0x" << c.B << ": " << c.Why;
}

class SameColourRule : public ::testing::TestWithParam<ColourCase> {};

TEST_P(SameColourRule, ComparesTheTop565Bits)
{
    const ColourCase& c = GetParam();
    EXPECT_EQ(SameColour(c.A, c.B), c.Same);
    EXPECT_EQ(SameColour(c.B, c.A), c.Same);
}

// Red is the lowest byte: 0x31 and 0x37 share their top five bits and match, while 0x31 and 0x39
// differ in the fifth. CLR_INVALID has all bits set, so masking alone would make it equal white;
// the last cases require it to be ruled out separately.
INSTANTIATE_TEST_SUITE_P(Colours, SameColourRule, ::testing::Values(
    ColourCase{0x101831, 0x101831, true, "equal"},
    ColourCase{0x101831, 0x101830, true, "widened by a plain shift"},
    ColourCase{0x101831, 0x171b37, true, "every low bit filled otherwise"},
    ColourCase{0x000000, 0x070307, true, "black with all low bits set"},
    ColourCase{0xf8fcf8, 0xffffff, true, "white, shifted against repeated"},
    ColourCase{0x101831, 0x101839, false, "red's lowest 5-6-5 bit"},
    ColourCase{0x101831, 0x101c31, false, "green's lowest 6-bit step"},
    ColourCase{0x101831, 0x181831, false, "blue's lowest 5-bit step"},
    ColourCase{0x001021, 0x001019, false, "one step below in red"},
    ColourCase{0x101831, 0x01101831, true, "a byte above the colour is not compared"},
    ColourCase{CLR_INVALID, CLR_INVALID, false, "unreadable equals nothing, not even itself"},
    ColourCase{CLR_INVALID, 0xf8fcf8, false, "unreadable against the colour with its top bits"},
    ColourCase{CLR_INVALID, 0xffffff, false, "unreadable against white"},
    ColourCase{CLR_UNKNOWN, CLR_UNKNOWN, false, "unknown equals nothing, not even itself"},
    ColourCase{CLR_UNKNOWN, 0xf8fcf8, false, "unknown against the colour with its top bits"},
    ColourCase{CLR_UNKNOWN, 0xfffffe, false, "unknown against its own low bytes"}));

}  // namespace
