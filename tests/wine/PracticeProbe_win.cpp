// The Wine test scripts' hands and eyes inside Wine: reads the practice screen's pixels from
// another process, asks it for its state, waits for Varnhold's start-up, windows and message
// boxes, and holds a hotkey as another program would.
//
//   PracticeProbe [--title T] [--client WxH] [--colours M] <command> ...
//       the practice screen's own options (practice/ScreenOptions.h): which window is the
//       practice screen, where its screen lies in the client area, how its colours show
//
//   PracticeProbe pixels <position-file> <seconds>   every probe point shows the model's colour
//   PracticeProbe agree <seconds>                    every probe point reads the same pixel by pixel
//                                                    and from one copy of their area
//   PracticeProbe state                              the practice screen writes its state file
//   PracticeProbe presses <state-file> <n> <seconds> the practice screen writes its state until
//                                                    that lists n presses or more
//   PracticeProbe sources <seconds>                  every probe point reads the same from the
//                                                    window and from the screen copy of its client area
//   PracticeProbe expect <position-file> <hotkey>... [--end <end-file>]
//                                                    prints how many presses the hotkeys' actions,
//                                                    one after another, make on that position (run
//                                                    on the model), and writes the position they
//                                                    end in
//   PracticeProbe started <seconds>                  Varnhold has finished starting (looks only)
//   PracticeProbe hotkeys                            F10 and F11 are held by some program; takes
//                                                    each for a moment, so only after "started"
//   PracticeProbe ready <seconds>                    "started", then "hotkeys": the wait every
//                                                    script makes after starting Varnhold
//   PracticeProbe box <text> <seconds>               Varnhold's message box shows <text>; OK it
//   PracticeProbe no-box                             no message box of Varnhold is open
//   PracticeProbe hold-f10 <seconds>                 holds F10 that long (prints "held", then
//                                                    "F10" for each press it receives)
//   PracticeProbe window <title> <seconds>           a top-level window of that title exists
//   PracticeProbe close <title> <seconds>            close that window and wait until it is gone
//   PracticeProbe load <position-file>               the practice screen starts afresh on that position
//   PracticeProbe foreground [<title>] <seconds>     Wine reports the practice screen (or the window
//                                                    of that title) foreground
//   PracticeProbe keys <title> <left>                another program: a plain window of that title
//                                                    at left, 0 that prints each key message it gets,
//                                                    and after a key-down "waited <ms> at <tick>" since it was typed
//   PracticeProbe found <seconds>                    the automation finds the exchange screen in the
//                                                    practice screen's window (looks only; prints where)
//   PracticeProbe shows <position-file> <seconds>    read where and as the automation finds the screen
//                                                    (a wrapper's scaled, smoothed picture too), every
//                                                    probe point shows the position's colour
//   PracticeProbe tray <log-file> <seconds>          stands in for the notification area that long:
//                                                    writes "ready", then each tooltip ("tip ...") and
//                                                    notification ("notice <title>: <text>") it is given
//   PracticeProbe hotkey <id>                        posts Varnhold the hotkey message of number <id>
//   PracticeProbe taken <key>                        the key, a number as the settings file gives it
//                                                    (code + 256 x modifier keys), is held by some
//                                                    program; takes it for a moment
//   PracticeProbe show-keys <seconds>                shows Varnhold's window as the tray icon's click does;
//                                                    prints the screen point at the middle of each
//                                                    action's key box, one row a line: "<row> <x> <y>"
//   PracticeProbe key-line <text> <seconds>          the line under Varnhold's keys reads <text>
//   PracticeProbe key-box <row> <key> <seconds>      the box of the action in that row of the table
//                                                    shows the key, a number as the settings file
//                                                    gives it (0 for none); prints what it shows
//   PracticeProbe key-focus <row> <seconds>          that box has the keyboard in Varnhold's window;
//                                                    prints the row of the box that has it, or "none"
//   PracticeProbe action-keys <seconds>              each action's key as Varnhold's window shows it, one
//                                                    a line: "<hotkey number> <xdotool's name>", e.g.
//                                                    "1 F10", "3 ctrl+F6"; actions turned off are left out
//
// A <title> may give bytes as "\xNN", as the practice screen's --title does.
//
// Exit status 0 when the condition holds (within the deadline), 1 when not, 2 on bad usage.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "automation/ExchangeScreen.h"
#include "automation/HotkeyAction.h"
#include "picture/ScaledScreen.h"
#include "gameview/GameView_win.h"
#include "practice/ExchangeModel.h"
#include "practice/KeyMessageName_win.h"
#include "practice/Position.h"
#include "practice/PracticeProbes.h"
#include "practice/ScreenOptions.h"
#include "practice/StandInWindow.h"
#include "tests/wine/ShellHarness.h"

namespace {

const char* const GameTitle = "Heroes of Might and Magic III";
// The practice screen as its options describe it.
TScreenOptions Screen;

// Every point the stand-in's log shows read.
std::set<std::pair<int, int>> PointsRead(const TStandInWindow& window)
{
    std::set<std::pair<int, int>> points;
    for (const std::string& entry : window.Log) {
        int x = 0, y = 0;
        if (std::sscanf(entry.c_str(), "Pixel %d,%d", &x, &y) == 2)
            points.insert({x, y});
    }
    return points;
}

bool Deadline(DWORD start, double seconds)
{
    return GetTickCount() - start >= static_cast<DWORD>(seconds * 1000);
}

// The position in the file at `path`, into `model`; false, having said why, when it cannot
// be read.
bool ReadPosition(const char* path, TExchangeModel& model)
{
    std::string error;
    if (LoadPosition(path, model, error))
        return true;
    std::fprintf(stderr, "cannot read %s: %s\n", path, error.c_str());
    return false;
}

int Pixels(const char* path, double seconds)
{
    TExchangeModel model;
    if (!ReadPosition(path, model))
        return 2;
    // The points to check: every probe point the screen paints, and every point the
    // automation itself reads on this position with either hotkey.
    std::set<std::pair<int, int>> points;
    for (const TPress& p : AllProbePoints())
        points.insert({p.X, p.Y});
    for (int hotkey = 1; hotkey <= 2; ++hotkey) {
        TStandInWindow recording;
        recording.Model = model;
        RunHotkeyAction(recording, GameTitle, hotkey);
        std::set<std::pair<int, int>> read = PointsRead(recording);
        points.insert(read.begin(), read.end());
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
        TScaledPlacement picture = PictureIn(Screen.Scaling, Screen.ClientWidth, Screen.ClientHeight);
        // A scaled screen is read where the pixel standing for each point lies.
        auto clientPoint = [&](int x, int y) {
            return Screen.Scaling.On ? std::make_pair(ClientPixelFor(picture.X, x), ClientPixelFor(picture.Y, y))
                                     : std::make_pair(x + cornerX, y + cornerY);
        };
        // Under an overlay the window's own surface is black: the picture is on the screen.
        POINT origin = {0, 0};
        if (Screen.Overlay && window != nullptr)
            ClientToScreen(window, &origin);
        HWND source = Screen.Overlay ? nullptr : window;
        HDC dc = window != nullptr ? GetDC(source) : nullptr;
        // A smoothed picture shows each point only through its filter: read back through it,
        // a point shows the model's colour of the game.
        bool filtered = Screen.Scaling.On && Screen.Scaling.Filter != TPictureFilter::Sharp;
        TGameView view;
        if (filtered && window != nullptr && view.Attach(Screen.Title.c_str()))
            view.BeginRead();
        TScaledScreen throughFilter(view, picture, Screen.Scaling.Filter);
        for (const auto& [x, y] : points) {
            COLORREF expected = ShownColour(model.PixelAt(x, y), Screen.Colours, x, y);
            auto [cx, cy] = clientPoint(x, y);
            COLORREF seen = CLR_INVALID;
            if (filtered) {
                throughFilter.WillRead({x, y, x + 1, y + 1});
                seen = throughFilter.PixelAt(x, y);
                if (SameColour(seen, expected))
                    continue;
            } else if (dc != nullptr) {
                seen = GetPixel(dc, cx + origin.x, cy + origin.y);
            }
            if (seen != expected) {
                ++wrong;
                char line[96];
                std::snprintf(line, sizeof line, "  (%d, %d): read %06lx, model %06lx\n", x, y, seen, expected);
                report += line;
            }
        }
        if (dc != nullptr)
            ReleaseDC(source, dc);
        if (filtered)
            view.EndRead();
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
// all, through the game view as Varnhold reads, wherever the screen lies in the client
// area: the two must agree exactly.
int Agree(double seconds)
{
    int cornerX = 0, cornerY = 0;
    ScreenCorner(Screen, cornerX, cornerY);
    std::vector<TPress> points = AllProbePoints();
    TRect area;
    for (TPress& p : points) {
        p.X += cornerX;
        p.Y += cornerY;
        area.Include(p.X, p.Y);
    }
    DWORD start = GetTickCount();
    for (;;) {
        TGameView single, copied;
        bool found = single.Attach(Screen.Title.c_str()) && copied.Attach(Screen.Title.c_str());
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

int Expect(const char* path, const std::vector<int>& hotkeys, const char* endPath)
{
    TStandInWindow window;
    window.Logging = false;
    if (!ReadPosition(path, window.Model))
        return 2;
    window.Model.Presses.clear();
    for (int hotkey : hotkeys)
        RunHotkeyAction(window, GameTitle, hotkey);
    std::printf("%zu\n", window.Model.Presses.size());
    if (endPath != nullptr) {
        std::ofstream end(endPath, std::ios::binary);
        end << FormatPosition(window.Model, false);
        if (!end) {
            std::fprintf(stderr, "cannot write %s\n", endPath);
            return 2;
        }
    }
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

int Presses(const char* path, int count, double seconds)
{
    DWORD start = GetTickCount();
    for (;;) {
        int listed = 0;
        if (State() == 0) {
            std::ifstream in(path);
            std::string line;
            while (std::getline(in, line))
                listed += line.rfind("press ", 0) == 0 ? 1 : 0;
        }
        if (listed >= count)
            return 0;
        if (Deadline(start, seconds)) {
            std::printf("the state lists %d presses, not %d\n", listed, count);
            return 1;
        }
        Sleep(20);
    }
}

// The two sources of the game view read alike while nothing covers the window: every
// probe point, placed as the practice screen shows it, read through the window and through
// the screen copy.
int Sources(double seconds)
{
    int cornerX = 0, cornerY = 0;
    ScreenCorner(Screen, cornerX, cornerY);
    TScaledPlacement picture = PictureIn(Screen.Scaling, Screen.ClientWidth, Screen.ClientHeight);
    DWORD start = GetTickCount();
    for (;;) {
        TGameView view;
        bool found = view.Attach(Screen.Title.c_str());
        view.BeginRead();
        TScreenCopy* copy = found ? view.ScreenCopy() : nullptr;
        int differ = 0;
        std::string report;
        if (copy != nullptr && copy->Size().Width == Screen.ClientWidth && copy->Size().Height == Screen.ClientHeight) {
            for (const TPress& p : AllProbePoints()) {
                int x = Screen.Scaling.On ? ClientPixelFor(picture.X, p.X) : p.X + cornerX;
                int y = Screen.Scaling.On ? ClientPixelFor(picture.Y, p.Y) : p.Y + cornerY;
                COLORREF a = view.PixelAt(x, y);
                COLORREF b = copy->PixelAt(x, y);
                if (a != b || a == CLR_INVALID) {
                    ++differ;
                    char line[96];
                    std::snprintf(line, sizeof line, "  (%d, %d): window %06lx, screen %06lx\n", x, y, a, b);
                    report += line;
                }
            }
        } else {
            differ = -1;
        }
        view.EndRead();
        if (differ == 0) {
            std::printf("all %zu probe points read the same from the window and the screen\n", AllProbePoints().size());
            return 0;
        }
        if (Deadline(start, seconds)) {
            if (differ < 0)
                std::printf("no practice screen, or no screen copy of its size\n");
            else
                std::printf("%d probe points differ:\n%s", differ, report.c_str());
            return 1;
        }
        Sleep(50);
    }
}

DWORD Milliseconds(double seconds)
{
    return static_cast<DWORD>(seconds * 1000);
}

int Started(double seconds)
{
    DWORD start = GetTickCount();
    HWND form = nullptr;
    if (!WaitFor([&] { return (form = FindForm()) != nullptr; }, Milliseconds(seconds))) {
        std::printf("no Varnhold window\n");
        return 1;
    }
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, ProcessOf(form));
    std::string waitedFor;
    DWORD spent = GetTickCount() - start;
    bool started = WaitStarted(form, process, waitedFor, spent < Milliseconds(seconds) ? Milliseconds(seconds) - spent : 0);
    if (process != nullptr)
        CloseHandle(process);
    if (!started) {
        std::printf("Varnhold did not finish starting: waited for %s\n", waitedFor.c_str());
        return 1;
    }
    return 0;
}

int HotkeysHeld()
{
    bool f10 = HotkeyTaken(VK_F10);
    bool f11 = HotkeyTaken(VK_F11);
    if (f10 && f11)
        return 0;
    std::printf("hotkeys not taken:%s%s\n", f10 ? "" : " F10", f11 ? "" : " F11");
    return 1;
}

int Box(const char* text, double seconds)
{
    HWND box = nullptr;
    if (!WaitFor([&] { return (box = FindMessageBox()) != nullptr; }, Milliseconds(seconds))) {
        std::printf("no message box\n");
        return 1;
    }
    std::string shown = MessageBoxText(box);
    std::printf("box: %s\n", shown.c_str());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (!WaitFor([&] { return !IsWindow(box); }, Milliseconds(seconds))) {
        std::printf("the message box stays open after OK\n");
        return 1;
    }
    return shown == text ? 0 : 1;
}

int Ready(double seconds)
{
    int status = Started(seconds);
    return status != 0 ? status : HotkeysHeld();
}

int HoldF10(double seconds)
{
    bool held = RegisterHotKey(nullptr, 1, 0, VK_F10);
    std::printf("%s\n", held ? "held" : "taken");
    std::fflush(stdout);
    if (!held)
        return 1;
    DWORD start = GetTickCount();
    MSG msg;
    while (!Deadline(start, seconds)) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_HOTKEY) {
                std::printf("F10\n");
                std::fflush(stdout);
            }
            DispatchMessageA(&msg);
        }
    }
    return 0;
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

int Load(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 2;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    HWND window = FindWindowA(nullptr, Screen.Title.c_str());
    if (window == nullptr) {
        std::printf("no practice screen\n");
        return 1;
    }
    COPYDATASTRUCT data = {};
    data.dwData = 0x5668506F;
    data.cbData = static_cast<DWORD>(text.size());
    data.lpData = text.data();
    DWORD_PTR result = FALSE;
    if (!SendMessageTimeoutA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 10000, &result) ||
        result != TRUE) {
        std::printf("the practice screen did not take %s\n", path);
        return 1;
    }
    return 0;
}

int Foreground(const char* title, double seconds)
{
    DWORD start = GetTickCount();
    for (;;) {
        char text[256] = {}, kind[256] = {};
        HWND front = GetForegroundWindow();
        if (front != nullptr) {
            GetWindowTextA(front, text, sizeof text);
            GetClassNameA(front, kind, sizeof kind);
        }
        if (front != nullptr && std::strcmp(text, title) == 0)
            return 0;
        if (Deadline(start, seconds)) {
            if (front == nullptr)
                std::printf("\"%s\" is not the foreground window (none is)\n", title);
            else
                std::printf("\"%s\" is not the foreground window (\"%s\" of class %s is)\n", title, text, kind);
            return 1;
        }
        Sleep(50);
    }
}

LRESULT CALLBACK KeysProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        std::printf("%s\n", KeyMessageName(message, wParam, lParam).c_str());
        // How long the key-down took to get here from the keyboard: every keyboard hook in
        // the session has had its say on it by now.
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)
            std::printf("waited %ld at %lu\n", static_cast<long>(GetTickCount() - static_cast<DWORD>(GetMessageTime())),
                static_cast<unsigned long>(GetTickCount()));
        std::fflush(stdout);
        // Left to the default handling, F10 would open the window menu and hold the
        // window in the menu's loop.
        if (wParam == VK_F10 || wParam == VK_F11)
            return 0;
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A hotkey's message posted to Varnhold's window, as Windows posts it for a key press: the
// action runs without a key, whatever window has the keyboard.
int PostHotkey(int id)
{
    HWND window = FindWindowA("TFMain", "Varnhold");
    return window != nullptr && PostMessageA(window, WM_HOTKEY, id, 0) ? 0 : 1;
}

int Keys(const char* title, int left)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = KeysProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "VarnholdKeysWindow";
    if (!RegisterClassA(&wc))
        return 1;
    HWND window = CreateWindowA("VarnholdKeysWindow", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, left, 0, 320, 200,
                                nullptr, nullptr, wc.hInstance, nullptr);
    if (window == nullptr)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

}  // namespace

// Looks as Varnhold looks at the start of an action, and does nothing else: the screen has
// been drawn wherever the automation reads it (through a wrapper, once its first frame shows).
int Found(double seconds)
{
    DWORD start = GetTickCount();
    for (;;) {
        TGameView view;
        bool attached = view.Attach(Screen.Title.c_str());
        TScreenPlacement where;
        bool found = false;
        if (attached) {
            view.BeginRead();
            found = FindExchangeScreen(view, where);
            view.EndRead();
        }
        if (found) {
            std::printf("found in the %s%s\n", where.FromScreen ? "screen copy" : "window",
                        where.Scaled ? (where.Filter != TPictureFilter::Sharp ? ", scaled, smooth" : ", scaled") : "");
            return 0;
        }
        if (Deadline(start, seconds)) {
            std::printf(attached ? "the window does not show the exchange screen\n" : "no window of that title\n");
            return 1;
        }
        Sleep(50);
    }
}

// A position just loaded reaches the screen with the picture's next frame, and through a
// wrapper a moment later still: a script waits for it here before it presses a key.
int Shows(const char* path, double seconds)
{
    TExchangeModel model;
    if (!ReadPosition(path, model))
        return 2;
    std::vector<TPress> points = AllProbePoints();
    DWORD start = GetTickCount();
    for (;;) {
        TGameView view;
        TGameLook look = LookAtGame(view, Screen.Title.c_str(), false);
        int differ = -1;
        if (look.ExchangeScreen)
            OnFoundScreen(view, look.Where, [&](TScreen& screen) {
                differ = 0;
                for (const TPress& p : points) {
                    screen.WillRead({p.X, p.Y, p.X + 1, p.Y + 1});
                    if (!SameColour(screen.PixelAt(p.X, p.Y), model.PixelAt(p.X, p.Y)))
                        ++differ;
                }
            });
        if (look.Window)
            view.EndRead();
        if (differ == 0)
            return 0;
        if (Deadline(start, seconds)) {
            if (differ < 0)
                std::printf(look.Window ? "the window does not show the exchange screen\n" : "no window of that title\n");
            else
                std::printf("%d of %zu probe points do not show the position\n", differ, points.size());
            return 1;
        }
        Sleep(50);
    }
}

// The notification area's stand-in for a script: what Varnhold tells the player, as lines
// of a file that the script reads while this runs; ends at the deadline or when closed.
int TrayLog(const char* path, double seconds)
{
    TTrayStandIn tray;
    OpenTray(tray);
    if (tray.Handle == nullptr)
        return 1;
    std::size_t written = 0;
    // The file says when the stand-in is there, before anything is given to it.
    if (std::FILE* out = std::fopen(path, "wb")) {
        std::fprintf(out, "ready\n");
        std::fclose(out);
    } else {
        return 1;
    }
    DWORD start = GetTickCount();
    while (!Deadline(start, seconds) && IsWindow(tray.Handle)) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        if (written == tray.Calls.size())
            continue;
        std::FILE* out = std::fopen(path, "ab");
        if (out == nullptr)
            return 1;
        for (; written < tray.Calls.size(); ++written) {
            const TTrayCall& call = tray.Calls[written];
            if (call.Flags & NIF_TIP)
                std::fprintf(out, "tip %s\n", call.Tip.c_str());
            if ((call.Flags & NIF_INFO) && !call.Info.empty())
                std::fprintf(out, "notice %s: %s\n", call.InfoTitle.c_str(), call.Info.c_str());
        }
        std::fclose(out);
    }
    return 0;
}

int Taken(long packed)
{
    return HotkeyTaken(static_cast<UINT>(packed % 256), static_cast<UINT>(packed / 256)) ? 0 : 1;
}

int ShowKeys(double seconds)
{
    HWND form = FindForm();
    if (form == nullptr) {
        std::printf("no Varnhold window\n");
        return 1;
    }
    if (!IsWindowVisible(form))
        PostMessageA(form, WM_TRAYICONNOTIFY, 1, WM_LBUTTONUP);
    if (!WaitFor([&] { return IsWindowVisible(form) != FALSE; }, Milliseconds(seconds))) {
        std::printf("Varnhold's window does not show\n");
        return 1;
    }
    for (int row = 0; row < HotkeyCount; ++row) {
        RECT box = WindowRect(KeyBox(form, row));
        std::printf("%d %ld %ld\n", row, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }
    return 0;
}

int KeyLineReads(const char* text, double seconds)
{
    HWND form = FindForm();
    bool reads = form != nullptr && WaitFor([&] { return KeyLine(form) == text; }, Milliseconds(seconds));
    std::printf("%s\n", form != nullptr ? KeyLine(form).c_str() : "no Varnhold window");
    return reads ? 0 : 1;
}

// The key a box shows, as the settings file gives it: the code plus 256 times its modifier
// keys (Alt 1, Ctrl 2, Shift 4).
long PackedShown(WORD shown)
{
    unsigned flags = HIBYTE(shown);
    unsigned modifiers = ((flags & HOTKEYF_ALT) ? 1 : 0) | ((flags & HOTKEYF_CONTROL) ? 2 : 0) |
                         ((flags & HOTKEYF_SHIFT) ? 4 : 0);
    return LOBYTE(shown) == 0 ? 0 : LOBYTE(shown) + 256 * static_cast<long>(modifiers);
}

int KeyBoxShows(int row, long packed, double seconds)
{
    HWND form = FindForm();
    bool shows = form != nullptr && row >= 0 && row < HotkeyCount &&
                 WaitFor([&] { return PackedShown(BoxShows(form, row)) == packed; }, Milliseconds(seconds));
    if (form == nullptr)
        std::printf("no Varnhold window\n");
    else
        std::printf("%ld\n", PackedShown(BoxShows(form, row)));
    return shows ? 0 : 1;
}

// The row of the key box that has the keyboard in Varnhold's window, or -1.
int FocusedKeyBox(HWND form)
{
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread))
        return -1;
    for (int row = 0; row < HotkeyCount; ++row)
        if (thread.hwndFocus != nullptr && thread.hwndFocus == KeyBox(form, row))
            return row;
    return -1;
}

int KeyBoxFocused(int row, double seconds)
{
    HWND form = FindForm();
    bool focused = form != nullptr && WaitFor([&] { return FocusedKeyBox(form) == row; }, Milliseconds(seconds));
    int now = form != nullptr ? FocusedKeyBox(form) : -1;
    if (now < 0)
        std::printf("none\n");
    else
        std::printf("%d\n", now);
    return focused ? 0 : 1;
}

// The name xdotool gives a key with its modifier keys, or "" for a key it is not given here.
std::string XdotoolName(WORD shown)
{
    unsigned key = LOBYTE(shown), flags = HIBYTE(shown);
    char name[32] = {};
    if (key >= VK_F1 && key <= VK_F24)
        std::snprintf(name, sizeof name, "F%u", key - VK_F1 + 1);
    else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        std::snprintf(name, sizeof name, "%c", static_cast<char>(std::tolower(static_cast<int>(key))));
    else if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        std::snprintf(name, sizeof name, "KP_%u", key - VK_NUMPAD0);
    else
        return "";
    std::string modifiers;
    if (flags & HOTKEYF_CONTROL)
        modifiers += "ctrl+";
    if (flags & HOTKEYF_SHIFT)
        modifiers += "shift+";
    if (flags & HOTKEYF_ALT)
        modifiers += "alt+";
    return modifiers + name;
}

int ActionKeys(double seconds)
{
    HWND form = nullptr;
    if (!WaitFor([&] { return (form = FindForm()) != nullptr && KeyBox(form, 0) != nullptr; }, Milliseconds(seconds))) {
        std::printf("no Varnhold window\n");
        return 1;
    }
    for (int row = 0; row < HotkeyCount; ++row) {
        WORD shown = BoxShows(form, row);
        if (shown == 0)
            continue;
        std::string name = XdotoolName(shown);
        if (name.empty()) {
            std::fprintf(stderr, "action %d: key 0x%04X has no name here\n", Hotkeys[row].Id, shown);
            return 1;
        }
        std::printf("%d %s\n", Hotkeys[row].Id, name.c_str());
    }
    return 0;
}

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
    if (command == "agree" && argc == 3)
        return Agree(std::atof(argv[2]));
    if (command == "expect" && argc >= 4) {
        std::vector<int> hotkeys;
        const char* endPath = nullptr;
        for (int i = 3; i < argc; ++i) {
            if (std::strcmp(argv[i], "--end") == 0 && i + 1 < argc)
                endPath = argv[++i];
            else
                hotkeys.push_back(std::atoi(argv[i]));
        }
        return Expect(argv[2], hotkeys, endPath);
    }
    if (command == "state" && argc == 2)
        return State();
    if (command == "presses" && argc == 5)
        return Presses(argv[2], std::atoi(argv[3]), std::atof(argv[4]));
    if (command == "sources" && argc == 3)
        return Sources(std::atof(argv[2]));
    if (command == "started" && argc == 3)
        return Started(std::atof(argv[2]));
    if (command == "hotkeys" && argc == 2)
        return HotkeysHeld();
    if (command == "ready" && argc == 3)
        return Ready(std::atof(argv[2]));
    if (command == "box" && argc == 4)
        return Box(argv[2], std::atof(argv[3]));
    if (command == "no-box" && argc == 2)
        return FindMessageBox() == nullptr ? 0 : 1;
    if (command == "hold-f10" && argc == 3)
        return HoldF10(std::atof(argv[2]));
    if (command == "window" && argc == 4)
        return Window(title.c_str(), std::atof(argv[3]));
    if (command == "close" && argc == 4)
        return Close(title.c_str(), std::atof(argv[3]));
    if (command == "load" && argc == 3)
        return Load(argv[2]);
    if (command == "foreground" && argc == 3)
        return Foreground(Screen.Title.c_str(), std::atof(argv[2]));
    if (command == "foreground" && argc == 4)
        return Foreground(title.c_str(), std::atof(argv[3]));
    if (command == "keys" && argc == 4)
        return Keys(argv[2], std::atoi(argv[3]));
    if (command == "found" && argc == 3)
        return Found(std::atof(argv[2]));
    if (command == "shows" && argc == 4)
        return Shows(argv[2], std::atof(argv[3]));
    if (command == "tray" && argc == 4)
        return TrayLog(argv[2], std::atof(argv[3]));
    if (command == "hotkey" && argc == 3)
        return PostHotkey(std::atoi(argv[2]));
    if (command == "taken" && argc == 3)
        return Taken(std::atol(argv[2]));
    if (command == "show-keys" && argc == 3)
        return ShowKeys(std::atof(argv[2]));
    if (command == "key-line" && argc == 4)
        return KeyLineReads(argv[2], std::atof(argv[3]));
    if (command == "action-keys" && argc == 3)
        return ActionKeys(std::atof(argv[2]));
    if (command == "key-box" && argc == 5)
        return KeyBoxShows(std::atoi(argv[2]), std::atol(argv[3]), std::atof(argv[4]));
    if (command == "key-focus" && argc == 4)
        return KeyBoxFocused(std::atoi(argv[2]), std::atof(argv[3]));
    std::fprintf(stderr, "usage: PracticeProbe pixels <position> <s> | agree <s> | state | "
                         "expect <position> <hotkey>... [--end <file>] | presses <state> <n> <s> | sources <s> | "
                         "started <s> | hotkeys | ready <s> | box <text> <s> | no-box | hold-f10 <s> | window <title> <s> | "
                         "close <title> <s> | load <position> | foreground [<title>] <s> | keys <title> <left> | "
                         "found <s> | tray <log> <s> | hotkey <id> | taken <key> | show-keys <s> | key-line <text> <s> | action-keys <s> | "
                         "key-box <row> <key> <s> | key-focus <row> <s>\n");
    return 2;
}
