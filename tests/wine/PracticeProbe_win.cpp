// The end-to-end tests' hands and eyes inside Wine: reads the practice screen's pixels from
// another process, asks it for its state, waits for Varnhold's hotkeys and windows.
//
//   PracticeProbe [--title T] [--client WxH] [--colours M] <command> ...
//       the practice screen's own options (practice/ScreenOptions.h): which window is the
//       practice screen, where its screen lies in the client area, how its colours show
//
//   PracticeProbe pixels <position-file> <seconds>   every probe point shows the model's colour
//   PracticeProbe state                              the practice screen writes its state file
//   PracticeProbe expect <position-file> <hotkey>    prints how many presses the hotkey's action
//                                                    makes on that position (run on the model)
//   PracticeProbe hotkeys <seconds>                  F10 and F11 are held by some program
//   PracticeProbe window <title> <seconds>           a top-level window of that title exists
//   PracticeProbe close <title> <seconds>            close that window and wait until it is gone
//   PracticeProbe foreground <seconds>               the practice screen is the foreground window
//
// A <title> may give bytes as "\xNN", as the practice screen's --title does.
//
// Exit status 0 when the condition holds (within the deadline), 1 when not, 2 on bad usage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "automation/HotkeyAction.h"
#include "practice/ExchangeModel.h"
#include "practice/Position.h"
#include "practice/PracticeProbes.h"
#include "practice/ScreenOptions.h"
#include "practice/StandInWindow.h"

namespace {

const char* const GameTitle = "Heroes of Might and Magic III";
// The practice screen as its options describe it.
TScreenOptions Screen;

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
        HWND window = FindWindowA(nullptr, Screen.Title.c_str());
        // The probe points are those of an 800 x 600 game screen, placed in the client area.
        RECT client = {};
        if (window != nullptr && GetClientRect(window, &client) &&
            (client.right != Screen.ClientWidth || client.bottom != Screen.ClientHeight)) {
            std::printf("the client area is %ld x %ld, not %d x %d\n", client.right, client.bottom,
                        Screen.ClientWidth, Screen.ClientHeight);
            return 1;
        }
        int cornerX = 0, cornerY = 0;
        ScreenCorner(Screen, cornerX, cornerY);
        HDC dc = window != nullptr ? GetDC(window) : nullptr;
        for (const auto& [x, y] : points) {
            COLORREF expected = ShownColour(model.PixelAt(x, y), Screen.Colours, x, y);
            COLORREF seen = dc != nullptr ? GetPixel(dc, x + cornerX, y + cornerY) : CLR_INVALID;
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
    HWND window = FindWindowA(nullptr, Screen.Title.c_str());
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

int Foreground(double seconds)
{
    // Varnhold takes the foreground window among several that answer to its title.
    DWORD start = GetTickCount();
    for (;;) {
        HWND window = FindWindowA(nullptr, Screen.Title.c_str());
        if (window != nullptr && GetForegroundWindow() == window)
            return 0;
        if (Deadline(start, seconds)) {
            std::printf("the practice screen is %s\n", window == nullptr ? "not there" : "not the foreground window");
            return 1;
        }
        Sleep(50);
    }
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
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t next = 0;
    std::string error;
    while (TakeScreenOption(args, next, Screen, error)) {
    }
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    argc -= static_cast<int>(next);
    argv += next;
    std::string command = argc > 1 ? argv[1] : "";
    std::string title = argc > 2 ? DecodeTitle(argv[2]) : "";
    if (command == "pixels" && argc == 4)
        return Pixels(argv[2], std::atof(argv[3]));
    if (command == "expect" && argc == 4)
        return Expect(argv[2], std::atoi(argv[3]));
    if (command == "state" && argc == 2)
        return State();
    if (command == "hotkeys" && argc == 3)
        return Hotkeys(std::atof(argv[2]));
    if (command == "window" && argc == 4)
        return Window(title.c_str(), std::atof(argv[3]));
    if (command == "close" && argc == 4)
        return Close(title.c_str(), std::atof(argv[3]));
    if (command == "foreground" && argc == 3)
        return Foreground(std::atof(argv[2]));
    std::fprintf(stderr, "usage: PracticeProbe pixels <position> <s> | state | expect <position> <hotkey> | "
                         "hotkeys <s> | window <title> <s> | close <title> <s> | foreground <s>\n");
    return 2;
}
