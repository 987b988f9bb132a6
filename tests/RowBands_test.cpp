// Which rows of an area are copied when only some are read: bands of nearby rows, or the
// whole area where the bands would cost more than they spare.
#include <gtest/gtest.h>

#include <vector>

#include "gameview/RowBands.h"

namespace {

struct BandCase {
    const char* Name;
    TRect Area;
    std::vector<int> Rows;
    std::vector<TRect> Bands;
};

void PrintTo(const BandCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Bands : public ::testing::TestWithParam<BandCase> {};

TEST_P(Bands, HoldEveryRowReadAndSpareTheRest)
{
    const BandCase& c = GetParam();
    std::vector<TRect> bands = RowBands(c.Area, c.Rows);
    ASSERT_EQ(bands.size(), c.Bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].Left, c.Bands[i].Left) << i;
        EXPECT_EQ(bands[i].Top, c.Bands[i].Top) << i;
        EXPECT_EQ(bands[i].Right, c.Bands[i].Right) << i;
        EXPECT_EQ(bands[i].Bottom, c.Bands[i].Bottom) << i;
    }
    // Whatever the bands, every row read inside the area is in one of them.
    for (int row : c.Rows) {
        if (row < c.Area.Top || row >= c.Area.Bottom)
            continue;
        bool held = false;
        for (const TRect& band : bands)
            held = held || (row >= band.Top && row < band.Bottom);
        EXPECT_TRUE(held) << row;
    }
}

// The equipment's probe rows, as F11 reads them before its first press.
const std::vector<int> EquipmentRows = {200, 207, 240, 243, 244, 264, 300, 310, 320, 330, 351, 358, 360,
                                        370, 380, 405, 411, 421, 431, 462, 468, 472, 482};

INSTANTIATE_TEST_SUITE_P(Areas, Bands, ::testing::Values(
    // 123 of its 283 rows, in seven copies.
    BandCase{"TheEquipmentInSevenBands", {63, 200, 738, 483}, EquipmentRows,
             {{63, 200, 738, 208}, {63, 240, 738, 245}, {63, 264, 738, 265}, {63, 300, 738, 331},
              {63, 351, 738, 381}, {63, 405, 738, 432}, {63, 462, 738, 483}}},
    BandCase{"RowsCloseTogetherAreOneCopy", {0, 0, 100, 100}, {10, 12, 20}, {{0, 10, 100, 21}}},
    BandCase{"TwoRowsFarApartAreTwo", {0, 0, 100, 100}, {5, 90}, {{0, 5, 100, 6}, {0, 90, 100, 91}}},
    BandCase{"UnsortedAndTwiceTheSame", {0, 0, 100, 100}, {90, 5, 90}, {{0, 5, 100, 6}, {0, 90, 100, 91}}},
    BandCase{"RowsOutsideAreLeftOut", {0, 10, 100, 100}, {3, 15, 95, 120}, {{0, 15, 100, 16}, {0, 95, 100, 96}}},
    BandCase{"NoRowsReadsTheArea", {0, 0, 50, 40}, {}, {{0, 0, 50, 40}}},
    // Two copies of a row each would cost as much as the whole.
    BandCase{"ALowAreaIsOneCopy", {0, 0, 100, 14}, {0, 13}, {{0, 0, 100, 14}}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
