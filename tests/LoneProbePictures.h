// The pictures the scaled-read tests print their figures from: an 800 x 600 picture of small
// random shapes with some texture over them, in which 60 chosen points are lone pixels of
// their own colour, and where the one-level-off renderer puts its offsets on them.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "picture/ScaledScreen.h"

// What a scaler is given: blocks of 2 x 3 pixels, every other pixel a level lighter or
// darker, and the probes at random places at least 12 pixels inside.
struct TTestPicture {
    std::vector<COLORREF> Pixels = std::vector<COLORREF>(800 * 600);
    std::vector<TGamePoint> Probes;
    std::vector<COLORREF> ProbeColours;

    explicit TTestPicture(unsigned seed)
    {
        std::mt19937 random(seed);
        for (int by = 0; by < 600; by += 3)
            for (int bx = 0; bx < 800; bx += 2) {
                COLORREF c = random() & 0xF8FCF8;
                for (int y = by; y < by + 3 && y < 600; ++y)
                    for (int x = bx; x < bx + 2; ++x)
                        Pixels[y * 800 + x] = c;
            }
        // Every other pixel a little lighter or darker, as art is.
        for (int i = 0; i < 800 * 600; i += 2)
            Pixels[i] ^= (random() & 0x081008);
        for (int i = 0; i < 60; ++i) {
            TGamePoint p = {static_cast<int>(12 + random() % 776), static_cast<int>(12 + random() % 576)};
            COLORREF c = random() & 0xF8FCF8;
            Pixels[p.Y * 800 + p.X] = c;
            Probes.push_back(p);
            ProbeColours.push_back(c);
        }
    }

    COLORREF At(int x, int y) const { return Pixels[y * 800 + x]; }

    // The one-level-off renderer's choice of offsets at client pixel (x, y) for these
    // pictures (SmoothedPictures::LevelOff), the same in every test that shows them.
    static std::uint32_t Offsets(int x, int y)
    {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
        h ^= h >> 13;
        h *= 0xC2B2AE35u;
        return h;
    }
};
