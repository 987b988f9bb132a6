#include "practice/PracticeDraw_win.h"

#include <algorithm>
#include <string>

#include "automation/ArmySlots.h"
#include "practice/EquipmentModel.h"
#include "practice/PracticeProbes.h"

namespace {

// A few well-separated hues, so neighbouring creatures and items tell apart at a glance.
const COLORREF Palette[12] = {
    RGB(176, 64, 48),  RGB(64, 128, 176), RGB(80, 152, 72),  RGB(168, 128, 48),
    RGB(128, 80, 160), RGB(48, 144, 144), RGB(184, 96, 128), RGB(112, 112, 48),
    RGB(96, 96, 184),  RGB(160, 80, 40),  RGB(56, 120, 96),  RGB(144, 144, 144),
};

void Fill(HDC dc, RECT r, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Frame(HDC dc, RECT r, COLORREF colour, int width)
{
    for (int i = 0; i < width; ++i) {
        RECT f = {r.left - i, r.top - i, r.right + i, r.bottom + i};
        SetDCBrushColor(dc, colour);
        FrameRect(dc, &f, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
}

void Text(HDC dc, RECT r, const std::string& text, COLORREF colour, UINT format)
{
    // Laying text out costs even where the clip region throws it away; a press redraws
    // only a few slots, and its send waits for the redraw.
    if (!RectVisible(dc, &r))
        return;
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOPREFIX | DT_SINGLELINE);
}

}  // namespace

// The tile of army slot i: its four probes lie within, 8 left of the press point at most.
RECT ArmyTile(int side, int i)
{
    int x = ArmySlotX(side, i);
    return {x - 16, 127, x + 16, 159};
}

RECT ArmySlotArea(int side, int slot)
{
    // The tile with its selection frame and the count beneath it.
    RECT r = ArmyTile(side, slot);
    return {r.left - 3, r.top - 3, r.right + 3, r.bottom + 17};
}

namespace {

// The equipment slot of a group on one side: a square around its probes, at least 26
// pixels wide.
RECT GroupTile(int side, int group)
{
    const TEquipmentGroup& g = EquipmentGroups[group];
    const TEquipmentPoint* points = side == LeftSide ? g.Left : g.Right;
    int left = 800, top = 600, right = 0, bottom = 0;
    for (int i = 0; i < g.Probes; ++i) {
        left = std::min(left, points[i].X);
        top = std::min(top, points[i].Y);
        right = std::max(right, points[i].X);
        bottom = std::max(bottom, points[i].Y);
    }
    int cx = (left + right) / 2, cy = (top + bottom) / 2;
    int half = std::max({13, (right - left) / 2 + 5, (bottom - top) / 2 + 5});
    return {cx - half, cy - half, cx + half + 1, cy + half + 1};
}

void DrawItem(HDC dc, RECT r, int item, int group)
{
    bool marker = EquipmentGroups[group].IsMarker && !IsUnmarkedItem(group, item);
    Fill(dc, r, marker ? RGB(224, 184, 64) : Palette[(item % 12 + 12) % 12]);
    Frame(dc, r, RGB(240, 224, 176), 1);
    std::string label = marker ? "M" : "";
    label += std::to_string(item);
    Text(dc, r, label, RGB(255, 255, 255), DT_CENTER | DT_VCENTER);
}

void DrawArmies(HDC dc, const TExchangeModel& model)
{
    for (int side : {LeftSide, RightSide}) {
        const TStack* army = side == LeftSide ? model.Left : model.Right;
        for (int i = 1; i <= 7; ++i) {
            RECT area = ArmySlotArea(side, i);
            if (!RectVisible(dc, &area))
                continue;
            RECT r = ArmyTile(side, i);
            if (army[i].Creature == 0) {
                Fill(dc, r, RGB(41, 32, 16));
                Frame(dc, r, RGB(96, 80, 48), 1);
            } else {
                Fill(dc, r, Palette[army[i].Creature % 12]);
                Frame(dc, r, RGB(232, 208, 144), 1);
                std::string label = "#";
                label += std::to_string(army[i].Creature);
                Text(dc, r, label, RGB(255, 255, 255), DT_CENTER | DT_VCENTER);
                RECT count = {r.left - 2, r.bottom + 2, r.right + 2, r.bottom + 16};
                Text(dc, count, std::to_string(army[i].Count), RGB(255, 240, 200), DT_CENTER | DT_TOP);
            }
            if (model.SelectedSide == side && model.SelectedSlot == i)
                Frame(dc, {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}, RGB(255, 232, 0), 2);
        }
    }
}

void DrawEquipment(HDC dc, const TExchangeModel& model)
{
    for (int side : {LeftSide, RightSide}) {
        const int* items = side == LeftSide ? model.LeftItem : model.RightItem;
        for (int g = 1; g <= 17; ++g) {
            RECT r = GroupTile(side, g);
            if (!RectVisible(dc, &r))
                continue;
            if (items[g] == 0) {
                Fill(dc, r, RGB(33, 28, 20));
                Frame(dc, r, RGB(88, 72, 44), 1);
                Text(dc, r, std::to_string(g), RGB(88, 72, 44), DT_CENTER | DT_VCENTER);
            } else {
                DrawItem(dc, r, items[g], g);
            }
        }
    }
}

}  // namespace

RECT GroupArea(int side, int group)
{
    RECT r = GroupTile(side, group);
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

RECT HandArea()
{
    return {330, 440, 470, 510};
}

RECT StatusArea()
{
    return {0, 530, 800, 558};
}

namespace {

// How far around a probe the art is textured: as far as a read through a filter looks.
constexpr int TextureReach = 10;

}  // namespace

void DrawExchangeScreen(HDC dc, TExchangeModel& model, TColourMode colours, bool textured, const TKeyBindings& keys)
{
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    RECT all = {0, 0, 800, 600};
    if (!model.Showing) {
        Fill(dc, all, RGB(40, 72, 40));
        for (int y = 0; y < 600; y += 40)
            for (int x = (y / 40) % 2 * 40; x < 800; x += 80)
                Fill(dc, {x, y, x + 40, y + 40}, RGB(48, 84, 44));
        Text(dc, {0, 260, 800, 300}, "Another screen of the game: no heroes are meeting here.",
             RGB(255, 255, 255), DT_CENTER | DT_VCENTER);
        Text(dc, {0, 300, 800, 330}, "F10 and F11 do nothing on this screen.", RGB(220, 220, 200),
             DT_CENTER | DT_VCENTER);
    } else {
        Fill(dc, all, RGB(58, 44, 28));
        Fill(dc, {10, 40, 390, 520}, RGB(72, 56, 34));
        Fill(dc, {430, 40, 790, 520}, RGB(72, 56, 34));
        // The strip between the two halves, where the screen's signature lies.
        Fill(dc, {388, 40, 432, 520}, RGB(24, 24, 40));
        Text(dc, {10, 8, 390, 36}, "Left hero", RGB(255, 224, 128), DT_CENTER | DT_VCENTER);
        Text(dc, {430, 8, 790, 36}, "Right hero", RGB(255, 224, 128), DT_CENTER | DT_VCENTER);
        Text(dc, {20, 100, 380, 122}, "Army", RGB(230, 210, 170), DT_LEFT | DT_VCENTER);
        Text(dc, {440, 100, 780, 122}, "Army", RGB(230, 210, 170), DT_LEFT | DT_VCENTER);
        Text(dc, {20, 180, 380, 196}, "Equipment", RGB(230, 210, 170), DT_LEFT | DT_VCENTER);
        Text(dc, {440, 180, 780, 196}, "Equipment", RGB(230, 210, 170), DT_LEFT | DT_VCENTER);
        DrawArmies(dc, model);
        DrawEquipment(dc, model);

        RECT hand = HandArea();
        Fill(dc, hand, RGB(40, 32, 20));
        Frame(dc, hand, RGB(120, 100, 60), 1);
        Text(dc, {330, 442, 470, 458}, "In hand", RGB(230, 210, 170), DT_CENTER | DT_TOP);
        if (model.Hand != 0)
            DrawItem(dc, {386, 462, 414, 490}, model.Hand, model.HandGroup);
        else
            Text(dc, {330, 462, 470, 490}, "nothing", RGB(140, 120, 90), DT_CENTER | DT_VCENTER);
    }

    std::string status = "Presses received: " + std::to_string(model.Presses.size()) +
                         "    Faults: " + std::to_string(model.Faults.size());
    if (!model.Faults.empty())
        status += "    last: " + model.Faults.back();
    Fill(dc, {0, 530, 800, 600}, RGB(24, 20, 14));
    Text(dc, {10, 534, 790, 556}, status, model.Faults.empty() ? RGB(200, 230, 200) : RGB(255, 140, 120),
         DT_LEFT | DT_VCENTER);
    Text(dc, {10, 558, 790, 598}, KeysLine(keys), RGB(180, 170, 150), DT_LEFT | DT_WORDBREAK);

    // Over the picture, every probe point takes the colour the model shows there, in the
    // colour mode's form. Drawing is not reading: the model's read counter is left as it was.
    long reads = model.Reads;
    for (const TPress& p : AllProbePoints()) {
        // Around each probe, textured art: the pixels' levels moved a little, differently
        // from pixel to pixel, so that the probe is a lone pixel, as in the game.
        if (textured)
            for (int y = p.Y - TextureReach; y <= p.Y + TextureReach; ++y)
                for (int x = p.X - TextureReach; x <= p.X + TextureReach; ++x)
                    if (x >= 0 && y >= 0 && x < 800 && y < 600 && !IsProbePoint(x, y))
                        SetPixelV(dc, x, y, TexturedColour(x, y, GetPixel(dc, x, y)));
    }
    for (const TPress& p : AllProbePoints())
        SetPixelV(dc, p.X, p.Y, ShownColour(model.PixelAt(p.X, p.Y), colours, p.X, p.Y));
    model.Reads = reads;
    SelectObject(dc, oldFont);
}
