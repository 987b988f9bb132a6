#include "gameview/FindGameWindow_win.h"

#include <vector>

#include "automation/TitleMatch.h"

namespace {

struct TLookup {
    const char* Entry;
    HWND Foreground;
    std::vector<HWND> Windows;
    std::vector<TTitleCandidate> Candidates;
};

BOOL CALLBACK Visit(HWND window, LPARAM data)
{
    TLookup& lookup = *reinterpret_cast<TLookup*>(data);
    if (!IsWindowVisible(window))
        return TRUE;
    // A window of another process gives its title without being sent a message, so a game
    // that hangs cannot hold the lookup up.
    char title[512];
    if (GetWindowTextA(window, title, sizeof title) <= 0)
        title[0] = 0;
    TTitleMatch match = TitleMatch(lookup.Entry, title);
    if (match == TTitleMatch::None)
        return TRUE;
    lookup.Windows.push_back(window);
    lookup.Candidates.push_back({match, window == lookup.Foreground});
    // Nothing beats the first exact match.
    return match == TTitleMatch::Exact ? FALSE : TRUE;
}

}  // namespace

HWND FindGameWindow(const char* title)
{
    TLookup lookup = {title, GetForegroundWindow(), {}, {}};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&lookup));
    int chosen = PickGameWindow(lookup.Candidates);
    return chosen >= 0 ? lookup.Windows[chosen] : nullptr;
}
