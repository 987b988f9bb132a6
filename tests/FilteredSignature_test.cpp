// The exchange screen's signature read through a smoothing filter: up to two probes may read
// as unknown, but a probe read as another colour rejects the filter, as reading a picture
// through the wrong filter gives some. Read sharp, two probes amiss of any kind are tolerated.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "automation/ExchangeScreen.h"
#include "practice/StandInWindow.h"

namespace {

struct TSignatureCase {
    const char* Name;
    std::vector<std::pair<int, COLORREF>> Spoiled;  // signature probe, and what it reads as
    bool ThroughFilter;                              // the signature shows through a filter
    bool Sharp;                                      // and on a sharp picture
};

void PrintTo(const TSignatureCase& c, std::ostream* os)
{
    *os << c.Name;
}

class FilteredSignature : public ::testing::TestWithParam<TSignatureCase> {};

TEST_P(FilteredSignature, AnotherColourRejectsTheFilter)
{
    const TSignatureCase& c = GetParam();
    TStandInWindow window;
    for (auto [probe, read] : c.Spoiled)
        window.Painted[{ExchangeSignature[probe].X, ExchangeSignature[probe].Y}] = read;
    ASSERT_TRUE(window.Attach(window.Title.c_str()));
    window.BeginRead();
    EXPECT_EQ(SignatureShowsThrough(window), c.ThroughFilter);
    EXPECT_EQ(IsExchangeScreen(window), c.Sharp);
}

// A colour one level off in red, the least a filter read the wrong way gives.
COLORREF OneLevelOff(int probe)
{
    return ExchangeSignature[probe].Colour ^ 0x000008;
}

INSTANTIATE_TEST_SUITE_P(Probes, FilteredSignature, ::testing::Values(
    TSignatureCase{"AllRead", {}, true, true},
    TSignatureCase{"TwoUnknown", {{0, CLR_UNKNOWN}, {9, CLR_UNKNOWN}}, true, true},
    TSignatureCase{"ThreeUnknown", {{0, CLR_UNKNOWN}, {5, CLR_UNKNOWN}, {9, CLR_UNKNOWN}}, false, false},
    TSignatureCase{"OneAnotherColour", {{3, OneLevelOff(3)}}, false, true},
    TSignatureCase{"TwoAnotherColour", {{3, OneLevelOff(3)}, {7, OneLevelOff(7)}}, false, true},
    TSignatureCase{"OneUnknownOneAnotherColour", {{2, CLR_UNKNOWN}, {8, OneLevelOff(8)}}, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The stand-in's exchange screen smoothed bilinearly at 2, read through Catmull-Rom: its
// signature does not show (its probes read as unknown, none as the game's colour), through
// the bilinear filter it does, and the picture is read through the bilinear filter only.
TEST(FilteredSignature, ABilinearPictureTakenAsCatmullRomIsRejected)
{
    TStandInWindow window;
    window.Logging = false;
    window.Client = {1600, 1200};
    window.Scaling = {true, false, TPixelMapping::Centre, TPictureFilter::Bilinear};
    ASSERT_TRUE(window.Attach(window.Title.c_str()));
    window.BeginRead();
    TScaledPlacement picture = PictureIn(window.Scaling, 1600, 1200);
    TScaledScreen catmullRom(window, picture, TPictureFilter::CatmullRom);
    EXPECT_FALSE(SignatureShowsThrough(catmullRom));
    TScaledScreen bilinear(window, picture, TPictureFilter::Bilinear);
    EXPECT_TRUE(SignatureShowsThrough(bilinear));
    TScreenPlacement where;
    ASSERT_TRUE(FindExchangeScreen(window, where));
    EXPECT_EQ(where.Filter, TPictureFilter::Bilinear);
}

}  // namespace
