// Times whole F10 and F11 actions under Wine against the practice exchange screen, and the
// parts the design fixes, each on its own: the pacing after a press, the round trip of one
// press sent to the practice screen, one pixel read of its window. The figures are printed as
// "name value" lines for scripts/bench.sh.
//
//   ActionTiming action <position-file> <hotkey> <repeats>
//       runs the hotkey action as Varnhold runs it on WM_HOTKEY, <repeats> times, the
//       practice screen set to the position before each; prints whole_us (mean, median,
//       min), reads and presses per action, and the time spent inside the reads, inside
//       the presses and inside the window lookup with the taking and giving back of the
//       device context during the action (means)
//   ActionTiming parts <position-file> <repeats>
//       prints pacing_us (the pause after a press alone) with pause_means (how it waits),
//       send_us and pacing_after_send_us (in an action's rhythm),
//       pixel_us, copy_army_us and copy_equipment_us (one copy of that area),
//       copy_equipment_rows_us (the bands of its rows that hold probes, as F11 copies it) and setup_us,
//       each a mean over <repeats> or more samples; the position must be the one with a
//       single stack in left slot 2 and right slot 5
//   ActionTiming decide <repeats>
//       the keyboard hook's decision on the practice screen as it shows now: the window
//       lookup and the search for the exchange screen, as the hook makes them at a key's
//       first press; prints decide_us (mean) and decide_max_us on the picture of the key
//       before, new_us and new_max_us on a picture new to the look, found (0 or 1),
//       from_screen (the screen copy held it) and system_reads per decision
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "automation/ExchangeScreen.h"
#include "automation/HotkeyAction.h"
#include "gameview/GameView_win.h"
#include "picture/KeptReads.h"
#include "practice/PracticeProbes.h"

namespace {

const char* const GameTitle = "Heroes of Might and Magic III";

double Now();

// The real game view with a count of what passes through it and of the time spent inside
// its reads and presses; that bookkeeping costs well under a microsecond a call against
// the tens of microseconds of a read.
class TCountingView : public TGameWindow {
public:
    // Colours the action asked for, and the calls that fetched pixels from the window
    // (area copies and single reads).
    long Reads = 0;
    long SystemReads() const { return View.SystemReads; }
    long Presses = 0;
    double ReadUs = 0;
    double PressUs = 0;
    double SetupUs = 0;
    bool Attach(const char* title) override
    {
        double start = Now();
        bool found = View.Attach(title);
        SetupUs += Now() - start;
        return found;
    }
    TClientSize ClientSize() override { return View.ClientSize(); }
    void BeginRead() override
    {
        double start = Now();
        View.BeginRead();
        SetupUs += Now() - start;
    }
    void EndRead() override
    {
        double start = Now();
        View.EndRead();
        SetupUs += Now() - start;
    }
    void WillRead(const TRect& area) override
    {
        double start = Now();
        View.WillRead(area);
        ReadUs += Now() - start;
    }
    void WillReadRows(const TRect& area, const std::vector<int>& rows) override
    {
        double start = Now();
        View.WillReadRows(area, rows);
        ReadUs += Now() - start;
    }
    COLORREF PixelAt(int x, int y) override
    {
        ++Reads;
        double start = Now();
        COLORREF colour = View.PixelAt(x, y);
        ReadUs += Now() - start;
        return colour;
    }
    TPressResult PressAt(int x, int y) override
    {
        ++Presses;
        double start = Now();
        TPressResult handled = View.PressAt(x, y);
        PressUs += Now() - start;
        return handled;
    }

private:
    TGameView View;
};

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

HWND PracticeScreen()
{
    HWND window = FindWindowA(nullptr, GameTitle);
    if (window == nullptr)
        std::fprintf(stderr, "no practice screen\n");
    return window;
}

bool Load(HWND window, const std::string& text)
{
    COPYDATASTRUCT data = {};
    data.dwData = 0x5668506F;
    data.cbData = static_cast<DWORD>(text.size());
    data.lpData = const_cast<char*>(text.data());
    return SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)) == TRUE;
}

int Action(const char* path, int hotkey, int repeats)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    HWND window = PracticeScreen();
    if (!in || window == nullptr)
        return 1;
    std::vector<double> times;
    double readUs = 0, pressUs = 0, setupUs = 0;
    long reads = -1, systemReads = -1, presses = -1;
    // One untimed action first: the first device context a process takes of another's
    // window costs tens of milliseconds once; the resident program pays that only once.
    for (int r = -1; r < repeats; ++r) {
        if (!Load(window, text.str())) {
            std::fprintf(stderr, "the practice screen refused %s\n", path);
            return 1;
        }
        // The reset redraws the whole screen; let that reach the display before timing, so
        // it does not weigh on the action's first reads.
        Sleep(50);
        TCountingView view;
        double start = Now();
        RunHotkeyAction(view, GameTitle, hotkey);
        if (r < 0)
            continue;
        times.push_back(Now() - start);
        readUs += view.ReadUs;
        pressUs += view.PressUs;
        setupUs += view.SetupUs;
        if ((reads >= 0 && reads != view.Reads) || (systemReads >= 0 && systemReads != view.SystemReads()) ||
            (presses >= 0 && presses != view.Presses)) {
            std::fprintf(stderr, "the action read or pressed differently from one run to the next (%ld %ld %ld, then %ld %ld %ld)\n", reads, systemReads, presses, view.Reads, view.SystemReads(), view.Presses);
            return 1;
        }
        reads = view.Reads;
        systemReads = view.SystemReads();
        presses = view.Presses;
    }
    Load(window, text.str());
    double sum = 0;
    for (double t : times)
        sum += t;
    std::sort(times.begin(), times.end());
    std::printf("whole_us %.1f\nwhole_median_us %.1f\nwhole_min_us %.1f\nreads %ld\nsystem_reads %ld\npresses %ld\n"
                "inside_reads_us %.1f\ninside_presses_us %.1f\ninside_setup_us %.1f\n",
                sum / repeats, times[times.size() / 2], times.front(), reads, systemReads, presses, readUs / repeats,
                pressUs / repeats, setupUs / repeats);
    return 0;
}

int Parts(const char* path, int repeats)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    HWND window = PracticeScreen();
    if (!in || window == nullptr || !Load(window, text.str()))
        return 1;

    // The pause after a press as an action takes it: the means taken at the first one.
    TSystemPauseTimers timers;
    TPressPause pause(timers);
    double start = Now();
    for (int i = 0; i < repeats; ++i)
        pause.AfterPress();
    const char* const means[] = {"none", "precise-timer", "fine-ticks", "plain-sleep"};
    std::printf("pacing_us %.1f\npause_means %s\n", (Now() - start) / repeats, means[static_cast<int>(pause.Means())]);

    // The presses of F10 on one stack a side, left slot 2 then right slot 5: each pair makes
    // the two stacks change places, so the practice screen redraws as much as in an action.
    // They come at the pace of an action, pacing timed apart from the sends: back to back,
    // each send would also wait for the display update after the one before.
    const LPARAM pressPoints[2] = {MAKELPARAM(124, 145), MAKELPARAM(650, 145)};
    double sent = 0, paced = 0;
    for (int i = 0; i < repeats * 2; ++i) {
        start = Now();
        SendMessageA(window, WM_LBUTTONDOWN, 0, pressPoints[i % 2]);
        double middle = Now();
        pause.AfterPress();
        sent += middle - start;
        paced += Now() - middle;
    }
    std::printf("send_us %.1f\npacing_after_send_us %.1f\n", sent / (repeats * 2), paced / (repeats * 2));
    pause.End();

    // Reads as an action makes them: a device context taken afresh, then the ten signature
    // points and the four probes of each of the fourteen army slots, 66 reads in all.
    std::vector<TPress> points = ArmyActionProbePoints();
    COLORREF sink = 0;
    double read = 0;
    long reads = 0;
    for (int r = 0; r < repeats / 10 + 1; ++r) {
        HDC dc = GetDC(window);
        start = Now();
        for (const TPress& p : points)
            sink ^= GetPixel(dc, p.X, p.Y);
        read += Now() - start;
        reads += static_cast<long>(points.size());
        ReleaseDC(window, dc);
    }
    std::printf("pixel_us %.1f\n", read / reads);

    // One copy of an area as an action makes it: the army strip (the 56 army probes) and the
    // equipment area of both heroes, each from a device context taken afresh.
    std::vector<TPress> all = AllProbePoints();
    TRect army, equipment;
    for (size_t i = 10; i < points.size(); ++i)
        army.Include(points[i].X, points[i].Y);
    // F11 copies only the rows of the equipment area that hold probes, in bands.
    std::vector<int> equipmentRows;
    for (size_t i = points.size(); i < all.size(); ++i) {
        equipment.Include(all[i].X, all[i].Y);
        equipmentRows.push_back(all[i].Y);
    }
    std::sort(equipmentRows.begin(), equipmentRows.end());
    equipmentRows.erase(std::unique(equipmentRows.begin(), equipmentRows.end()), equipmentRows.end());
    struct TTimedCopy { const char* Name; TRect Area; const std::vector<int>* Rows; };
    const TTimedCopy areas[] = {{"copy_army_us", army, nullptr}, {"copy_equipment_us", equipment, nullptr},
                                {"copy_equipment_rows_us", equipment, &equipmentRows}};
    for (const auto& [name, area, rows] : areas) {
        double copied = 0;
        for (int r = 0; r < repeats / 10 + 1; ++r) {
            TGameView view;
            view.Attach(GameTitle);
            view.BeginRead();
            start = Now();
            if (rows != nullptr)
                view.WillReadRows(area, *rows);
            else
                view.WillRead(area);
            copied += Now() - start;
            sink ^= view.PixelAt(area.Left, area.Top);
            view.EndRead();
        }
        std::printf("%s %.1f\n", name, copied / (repeats / 10 + 1));
    }

    start = Now();
    for (int i = 0; i < repeats; ++i) {
        TGameView view;
        view.Attach(GameTitle);
        view.BeginRead();
        view.EndRead();
    }
    std::printf("setup_us %.1f\n", (Now() - start) / repeats);
    Load(window, text.str());
    return sink == 0xFFFFFFFF ? 1 : 0;
}

}  // namespace

// One decision as the keyboard hook makes it, but whether the game is in front or not; its
// time in microseconds.
double DecideOnce(bool& found, bool& fromScreen, long& reads)
{
    double start = Now();
    TGameView view;
    TGameLook look = LookAtGame(view, GameTitle, false);
    view.EndRead();
    double spent = Now() - start;
    found = look.ExchangeScreen;
    fromScreen = found && look.Where.FromScreen;
    reads = view.SystemReads;
    return spent;
}

// After one decision that warms up what the process does once (Windows' first calls, the
// systems factored for the first key), decisions on the picture of the key before (reads
// through a filter kept since) and on a picture new to the look (every such read solved
// again): means and the slowest.
int Decide(int repeats)
{
    bool found = false, fromScreen = false;
    long reads = 0;
    DecideOnce(found, fromScreen, reads);
    std::vector<double> asBefore, fresh;
    for (int i = 0; i < repeats; ++i)
        asBefore.push_back(DecideOnce(found, fromScreen, reads));
    for (int i = 0; i < repeats; ++i) {
        ForgetKeptReads();
        fresh.push_back(DecideOnce(found, fromScreen, reads));
    }
    auto mean = [](const std::vector<double>& t) {
        double sum = 0;
        for (double v : t)
            sum += v;
        return sum / t.size();
    };
    std::printf("decide_us %.1f\ndecide_max_us %.1f\nnew_us %.1f\nnew_max_us %.1f\nfound %d\n"
                "from_screen %d\nsystem_reads %ld\n",
                mean(asBefore), *std::max_element(asBefore.begin(), asBefore.end()), mean(fresh),
                *std::max_element(fresh.begin(), fresh.end()), found ? 1 : 0, fromScreen ? 1 : 0, reads);
    return 0;
}

int main(int argc, char** argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "action" && argc == 5)
        return Action(argv[2], std::atoi(argv[3]), std::max(1, std::atoi(argv[4])));
    if (command == "decide" && argc == 3)
        return Decide(std::max(1, std::atoi(argv[2])));
    if (command == "parts" && argc == 4)
        return Parts(argv[2], std::max(1, std::atoi(argv[3])));
    std::fprintf(stderr, "usage: ActionTiming action <position> <hotkey> <repeats> | parts <position> <repeats>\n");
    return 2;
}
