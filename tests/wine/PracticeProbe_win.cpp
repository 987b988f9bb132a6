// The end-to-end tests' hands and eyes inside Wine: reads the practice screen's pixels from
// another process, asks it for its state, waits for Varnhold's hotkeys and windows.
//
//   PracticeProbe pixels <position-file> <seconds>   every probe point shows the model's colour
//   PracticeProbe agree <seconds>                    every probe point reads the same pixel by pixel
//                                                    and from one copy of their area
//   PracticeProbe state                              the practice screen writes its state file
//   PracticeProbe expect <position-file> <hotkey>    prints how many presses the hotkey's action
//                                                    makes on that position (run on the model)
//   PracticeProbe hotkeys <seconds>                  F10 and F11 are held by some program
//   PracticeProbe window <title> <seconds>           a top-level window of that title exists
//   PracticeProbe close <title> <seconds>            close that window and wait until it is gone
//
// Exit status 0 when the condition holds (within the deadline), 1 when not, 2 on bad usage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "automation/HotkeyAction.h"
#include "gameview/GameView.h"
#include "practice/ExchangeModel.h"
#include "practice/Position.h"
#include "practice/PracticeProbes.h"
#include "practice/StandInWindow.h"

namespace {

const char* const GameTitle = "Heroes of Might and Magic III";

// The model behind the game's title, noting every point the automation reads.
class TRecordingModel : public TStandInWindow {
public:
    std::set<std::pair<int, int>> Read;
    COLORREF PixelAt(int x, int y) override
    {
        Read.insert({x, y});
        return TStandInWindow::PixelAt(x, y);
    }
};

bool Deadline(DWORD start, double seconds)
{
    return GetTickCount() - start >= static_cast<DWORD>(seconds * 1000);
}

int Pixels(const char* path, double seconds)
{
    TExchangeModel model;
    std::string error;
    if (!LoadPosition(path, model, error)) {
        std::fprintf(stderr, "cannot read %s: %s\n", path, error.c_str());
        return 2;
    }
    // The points to check: every probe point the screen paints, and every point the
    // automation itself reads on this position with either hotkey.
    std::set<std::pair<int, int>> points;
    for (const TPress& p : AllProbePoints())
        points.insert({p.X, p.Y});
    for (int hotkey = 1; hotkey <= 2; ++hotkey) {
        TRecordingModel recording;
        recording.Model = model;
        RunHotkeyAction(recording, GameTitle, hotkey);
        points.insert(recording.Read.begin(), recording.Read.end());
    }

    DWORD start = GetTickCount();
    for (;;) {
        int wrong = 0;
        std::string report;
        HWND window = FindWindowA(nullptr, GameTitle);
        // The probe points are those of an 800 x 600 game screen.
        RECT client = {};
        if (window != nullptr && GetClientRect(window, &client) && (client.right != 800 || client.bottom != 600)) {
            std::printf("the client area is %ld x %ld, not 800 x 600\n", client.right, client.bottom);
            return 1;
        }
        HDC dc = window != nullptr ? GetDC(window) : nullptr;
        for (const auto& [x, y] : points) {
            COLORREF expected = model.PixelAt(x, y);
            COLORREF seen = dc != nullptr ? GetPixel(dc, x, y) : CLR_INVALID;
            if (seen != expected) {
                ++wrong;
                char line[96];
                std::snprintf(line, sizeof line, "  (%d, %d): read %06lx, model %06lx\n", x, y, seen, expected);
                report += line;
            }
        }
        if (dc != nullptr)
            ReleaseDC(window, dc);
        if (wrong == 0) {
            std::printf("all %zu probe points read exactly\n", points.size());
            return 0;
        }
        if (Deadline(start, seconds)) {
            std::printf("%d of %zu probe points differ%s:\n%s", wrong, points.size(),
                        window == nullptr ? " (no practice screen)" : "", report.c_str());
            return 1;
        }
        Sleep(50);
    }
}

// Every probe point read twice, pixel by pixel and from one copy of the area around them
// all, through the game view as Varnhold reads: the two must agree exactly.
int Agree(double seconds)
{
    std::vector<TPress> points = AllProbePoints();
    TRect area;
    for (const TPress& p : points)
        area.Include(p.X, p.Y);
    DWORD start = GetTickCount();
    for (;;) {
        TGameView single, copied;
        bool found = single.Attach(GameTitle) && copied.Attach(GameTitle);
        single.BeginRead();
        copied.BeginRead();
        copied.WillRead(area);
        int differ = 0;
        std::string report;
        for (const TPress& p : points) {
            COLORREF a = single.PixelAt(p.X, p.Y);
            COLORREF b = copied.PixelAt(p.X, p.Y);
            if (a != b || a == CLR_INVALID) {
                ++differ;
                char line[96];
                std::snprintf(line, sizeof line, "  (%d, %d): pixel %06lx, copy %06lx\n", p.X, p.Y, a, b);
                report += line;
            }
        }
        bool oneCopy = copied.SystemReads == 1;
        single.EndRead();
        copied.EndRead();
        if (found && differ == 0 && oneCopy) {
            std::printf("all %zu probe points read the same both ways, the copy in one read\n", points.size());
            return 0;
        }
        if (Deadline(start, seconds)) {
            std::printf("%s%d of %zu probe points differ between pixel reads and the copy (%ld reads for the copy):\n%s",
                found ? "" : "no practice screen; ", differ, points.size(), copied.SystemReads, report.c_str());
            return 1;
        }
        Sleep(50);
    }
}

int Expect(const char* path, int hotkey)
{
    TRecordingModel recording;
    std::string error;
    if (!LoadPosition(path, recording.Model, error)) {
        std::fprintf(stderr, "cannot read %s: %s\n", path, error.c_str());
        return 2;
    }
    recording.Model.Presses.clear();
    RunHotkeyAction(recording, GameTitle, hotkey);
    std::printf("%zu\n", recording.Model.Presses.size());
    return 0;
}

int State()
{
    HWND window = FindWindowA(nullptr, GameTitle);
    if (window == nullptr) {
        std::fprintf(stderr, "no practice screen\n");
        return 1;
    }
    DWORD_PTR result = 0;
    UINT message = RegisterWindowMessageA("VarnholdPracticeWriteState");
    if (!SendMessageTimeoutA(window, message, 0, 0, SMTO_NORMAL, 10000, &result) || result != 1) {
        std::fprintf(stderr, "the practice screen wrote no state\n");
        return 1;
    }
    return 0;
}

int Hotkeys(double seconds)
{
    // A key another program holds cannot be registered again; one that can is given back.
    DWORD start = GetTickCount();
    for (;;) {
        bool f10Free = RegisterHotKey(nullptr, 1, 0, VK_F10);
        if (f10Free)
            UnregisterHotKey(nullptr, 1);
        bool f11Free = RegisterHotKey(nullptr, 2, 0, VK_F11);
        if (f11Free)
            UnregisterHotKey(nullptr, 2);
        if (!f10Free && !f11Free)
            return 0;
        if (Deadline(start, seconds)) {
            std::printf("hotkeys not taken:%s%s\n", f10Free ? " F10" : "", f11Free ? " F11" : "");
            return 1;
        }
        Sleep(50);
    }
}

int Window(const char* title, double seconds)
{
    DWORD start = GetTickCount();
    while (FindWindowA(nullptr, title) == nullptr) {
        if (Deadline(start, seconds)) {
            std::printf("no window \"%s\"\n", title);
            return 1;
        }
        Sleep(50);
    }
    return 0;
}

int Close(const char* title, double seconds)
{
    // A program may own more than one window of the title (an owner window beside its
    // main window): close each until none is left.
    DWORD start = GetTickCount();
    HWND posted = nullptr;
    for (;;) {
        HWND window = FindWindowA(nullptr, title);
        if (window == nullptr)
            return 0;
        if (window != posted) {
            PostMessageA(window, WM_CLOSE, 0, 0);
            posted = window;
        }
        if (Deadline(start, seconds)) {
            std::printf("window \"%s\" still open\n", title);
            return 1;
        }
        Sleep(50);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "pixels" && argc == 4)
        return Pixels(argv[2], std::atof(argv[3]));
    if (command == "agree" && argc == 3)
        return Agree(std::atof(argv[2]));
    if (command == "expect" && argc == 4)
        return Expect(argv[2], std::atoi(argv[3]));
    if (command == "state" && argc == 2)
        return State();
    if (command == "hotkeys" && argc == 3)
        return Hotkeys(std::atof(argv[2]));
    if (command == "window" && argc == 4)
        return Window(argv[2], std::atof(argv[3]));
    if (command == "close" && argc == 4)
        return Close(argv[2], std::atof(argv[3]));
    std::fprintf(stderr, "usage: PracticeProbe pixels <position> <s> | agree <s> | state | expect <position> <hotkey> | "
                         "hotkeys <s> | window <title> <s> | close <title> <s>\n");
    return 2;
}
