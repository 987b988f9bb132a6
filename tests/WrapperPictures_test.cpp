// Pictures the wrapper itself made of the practice screen (cnc-ddraw under Wine, its
// renderer Mesa's OpenGL), cut out around some probes (tests/fixtures/*.ppm): read through
// the wrapper's filter, every probe shows the colour the game drew there, or, where the
// picture does not separate that colour from the one beside it, reads as unknown. They hold
// the places where the exact filter is furthest from the renderer's rounding, and one where
// the solved level lies nearer the wrong level of two.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "picture/ScaledScreen.h"

namespace {

// A cut-out of a client area: binary PPM, with a comment "# client X Y of W x H" giving its
// top-left corner in the client area.
class TCutOut : public TScreen {
public:
    explicit TCutOut(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::string magic, line;
        std::getline(in, magic);
        while (in.peek() == '#') {
            std::getline(in, line);
            std::istringstream words(line);
            std::string hash, client;
            if (words >> hash >> client && client == "client")
                words >> Left >> Top;
        }
        int depth = 0;
        in >> Width >> Height >> depth;
        in.get();
        Rgb.resize(static_cast<std::size_t>(Width) * Height * 3);
        in.read(reinterpret_cast<char*>(Rgb.data()), static_cast<std::streamsize>(Rgb.size()));
        Whole = magic == "P6" && depth == 255 && in.gcount() == static_cast<std::streamsize>(Rgb.size());
    }
    COLORREF PixelAt(int x, int y) override
    {
        x -= Left;
        y -= Top;
        if (x < 0 || y < 0 || x >= Width || y >= Height)
            return CLR_INVALID;
        const unsigned char* p = &Rgb[(static_cast<std::size_t>(y) * Width + x) * 3];
        return static_cast<COLORREF>(p[0]) | static_cast<COLORREF>(p[1]) << 8 | static_cast<COLORREF>(p[2]) << 16;
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }

    bool Whole = false;

private:
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::vector<unsigned char> Rgb;
};

struct TProbe {
    int X, Y;
    COLORREF Drawn;
    // The picture does not separate the drawn colour from another: the probe reads as unknown.
    bool Unknown = false;
};

struct TWrapperPicture {
    const char* File;
    TPictureFilter Filter;
    TScaledPlacement Placement;
    std::vector<TProbe> Probes;
};

void PrintTo(const TWrapperPicture& c, std::ostream* os)
{
    *os << c.File;
}

TScaledPlacement Viewport(int x, int y, int width, int height)
{
    return {{x, width, 800, TPixelMapping::Centre}, {y, height, 600, TPixelMapping::Centre}};
}

class WrapperPictures : public ::testing::TestWithParam<TWrapperPicture> {};

TEST_P(WrapperPictures, ReadThroughTheFilterAsTheGameDrewThem)
{
    const TWrapperPicture& c = GetParam();
    TCutOut picture(std::filesystem::path(__FILE__).parent_path() / "fixtures" / c.File);
    ASSERT_TRUE(picture.Whole) << c.File;
    TScaledScreen screen(picture, c.Placement, c.Filter);
    for (const TProbe& p : c.Probes) {
        screen.WillRead({p.X, p.Y, p.X + 1, p.Y + 1});
        COLORREF read = screen.PixelAt(p.X, p.Y);
        EXPECT_TRUE(p.Unknown ? read == CLR_UNKNOWN : SameColour(read, p.Drawn))
            << c.File << " (" << p.X << ", " << p.Y << ") read " << std::hex << read << ", drawn " << p.Drawn;
    }
}

INSTANTIATE_TEST_SUITE_P(CncDdraw, WrapperPictures, ::testing::Values(
    // Slot 6's probes of the left army: (304, 142) lies in white and dark art, where the
    // renderer's rounding puts its solved green level nearer the one above; at (304, 145)
    // the level beside the drawn one misses by less than a bilinear level must to be ruled
    // out (NeighbourTolerance).
    TWrapperPicture{"bilinear-2x-army.ppm", TPictureFilter::Bilinear, Viewport(0, 0, 1600, 1200),
                    {{304, 145, 0xd679bd, true}, {301, 145, 0x738aef}, {304, 142, 0xe7c373, true}, {296, 150, 0xd66d4a}}},
    // Slot 5's: around (232, 142) the picture lies 1.56 levels off the exact filter.
    TWrapperPicture{"catmull-rom-2x-army.ppm", TPictureFilter::CatmullRom, Viewport(0, 0, 1600, 1200),
                    {{232, 145, 0xe70cad}, {229, 145, 0x9cf710}, {232, 142, 0x7b6508}, {224, 150, 0x2996ef}}},
    // Group 13's left probes, fitted to a full-HD screen (1.8).
    TWrapperPicture{"catmull-rom-1.8x-equipment.ppm", TPictureFilter::CatmullRom, Viewport(240, 0, 1440, 1080),
                    {{87, 330, 0x73cf10}, {73, 320, 0x29e74a}, {65, 310, 0x102ca5}}}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
