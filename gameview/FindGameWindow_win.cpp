/*
 * Decodes a title list entry into the texts it may show as, compares each visible top-level
 * window's title with them, and lets PickGameWindow choose among the matches. EnumWindows calls
 * Visit while FindGameWindow waits, so the lookup can live on its stack.
 */
#include "gameview/FindGameWindow_win.h"

#include <vector>

#include "gameview/WideText_win.h"

namespace {

// Windows[i] and Candidates[i] describe the same window: they grow together, so the index
// PickGameWindow returns serves for both.
struct TLookup {
    TEntryForms Entry;
    HWND Foreground;
    std::vector<HWND> Windows;
    std::vector<TTitleCandidate> Candidates;
};

BOOL CALLBACK Visit(HWND window, LPARAM data)
{
    TLookup& lookup = *reinterpret_cast<TLookup*>(data);
    if (!IsWindowVisible(window))
        return TRUE;
    TTitleMatch match = TitleMatch(lookup.Entry, WindowTitle(window).c_str());
    if (match == TTitleMatch::None)
        return TRUE;
    lookup.Windows.push_back(window);
    lookup.Candidates.push_back({match, window == lookup.Foreground});
    // Nothing beats the first exact match.
    return match == TTitleMatch::Exact ? FALSE : TRUE;
}

}  // namespace

TEntryForms EntryForms(const char* entryBytes)
{
    if (entryBytes[0] == 0)
        return {std::wstring()};
    // A code page the system cannot convert gives no form: an empty one would match the
    // windows without a title.
    TEntryForms forms;
    // Plain ASCII reads the same in both code pages and leaves a single form.
    for (UINT codePage : {EntryCodePage, static_cast<UINT>(CP_ACP)}) {
        std::wstring form = Widen(entryBytes, codePage);
        if (!form.empty() && (forms.empty() || forms[0] != form))
            forms.push_back(form);
    }
    return forms;
}

std::wstring WindowTitle(HWND window)
{
    // A longer title is cut to 511 characters, as the terminator takes the last place.
    wchar_t title[512];
    int length = GetWindowTextW(window, title, sizeof title / sizeof title[0]);
    return length > 0 ? std::wstring(title, static_cast<std::size_t>(length)) : std::wstring();
}

HWND FindGameWindow(const char* title)
{
    // The foreground window is read once, so every candidate is judged against the same one.
    TLookup lookup = {EntryForms(title), GetForegroundWindow(), {}, {}};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&lookup));
    int chosen = PickGameWindow(lookup.Candidates);
    return chosen >= 0 ? lookup.Windows[chosen] : nullptr;
}
