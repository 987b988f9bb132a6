/*
 * Lists the screen points whose colours are read and textures the pixels around them. The army
 * list begins the full list, which fills a lookup table on first use. The texture consults that
 * table to leave listed points unchanged.
 */
#include "practice/PracticeProbes.h"

#include "picture/PictureFilter.h"
#include "practice/ArmyModel.h"
#include "practice/EquipmentModel.h"

#include <array>
#include <cstdint>
#include <memory>

std::vector<TPress> ArmyActionProbePoints()
{
    std::vector<TPress> points;
    for (const TSignatureProbe& p : ExchangeSignature)
        points.push_back({p.X, p.Y});
    for (int side : {LeftSide, RightSide})
        for (int slot = 1; slot <= 7; ++slot)
            for (int probe = 0; probe < 4; ++probe)
                points.push_back(ArmyProbePoint(side, slot, probe));
    return points;
}

std::vector<TPress> AllProbePoints()
{
    std::vector<TPress> points = ArmyActionProbePoints();
    for (int g = 1; g <= 17; ++g)
        for (int i = 0; i < EquipmentGroups[g].Probes; ++i) {
            points.push_back({EquipmentGroups[g].Left[i].X, EquipmentGroups[g].Left[i].Y});
            points.push_back({EquipmentGroups[g].Right[i].X, EquipmentGroups[g].Right[i].Y});
        }
    return points;
}

bool IsProbePoint(int x, int y)
{
    // Built on the first call and kept. The fill has no bounds check, so listed points must lie
    // within 800 x 600.
    static const auto Probe = [] {
        auto probe = std::make_unique<std::array<bool, 800 * 600>>();
        probe->fill(false);
        for (const TPress& p : AllProbePoints())
            (*probe)[p.Y * 800 + p.X] = true;
        return probe;
    }();
    return x >= 0 && y >= 0 && x < 800 && y < 600 && (*Probe)[y * 800 + x];
}

COLORREF TexturedColour(int x, int y, COLORREF colour)
{
    if (IsProbePoint(x, y))
        return colour;
    // Hashes the position alone, so a pixel gets the same offsets at every redraw.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        // Up to three levels either way in each channel.
        int bits = ChannelBits(shift), top = (1 << bits) - 1;
        // Remainders 0 to 6 become -3 to 3, cast to int first so they can go negative. Level 1
        // with remainder 0 gives -2, clamped to 0 below.
        int level = LevelOf(colour, shift) + static_cast<int>((h >> shift) % 7) - 3;
        level = level < 0 ? 0 : level > top ? top : level;
        out |= static_cast<COLORREF>(WidenedLevel(level, bits)) << shift;
    }
    return out;
}
