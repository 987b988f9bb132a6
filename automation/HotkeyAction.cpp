#include "automation/HotkeyAction.h"

#include "automation/ArmyPlanner.h"
#include "automation/ArmyScanner.h"
#include "automation/ArtifactExchange.h"
#include "automation/ScreenPlacement.h"

bool IsExchangeScreen(TScreen& view)
{
    struct Probe { int X, Y; COLORREF Expected; };
    static const Probe Signature[10] = {
        {400, 200, 0x001021}, {400, 250, 0x082039}, {400, 300, 0x082039},
        {400, 350, 0x213042}, {400, 400, 0x001021}, {420, 200, 0x081829},
        {420, 250, 0x18305a}, {420, 300, 0x001829}, {420, 350, 0x001018},
        {420, 400, 0x21385a},
    };
    static const TRect Strip = [] {
        TRect area;
        for (const Probe& p : Signature)
            area.Include(p.X, p.Y);
        return area;
    }();
    view.WillRead(Strip);
    // Every probe is read, even once the verdict is settled: the reads are part of the
    // action's fixed shape and cost the same on every screen.
    int mismatches = 0;
    for (const Probe& p : Signature)
        if (!SameColour(view.PixelAt(p.X, p.Y), p.Expected))
            ++mismatches;
    return mismatches <= 2;
}

bool FindExchangeScreen(TGameWindow& view, TScreenOrigin& origin)
{
    // At 800 x 600 there is only the one corner, so such a game is read just as before.
    TClientSize size = view.ClientSize();
    TScreenOrigin origins[2];
    int count = ScreenOrigins(size.Width, size.Height, origins);
    for (int i = 0; i < count; ++i) {
        TPlacedScreen screen(view, origins[i]);
        if (IsExchangeScreen(screen)) {
            origin = origins[i];
            return true;
        }
    }
    return false;
}

void RunHotkeyAction(TGameWindow& view, const char* title, int hotkey)
{
    // Without a title there is no game to look for: an empty one would find whatever
    // untitled window happens to exist and read and press that.
    if (title == nullptr || title[0] == '\0')
        return;
    if (!view.Attach(title))
        return;
    view.BeginRead();
    TScreenOrigin origin;
    if (FindExchangeScreen(view, origin)) {
        TPlacedScreen screen(view, origin);
        if (hotkey == 1) {
            TArmyScan scan = ScanArmies(screen);
            if (scan.LeftCount != 0 && scan.RightCount != 0)
                ExchangeArmies(screen, scan);
        } else if (hotkey == 2) {
            ExchangeArtifacts(screen);
        }
    }
    view.EndRead();
}
