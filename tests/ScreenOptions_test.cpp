/*
 * Checks the practice screen's command line and what its options do to the picture. Tables of
 * cases drive the parameterised tests. Arguments go through TakeScreenOption, which is called
 * repeatedly with one running index until it returns false; an error text then tells a refused
 * argument from the first one that is no option. The options it fills are compared field by field,
 * or passed on to ScreenCorner and KeysLine. The other tests call the colour, scaling and texture
 * functions directly, mostly at the points of AllProbePoints, since the low bits and texture added
 * there must leave a probe's colour recognisable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "picture/Colour.h"
#include "practice/ExchangeModel.h"
#include "practice/PracticeProbes.h"
#include "practice/ScreenOptions.h"

namespace {

// X and Y are passed because a mode may alter a colour by position. Colours are COLORREF values,
// with red in the lowest byte.
struct ShownCase {
    COLORREF Colour;
    TColourMode Mode;
    int X;
    int Y;
    COLORREF Shown;
};

void PrintTo(const ShownCase& c, std::ostream* os)
{
    *os << std::hex << "0x" << c.Colour << " mode " << static_cast<int>(c.Mode);
}

class ColourModes : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ColourModes, ShowTheColourAsTheModeSays)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(ShownColour(c.Colour, c.Mode, c.X, c.Y), c.Shown);
}

// Shift clears the low 3 bits of red and blue and the low 2 of green: in 0x21385a red 5a becomes
// 58, green 38 stays and blue 21 becomes 20. CLR_INVALID must pass through whole, or a failed read
// would turn into an ordinary colour.
INSTANTIATE_TEST_SUITE_P(Listed, ColourModes, ::testing::Values(
    ShownCase{0x101831, TColourMode::Exact, 400, 200, 0x101831},
    ShownCase{0x101831, TColourMode::Shift, 400, 200, 0x101830},
    ShownCase{0x21385a, TColourMode::Shift, 420, 400, 0x203858},
    ShownCase{0xa5ffff, TColourMode::Shift, 300, 200, 0xa0fcf8},
    ShownCase{0x000000, TColourMode::Shift, 0, 0, 0x000000},
    ShownCase{CLR_INVALID, TColourMode::Shift, 0, 0, CLR_INVALID},
    ShownCase{CLR_INVALID, TColourMode::True, 0, 0, CLR_INVALID}));

// True colours keep the game's colour and change every channel's low bits, differently from
// point to point: the end-to-end tests with them fail unless the colours are compared as
// the game's.
TEST(ColourModes, TrueColoursKeepTheTopBitsAndChangeEveryChannelsLowBits)
{
    TExchangeModel model;
    // A stack and an artifact are placed so that the probes do not only read empty slots.
    model.Left[1] = {4, 10};
    model.RightItem[7] = 12;
    std::set<COLORREF> lowBits;
    for (const TPress& p : AllProbePoints()) {
        COLORREF c = model.PixelAt(p.X, p.Y);
        COLORREF shown = ShownColour(c, TColourMode::True, p.X, p.Y);
        EXPECT_TRUE(SameColour(shown, c)) << p.X << "," << p.Y;
        // The masks take one channel each, 3 bits of red, 2 of green and 3 of blue, so a change in
        // one channel cannot hide another left as it was.
        EXPECT_NE(shown & 0x000007, c & 0x000007) << p.X << "," << p.Y;
        EXPECT_NE(shown & 0x000300, c & 0x000300) << p.X << "," << p.Y;
        EXPECT_NE(shown & 0x070000, c & 0x070000) << p.X << "," << p.Y;
        // The result must not be the colour merely cut to its top bits, and the byte above blue
        // must stay zero as in any plain RGB value.
        EXPECT_NE(shown, c & GameColourBits);
        EXPECT_EQ(shown & 0xFF000000u, 0u);
        lowBits.insert(shown & 0x070307);
    }
    // One fixed pattern of low bits would leave a single entry in the set; more than 20 shows that
    // they vary.
    EXPECT_GT(lowBits.size(), 20u);
}

// The fields after Ok have defaults so that a refused command line can be listed by its arguments
// alone; they are not compared in that case.
struct OptionsCase {
    std::vector<std::string> Args;
    bool Ok;
    std::size_t Taken = 0;  // arguments taken as options
    std::string Title = {};
    int Width = 0;
    int Height = 0;
    TColourMode Colours = TColourMode::Exact;
    int CornerX = 0;
    int CornerY = 0;
};

void PrintTo(const OptionsCase& c, std::ostream* os)
{
    for (const std::string& a : c.Args)
        *os << a << " ";
}

// The plain tests that share this name do not clash with the fixture: the instantiation's prefix
// puts the parameterised ones in a suite of their own.
class PracticeOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(PracticeOptions, ParseAndPlaceTheScreen)
{
    const OptionsCase& c = GetParam();
    TScreenOptions options;
    std::size_t next = 0;
    std::string error;
    // The body is empty because each call moves the index past what it took.
    while (TakeScreenOption(c.Args, next, options, error)) {
    }
    EXPECT_EQ(error.empty(), c.Ok) << error;
    if (!c.Ok)
        return;
    // The index stops at the first file name, so it counts arguments, not options: an option with
    // a value adds 2.
    EXPECT_EQ(next, c.Taken);
    EXPECT_EQ(options.Title, c.Title);
    EXPECT_EQ(options.ClientWidth, c.Width);
    EXPECT_EQ(options.ClientHeight, c.Height);
    EXPECT_EQ(options.Colours, c.Colours);
    // Starting from -1 shows that ScreenCorner sets both values, even where the corner is 0.
    int x = -1, y = -1;
    ScreenCorner(options, x, y);
    EXPECT_EQ(x, c.CornerX);
    EXPECT_EQ(y, c.CornerY);
}

// The title expected wherever no --title is given.
const std::string Game = "Heroes of Might and Magic III";

// The corner is half the spare room, rounded down: 1366x768 gives (1366 - 800) / 2 = 283 and (768
// - 600) / 2 = 84. In a title, \x with two hex digits of either case becomes one byte, while an
// incomplete \x stays as typed. An unknown option such as --size is an error, not a file name.
INSTANTIATE_TEST_SUITE_P(CommandLines, PracticeOptions, ::testing::Values(
    OptionsCase{{"demo.txt"}, true, 0, Game, 800, 600, TColourMode::Exact, 0, 0},
    OptionsCase{{"--client", "1024x768", "--colours", "true", "demo.txt", "state.txt"}, true, 4, Game, 1024, 768,
                TColourMode::True, 112, 84},
    OptionsCase{{"--client", "1366x768", "--colours", "shift", "demo.txt"}, true, 4, Game, 1366, 768,
                TColourMode::Shift, 283, 84},
    OptionsCase{{"--client", "1025x769", "demo.txt"}, true, 2, Game, 1025, 769, TColourMode::Exact, 112, 84},
    OptionsCase{{"--title", "Heroes of Might and Magic III: Complete", "demo.txt"}, true, 2,
                "Heroes of Might and Magic III: Complete", 800, 600, TColourMode::Exact, 0, 0},
    OptionsCase{{"--title", "\\xC3\\xE5\\xF0\\xEE\\xE8 III: \\xcf\\x", "demo.txt"}, true, 2,
                "\xC3\xE5\xF0\xEE\xE8 III: \xCF\\x", 800, 600, TColourMode::Exact, 0, 0},
    OptionsCase{{"--colours", "exact", "--at", "0,800", "demo.txt"}, true, 4, Game, 800, 600, TColourMode::Exact, 0,
                0},
    OptionsCase{{"--client", "640x480", "demo.txt"}, false},
    OptionsCase{{"--client", "1024", "demo.txt"}, false},
    OptionsCase{{"--colours", "16bit", "demo.txt"}, false},
    OptionsCase{{"--size", "1024x768", "demo.txt"}, false},
    OptionsCase{{"--title"}, false},
    OptionsCase{{"--scale", "zoom", "demo.txt"}, false},
    OptionsCase{{"--mapping", "middle", "demo.txt"}, false},
    OptionsCase{{"--mapping"}, false},
    OptionsCase{{"--late-picture", "-5", "demo.txt"}, false},
    OptionsCase{{"--late-picture", "250ms", "demo.txt"}, false},
    OptionsCase{{"--late-picture"}, false}));

// A late picture: the milliseconds by which the picture follows the presses.
TEST(PracticeOptions, LatePicture)
{
    TScreenOptions options;
    EXPECT_EQ(options.LatePictureMs, 0);
    std::vector<std::string> args = {"--late-picture", "1500", "--ignore-presses", "demo.txt"};
    std::size_t next = 0;
    std::string error;
    while (TakeScreenOption(args, next, options, error)) {
    }
    EXPECT_TRUE(error.empty()) << error;
    // Two arguments for the delay and one for the flag, which takes no value.
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(options.LatePictureMs, 1500);
    EXPECT_TRUE(options.IgnoresPresses);
}

// The footer names every action with the key it has: the defaults, or the keys given as the
// settings file writes them (an action turned off is left out).
TEST(PracticeOptions, KeysNamedInTheFooter)
{
    TScreenOptions options;
    EXPECT_EQ(KeysLine(options.Keys),
        "F10 armies    F11 artifacts    F6 creatures to the left    F7 creatures to the right    "
        "F8 artifacts to the left    F9 artifacts to the right    F2 armies and artifacts");
    // Seven numbers in the footer's order. Each is a virtual-key code plus its modifiers: 629 is
    // 512 (Ctrl) + 117 (F6), 1137 is 1024 (Shift) + 113 (F2). The 0 in sixth place turns off
    // artifacts to the right.
    std::vector<std::string> args = {"--keys", "629,122,117,118,119,0,1137", "demo.txt"};
    std::size_t next = 0;
    std::string error;
    while (TakeScreenOption(args, next, options, error)) {
    }
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(next, 2u);
    EXPECT_EQ(KeysLine(options.Keys),
        "Ctrl+F6 armies    F11 artifacts    F6 creatures to the left    F7 creatures to the right    "
        "F8 artifacts to the left    Shift+F2 armies and artifacts");
    // Too few numbers, too many, an empty one, a modifier key alone (16 is Shift), a non-number
    // and a trailing comma.
    for (const char* bad : {"629,122", "629,122,117,118,119,0,1137,5", "629,,117,118,119,0,1137", "16,122,117,118,119,120,113",
                            "x,122,117,118,119,120,113", "629,122,117,118,119,120,113,"}) {
        TScreenOptions refused;
        std::vector<std::string> line = {"--keys", bad};
        std::size_t at = 0;
        std::string why;
        EXPECT_FALSE(TakeScreenOption(line, at, refused, why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
        // A refused list must change nothing, even when its first numbers were good.
        EXPECT_EQ(refused.Keys, DefaultBindings()) << bad;
    }
}

struct ScalingCase {
    std::vector<std::string> Args;
    std::size_t Taken;
    TScaling Scaling;
    bool Overlay;
};

void PrintTo(const ScalingCase& c, std::ostream* os)
{
    for (const std::string& a : c.Args)
        *os << a << " ";
}

class ScalingOptions : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(ScalingOptions, ShowTheScreenAsAWrapperDoes)
{
    const ScalingCase& c = GetParam();
    TScreenOptions options;
    std::size_t next = 0;
    std::string error;
    while (TakeScreenOption(c.Args, next, options, error)) {
    }
    // Stops here, as the fields of a refused command line would mean nothing.
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(next, c.Taken);
    EXPECT_EQ(options.Scaling.On, c.Scaling.On);
    EXPECT_EQ(options.Scaling.Stretch, c.Scaling.Stretch);
    EXPECT_EQ(options.Scaling.Mapping, c.Scaling.Mapping);
    EXPECT_EQ(options.Scaling.Filter, c.Scaling.Filter);
    EXPECT_EQ(options.Overlay, c.Overlay);
}

// Without --scale the scaling keeps its defaults. Centre mapping and sharp pixels apply unless
// stated otherwise, and a filter may come before or after --scale.
INSTANTIATE_TEST_SUITE_P(CommandLines, ScalingOptions, ::testing::Values(
    ScalingCase{{"demo.txt"}, 0, {}, false},
    ScalingCase{{"--client", "1024x768", "--scale", "fit", "demo.txt"}, 4,
                {true, false, TPixelMapping::Centre, TPictureFilter::Sharp}, false},
    ScalingCase{{"--scale", "stretch", "--mapping", "edge", "--overlay", "demo.txt"}, 5,
                {true, true, TPixelMapping::Edge, TPictureFilter::Sharp}, true},
    ScalingCase{{"--smooth", "--scale", "fit", "--mapping", "centre", "demo.txt", "state.txt"}, 5,
                {true, false, TPixelMapping::Centre, TPictureFilter::CatmullRom}, false},
    ScalingCase{{"--bilinear", "--scale", "stretch", "demo.txt"}, 3,
                {true, true, TPixelMapping::Centre, TPictureFilter::Bilinear}, false}));

// A press at a client point reaches the game point that the client pixel shows, as the
// wrappers translate it: the pixel standing for each game point leads back to it.
TEST(ScaledPresses, MapBackToTheGamePointShown)
{
    for (bool stretch : {false, true})
        for (TPixelMapping m : {TPixelMapping::Centre, TPixelMapping::Edge}) {
            // At 1366 x 768 the fitted picture is 1024 wide with bars at the sides, while the
            // stretched one fills the area with a different factor in each direction.
            TScaledPlacement picture = PictureIn({true, stretch, m, TPictureFilter::Sharp}, 1366, 768);
            // One counter serves both axes, so it ends at the game's height of 600.
            for (int g = 0; g < 600; ++g) {
                // Declared afresh for each point, so that an earlier result cannot pass for this
                // one.
                int gx = -1, gy = -1;
                ASSERT_TRUE(GamePointOf(picture, ClientPixelFor(picture.X, g), ClientPixelFor(picture.Y, g), gx, gy));
                EXPECT_EQ(gx, g);
                EXPECT_EQ(gy, g);
            }
            int gx = 0, gy = 0;
            // The bars of a fitted picture are no part of it.
            EXPECT_EQ(GamePointOf(picture, 0, 0, gx, gy), stretch);
        }
}

// The art a smoothed practice screen shows: every probe point a lone pixel of its own
// colour, every other pixel within a few levels of the model's colour and changing from
// pixel to pixel, so that no probe lies in an even area.
TEST(TexturedArt, LeavesTheProbesAloneAndTexturesTheRest)
{
    // Each channel is a multiple of 8, so one level down already changes its upper bits (0x40 to
    // 0x3f), while up to three levels up does not (0x43).
    const COLORREF flat = 0x183040;
    for (const TPress& p : AllProbePoints()) {
        EXPECT_TRUE(IsProbePoint(p.X, p.Y));
        EXPECT_EQ(TexturedColour(p.X, p.Y, flat), flat);
        int even = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // Counts the neighbours that still read as the flat colour. Other probes are left
                // out, since they keep that colour by design.
                if ((dx != 0 || dy != 0) && !IsProbePoint(p.X + dx, p.Y + dy) &&
                    SameColour(TexturedColour(p.X + dx, p.Y + dy, flat), flat))
                    ++even;
                // The shifts 0, 8 and 16 pick red, green and blue.
                for (int shift = 0; shift <= 16; shift += 8)
                    EXPECT_LE(std::abs(LevelOf(TexturedColour(p.X + dx, p.Y + dy, flat), shift) - LevelOf(flat, shift)), 3);
            }
        // All eight neighbours alike would make the probe part of an even area.
        EXPECT_LT(even, 8) << p.X << "," << p.Y;
    }
    // Guards against an IsProbePoint that accepts every point, which would pass the checks above.
    EXPECT_FALSE(IsProbePoint(0, 0));
}

}  // namespace
