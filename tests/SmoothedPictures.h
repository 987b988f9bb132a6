// Generated game pictures and the renderers that smooth them, for reading probes back
// through the wrapper's filters over many seeds: art of fine detail, of large flat areas and
// of colours clipped at black and white; rendered with the filter's exact arithmetic, with a
// renderer's up to one level off it, and with one that rounds each sample to a byte as Mesa
// does (tests/EightBitSampler.h). A picture is made pixel by pixel from its seed as it is
// read, so a sweep pays only for the pixels around its probes.
#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "picture/ScaledScreen.h"
#include "practice/ScaledPicture.h"
#include "tests/EightBitSampler.h"

enum class TArt {
    Fine,     // blocks of 2 x 3 pixels, every other pixel a level or two lighter or darker
    Flat,     // large flat areas, some lightly textured
    Clipped,  // fine blocks whose channels lie mostly at black or at white
};

enum class TRenderer {
    Exact,     // the filter over the widened levels, rounded
    LevelOff,  // that, each channel up to one level off, differently from pixel to pixel
    EightBit,  // a texture unit's 8-bit steps
};

namespace SmoothedPictures {

inline std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    std::uint64_t h = (static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull) ^
                      (static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full) ^
                      (static_cast<std::uint64_t>(c) * 0x165667B19E3779F9ull);
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return static_cast<std::uint32_t>(h);
}

// A channel byte of the game's levels, mostly at either end of its range.
inline COLORREF ClippedColour(std::uint32_t h)
{
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        std::uint32_t channel = Hash(h, shift, 5);
        std::uint32_t pick = channel % 5;
        COLORREF level = pick < 2 ? 0x00 : pick < 4 ? 0xFF : (channel >> 8) & 0xFF;
        out |= level << shift;
    }
    return out & GameColourBits;
}

// Client pixel (x, y) as a renderer whose arithmetic differs from the exact filter's shows
// it: the filter's sums rounded, each channel up to one level off as the bytes of `h` choose,
// differently from pixel to pixel, and only then limited to 0 .. 255, as writing the result
// to an 8-bit target limits it in every renderer. A sum far below black thus shows as 0,
// never as 1.
template <class GameColour>
COLORREF LevelOff(const TScaledPlacement& placement, TPictureFilter filter, int x, int y, GameColour&& game,
                  std::uint32_t h)
{
    double sum[3];
    FilteredSums(placement, filter, x, y, game, sum);
    COLORREF out = 0;
    for (int ch = 0; ch < 3; ++ch) {
        int v = static_cast<int>(std::floor(sum[ch] + 0.5)) + static_cast<int>((h >> (8 * ch)) % 3) - 1;
        out |= static_cast<COLORREF>(v < 0 ? 0 : v > 255 ? 255 : v) << (8 * ch);
    }
    return out;
}

// Client pixel (x, y) of the picture scaled into the client area and smoothed by `filter`,
// as `renderer` computes it; `h` chooses the one-level-off renderer's offsets there.
template <class GameColour>
COLORREF RenderedPixel(TRenderer renderer, const TScaledPlacement& placement, TPictureFilter filter, int x, int y,
                       GameColour&& game, std::uint32_t h)
{
    switch (renderer) {
    case TRenderer::EightBit:
        return EightBitFilteredPixel(placement, filter, x, y, game);
    case TRenderer::LevelOff:
        return LevelOff(placement, filter, x, y, game, h);
    case TRenderer::Exact:
        break;
    }
    return ScaledPixel(placement, filter, x, y, game);
}

}  // namespace SmoothedPictures

// An 800 x 600 picture of one kind of art with lone probe pixels (and, in flat art, some
// probes that are plain points of an area) at random places at least 12 pixels inside.
class TGeneratedPicture {
public:
    TGeneratedPicture(unsigned seed, TArt art, int probes) : Seed(seed), Art(art)
    {
        using SmoothedPictures::Hash;
        Block = 16 + Hash(seed, 1, 0) % 33;
        for (int i = 0; i < probes; ++i) {
            std::uint32_t h = Hash(seed, 2, i);
            TGamePoint p = {static_cast<int>(12 + h % 776), static_cast<int>(12 + (h >> 12) % 576)};
            std::uint32_t c = Hash(seed, 3, i);
            bool lone = Art != TArt::Flat || (c & 1);
            Probes.push_back(p);
            ProbeColours.push_back(!lone                  ? ArtAt(p.X, p.Y)
                                   : Art == TArt::Clipped ? SmoothedPictures::ClippedColour(c)
                                                          : c & GameColourBits);
            Lone.push_back(lone);
        }
    }

    COLORREF At(int x, int y) const
    {
        for (std::size_t i = 0; i < Probes.size(); ++i)
            if (Lone[i] && Probes[i].X == x && Probes[i].Y == y)
                return ProbeColours[i];
        return ArtAt(x, y);
    }

    std::vector<TGamePoint> Probes;
    std::vector<COLORREF> ProbeColours;

private:
    unsigned Seed;
    TArt Art;
    int Block;
    std::vector<bool> Lone;

    COLORREF ArtAt(int x, int y) const
    {
        using SmoothedPictures::Hash;
        switch (Art) {
        case TArt::Fine: {
            COLORREF c = Hash(Seed, 4 + y / 3, x / 2) & GameColourBits;
            return x % 2 == 0 ? c ^ (Hash(Seed, 1000 + y, x) & 0x081008) : c;
        }
        case TArt::Flat: {
            // Areas of Block x Block pixels, each shifted by its own amount, half of them
            // with a light texture.
            int bx = x / Block, by = y / Block;
            std::uint32_t h = Hash(Seed, 2000 + by, bx);
            COLORREF c = h & GameColourBits;
            return (h >> 24) & 1 ? c : c ^ (Hash(Seed, 3000 + y, x) & 0x080408);
        }
        case TArt::Clipped:
            return SmoothedPictures::ClippedColour(Hash(Seed, 4000 + y / 3, x / 2));
        }
        return 0;
    }
};

// A generated picture scaled into the client area and smoothed by `filter`, as `renderer`
// computes it (each client pixel once), noting the reads outside the area announced last.
class TSmoothedWindow : public TScreen {
public:
    TSmoothedWindow(const TGeneratedPicture& picture, TScaledPlacement placement, TPictureFilter filter,
                    TRenderer renderer, unsigned seed = 0)
        : Picture(picture), Placement(placement), Filter(filter), Renderer(renderer), Seed(seed)
    {
    }
    void WillRead(const TRect& area) override
    {
        Announced = area;
        Announcing = true;
    }
    COLORREF PixelAt(int x, int y) override
    {
        if (Announcing && !Announced.Contains(x, y))
            ++Outside;
        std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
        auto known = Rendered.find(key);
        if (known != Rendered.end())
            return known->second;
        return Rendered[key] = Render(x, y);
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }
    int Uncovered() const { return Outside; }

private:
    const TGeneratedPicture& Picture;
    TScaledPlacement Placement;
    TPictureFilter Filter;
    TRenderer Renderer;
    unsigned Seed;
    TRect Announced;
    bool Announcing = false;
    int Outside = 0;
    std::unordered_map<std::uint64_t, COLORREF> Rendered;

    COLORREF Render(int x, int y)
    {
        auto game = [this](int gx, int gy) { return Picture.At(gx, gy); };
        return SmoothedPictures::RenderedPixel(Renderer, Placement, Filter, x, y, game,
                                               SmoothedPictures::Hash(Seed, x, y));
    }
};

// The placements pictures are read at: a 4:3 client area `width` wide with the picture
// fitted, or one 101 pixels wider with it stretched.
inline TScaledPlacement SweptPlacement(int width, bool stretch)
{
    int height = width * 3 / 4;
    return stretch ? StretchedPlacement(width + 101, height, TPixelMapping::Centre)
                   : FittedPlacement(width, height, TPixelMapping::Centre);
}

// What reading a probe gave: the colour read, whether that is another colour than the one
// drawn (unknown is none), and whether client pixels outside the area announced were read.
struct TProbeRead {
    COLORREF Colour;
    bool AnotherColour;
    bool Outside;
};

// Reads probe `i` of `picture` through `screen`, which reads `window`, after announcing it
// as an action does.
inline TProbeRead ReadProbe(TScreen& screen, const TSmoothedWindow& window, const TGeneratedPicture& picture,
                            std::size_t i)
{
    TGamePoint p = picture.Probes[i];
    screen.WillRead({p.X, p.Y, p.X + 1, p.Y + 1});
    int outside = window.Uncovered();
    COLORREF colour = screen.PixelAt(p.X, p.Y);
    return {colour, colour != CLR_UNKNOWN && !SameColour(colour, picture.ProbeColours[i]),
            window.Uncovered() != outside};
}
