// Checks TGameView against a real window under Wine: a window owned by a second thread
// paints known colours and records every mouse message it receives.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gameview/FindGameWindow_win.h"
#include "gameview/GameView_win.h"
#include "tests/wine/Check.h"

namespace {

const char* const Title = "Varnhold GameView Test Window";
const int ClientWidth = 240;
const int ClientHeight = 120;

// Left half one colour, right half another, one odd pixel at (7, 9).
const COLORREF LeftColour = 0x213042;
const COLORREF RightColour = 0x18305a;
const COLORREF OddColour = 0x0a0b0c;

struct MouseMessage { UINT Message; WPARAM WParam; LPARAM LParam; };

CRITICAL_SECTION Lock;
std::vector<MouseMessage> Received;
HWND TestWindow = nullptr;
HANDLE WindowReady = nullptr;

LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        EnterCriticalSection(&Lock);
        Received.push_back({message, wParam, lParam});
        LeaveCriticalSection(&Lock);
        return 0;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT left = {0, 0, ClientWidth / 2, ClientHeight};
        RECT right = {ClientWidth / 2, 0, ClientWidth, ClientHeight};
        HBRUSH leftBrush = CreateSolidBrush(LeftColour);
        HBRUSH rightBrush = CreateSolidBrush(RightColour);
        FillRect(dc, &left, leftBrush);
        FillRect(dc, &right, rightBrush);
        DeleteObject(leftBrush);
        DeleteObject(rightBrush);
        SetPixel(dc, 7, 9, OddColour);
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

DWORD WINAPI WindowThread(void*)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VarnholdGameViewTest";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassA(&wc);
    RECT frame = {0, 0, ClientWidth, ClientHeight};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    TestWindow = CreateWindowA("VarnholdGameViewTest", Title, WS_OVERLAPPEDWINDOW, 0, 0,
                               frame.right - frame.left, frame.bottom - frame.top, nullptr,
                               nullptr, wc.hInstance, nullptr);
    ShowWindow(TestWindow, SW_SHOWNOACTIVATE);
    UpdateWindow(TestWindow);
    SetEvent(WindowReady);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

// The device contexts the code under test holds, and copies it is refused: GetDC, ReleaseDC
// and BitBlt are stood in for in this program's import table, through which the view calls
// them.
#ifdef _WIN64
extern "C" void* ImportedGetDC __asm__("__imp_GetDC");
extern "C" void* ImportedReleaseDC __asm__("__imp_ReleaseDC");
extern "C" void* ImportedBitBlt __asm__("__imp_BitBlt");
#else
extern "C" void* ImportedGetDC __asm__("__imp__GetDC@4");
extern "C" void* ImportedReleaseDC __asm__("__imp__ReleaseDC@8");
extern "C" void* ImportedBitBlt __asm__("__imp__BitBlt@36");
#endif
using TGetDC = HDC(WINAPI*)(HWND);
using TReleaseDC = int(WINAPI*)(HWND, HDC);
using TBitBlt = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, DWORD);
TGetDC SystemGetDC = nullptr;
TReleaseDC SystemReleaseDC = nullptr;
TBitBlt SystemBitBlt = nullptr;
long DcsHeld = 0;
bool RefuseCopies = false;

HDC WINAPI CountedGetDC(HWND window)
{
    HDC dc = SystemGetDC(window);
    DcsHeld += dc != nullptr;
    return dc;
}

int WINAPI CountedReleaseDC(HWND window, HDC dc)
{
    int released = SystemReleaseDC(window, dc);
    DcsHeld -= released != 0;
    return released;
}

BOOL WINAPI RefusableBitBlt(HDC to, int x, int y, int width, int height, HDC from, int fromX, int fromY, DWORD op)
{
    return !RefuseCopies && SystemBitBlt(to, x, y, width, height, from, fromX, fromY, op);
}

template <typename Function>
void StandIn(void*& slot, Function& system, Function replacement)
{
    DWORD old;
    VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &old);
    system = reinterpret_cast<Function>(slot);
    slot = reinterpret_cast<void*>(replacement);
}

void StandInForDeviceContexts()
{
    StandIn(ImportedGetDC, SystemGetDC, CountedGetDC);
    StandIn(ImportedReleaseDC, SystemReleaseDC, CountedReleaseDC);
    StandIn(ImportedBitBlt, SystemBitBlt, RefusableBitBlt);
}

// Timers behind the pause after a press that count what is taken and given back.
class TCountedTimers : public TPauseTimers {
public:
    int Opened = 0, Closed = 0, Pauses = 0;
    bool OpenPreciseTimer() override { return ++Opened; }
    bool WaitPreciseTimer(int) override { return ++Pauses; }
    void ClosePreciseTimer() override { ++Closed; }
    bool BeginFineTicks() override { return false; }
    void EndFineTicks() override {}
    void Sleep(unsigned) override {}
};

// A window of this thread that goes away in the middle of a view's use.
HWND ShortLivedWindow()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VarnholdGameViewShortLived";
    RegisterClassA(&wc);
    HWND window = CreateWindowA(wc.lpszClassName, "Varnhold GameView Short-Lived Window", WS_POPUP, 600, 500, 60,
                                40, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

void CheckColour(COLORREF got, COLORREF want, const char* what)
{
    if (got != want)
        std::printf("     read 0x%08lx, expected 0x%08lx\n", got, want);
    Check(got == want, what);
}

std::vector<MouseMessage> TakeReceived()
{
    EnterCriticalSection(&Lock);
    std::vector<MouseMessage> taken;
    taken.swap(Received);
    LeaveCriticalSection(&Lock);
    return taken;
}

}  // namespace

int main()
{
    InitializeCriticalSection(&Lock);
    WindowReady = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, WindowThread, nullptr, 0, nullptr);
    WaitForSingleObject(WindowReady, 10000);

    // The window shows asynchronously under a bare X server: wait until its paint is visible.
    bool painted = false;
    for (DWORD start = GetTickCount(); !painted && GetTickCount() - start < 15000; Sleep(50)) {
        TGameView probe;
        if (probe.Attach(Title)) {
            probe.BeginRead();
            painted = probe.PixelAt(7, 9) == OddColour;
            probe.EndRead();
        }
    }
    Check(painted, "the test window shows its colours within 15 s");

    {
        TGameView view;
        Check(view.Attach(Title), "Attach finds the window by its exact title");
    }
    {
        TGameView view;
        Check(view.Attach("VARNHOLD gameview TEST window"), "Attach matches the title without regard to case");
    }
    {
        TGameView view;
        Check(!view.Attach("Varnhold GameView Test Window 2"), "Attach fails for a title no window has");
    }
    {
        TGameView view;
        view.Attach(Title);
        TClientSize size = view.ClientSize();
        Check(size.Width == ClientWidth && size.Height == ClientHeight, "Attach takes the client area's size");
    }
    {
        // Beside the test window, away from the pixels read below: a window whose title
        // goes on after the test window's, and a hidden one titled exactly like an entry.
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "VarnholdGameViewOther";
        RegisterClassA(&wc);
        HWND notes = CreateWindowA("VarnholdGameViewOther", "Varnhold GameView Test Window: notes", WS_POPUP,
                                   600, 400, 60, 40, nullptr, nullptr, wc.hInstance, nullptr);
        ShowWindow(notes, SW_SHOWNOACTIVATE);
        HWND hidden = CreateWindowA("VarnholdGameViewOther", "Varnhold GameView Hidden Window", WS_POPUP, 700, 400,
                                    60, 40, nullptr, nullptr, wc.hInstance, nullptr);
        Check(FindGameWindow(Title) == TestWindow, "an exact title wins over a later window whose title goes on");
        Check(FindGameWindow("varnhold gameview test") != nullptr,
              "a title going on with a space matches, whatever the case");
        Check(FindGameWindow("Varnhold GameView Test Win") == nullptr, "a title going on with a letter does not");
        Check(FindGameWindow("Varnhold GameView Test Window: notes") == notes, "the other window by its own title");
        Check(FindGameWindow("Varnhold GameView Hidden Window") == nullptr, "a hidden window is not the game's");
        DestroyWindow(notes);
        DestroyWindow(hidden);
    }
    {
        // The Russian edition's title, an entry's Windows-1251 bytes: given to an ANSI window,
        // which shows them in the code page Wine runs under (LC_ALL), and as the text they
        // are in Windows-1251, as a game run through a locale emulator shows them.
        const char russian[] = "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III";
        const std::string complete = std::string(russian) + ": \xCF\xEE\xEB\xED\xEE\xE5";
        HWND ansi = CreateWindowA("VarnholdGameViewOther", complete.c_str(), WS_POPUP, 600, 450, 60, 40, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        ShowWindow(ansi, SW_SHOWNOACTIVATE);
        Check(FindGameWindow(russian) == ansi, "the Russian title's bytes in this machine's code page");
        DestroyWindow(ansi);
        WNDCLASSW wide = {};
        wide.lpfnWndProc = DefWindowProcW;
        wide.hInstance = GetModuleHandleW(nullptr);
        wide.lpszClassName = L"VarnholdGameViewText";
        RegisterClassW(&wide);
        HWND text = CreateWindowW(L"VarnholdGameViewText",
                                  L"\u0413\u0435\u0440\u043E\u0438 \u041C\u0435\u0447\u0430 \u0438 "
                                  L"\u041C\u0430\u0433\u0438\u0438 III",
                                  WS_POPUP, 600, 450, 60, 40, nullptr, nullptr, wide.hInstance, nullptr);
        ShowWindow(text, SW_SHOWNOACTIVATE);
        Check(FindGameWindow(russian) == text, "the Russian title as text, whatever this machine's code page");
        DestroyWindow(text);
    }
    // The same reads pixel by pixel and from one copy of an area reaching past the client
    // area on every side: the same colours, and outside the client area nothing.
    for (bool inOneGo : {false, true}) {
        TGameView view;
        view.Attach(Title);
        CheckColour(view.PixelAt(7, 9), CLR_INVALID, "PixelAt before BeginRead reads nothing");
        view.BeginRead();
        if (inOneGo)
            view.WillRead({-4, -4, ClientWidth + 8, ClientHeight + 8});
        struct Read { int X, Y; COLORREF Colour; const char* What; };
        const Read reads[] = {
            {7, 9, OddColour, "a single odd pixel exactly"},
            {0, 0, LeftColour, "the client origin"},
            {ClientWidth / 2 - 1, 60, LeftColour, "left of the colour edge"},
            {ClientWidth / 2, 60, RightColour, "right of the colour edge"},
            {ClientWidth - 1, ClientHeight - 1, RightColour, "the last client pixel"},
            {ClientWidth + 5, 10, CLR_INVALID, "right of the client area: nothing"},
            {10, ClientHeight + 5, CLR_INVALID, "below the client area: nothing"},
            {-1, 10, CLR_INVALID, "left of the client area: nothing"},
        };
        for (const Read& r : reads)
            CheckColour(view.PixelAt(r.X, r.Y), r.Colour,
                (std::string(inOneGo ? "from one copy: " : "pixel by pixel: ") + r.What).c_str());
        // One copy serves the five points inside, or five single reads do; the three outside
        // the client area read as nothing without asking the system.
        long expected = inOneGo ? 1 : 5;
        Check(view.SystemReads == expected, (std::string(inOneGo ? "from one copy" : "pixel by pixel") +
            ": " + std::to_string(view.SystemReads) + " reads from the window, " + std::to_string(expected) + " expected").c_str());
        view.EndRead();
        CheckColour(view.PixelAt(7, 9), CLR_INVALID, "PixelAt after EndRead reads nothing");
        // A second EndRead leaves the view as one: still nothing to read, and it opens again.
        view.EndRead();
        CheckColour(view.PixelAt(7, 9), CLR_INVALID, "PixelAt after a second EndRead reads nothing");
        view.BeginRead();
        CheckColour(view.PixelAt(7, 9), OddColour, "BeginRead after a second EndRead reads again");
        view.EndRead();
    }
    {
        // A press makes the copy stale: the next read goes to the window again, and an area
        // announced after the press is copied afresh.
        TGameView view;
        view.Attach(Title);
        view.BeginRead();
        view.WillRead({0, 0, ClientWidth, ClientHeight});
        view.WillRead({5, 5, 20, 20});
        Check(view.SystemReads == 1, "an area inside the current copy is not copied again");
        view.PressAt(ClientWidth - 1, ClientHeight - 1);
        CheckColour(view.PixelAt(7, 9), OddColour, "after a press a read goes to the window");
        view.WillRead({5, 5, 20, 20});
        CheckColour(view.PixelAt(7, 9), OddColour, "and an area announced after it is copied afresh");
        Check(view.SystemReads == 3, ("one copy, one single read, one copy (" + std::to_string(view.SystemReads) + ")").c_str());
        view.EndRead();
        TakeReceived();
    }
    {
        TakeReceived();
        TGameView view;
        view.Attach(Title);
        view.BeginRead();
        struct Point { int X, Y; };
        const Point points[] = {{36 * 7 + 470, 145}, {680, 200}, {3, 599}};
        bool allSeenOnReturn = true;
        bool allExact = true;
        bool allTaken = true;
        for (const Point& p : points) {
            allTaken = view.PressAt(p.X, p.Y) == TPressResult::Taken && allTaken;
            // The message was sent, not posted: it has been handled by the time PressAt returns.
            std::vector<MouseMessage> got = TakeReceived();
            LPARAM packed = static_cast<LPARAM>((p.Y << 16) | p.X);
            if (got.empty())
                allSeenOnReturn = false;
            int downs = 0;
            for (const MouseMessage& m : got) {
                if (m.Message == WM_LBUTTONDOWN) {
                    ++downs;
                    if (m.WParam != 0 || m.LParam != packed)
                        allExact = false;
                } else if (m.Message == WM_LBUTTONUP || m.Message == WM_LBUTTONDBLCLK) {
                    allExact = false;
                }
            }
            if (downs != 1)
                allExact = false;
        }
        view.EndRead();
        Check(allSeenOnReturn, "PressAt returns only after the window handled the press");
        Check(allTaken, "and reports each press taken");
        Check(allExact, "each PressAt delivers exactly one WM_LBUTTONDOWN, wParam 0, x low and y high, no button-up");
    }

    {
        // The finer timing of the pauses lasts from the first press to the action's end,
        // whichever way the action ends: at its end, at a press the game did not take, or
        // with the view simply going away.
        TCountedTimers timers;
        {
            TGameView view(timers);
            view.Attach(Title);
            view.BeginRead();
            Check(timers.Opened == 0, "no finer timing before the first press");
            view.PressAt(5, 5);
            view.PressAt(6, 6);
            view.EndRead();
        }
        Check(timers.Opened == 1 && timers.Pauses == 2 && timers.Closed == 1,
              "one precise timer for an action's two pauses, given back at its end");
        timers = {};
        {
            HWND gone = ShortLivedWindow();
            TGameView view(timers);
            view.Attach("Varnhold GameView Short-Lived Window");
            view.BeginRead();
            TPressResult first = view.PressAt(5, 5);
            DestroyWindow(gone);
            TPressResult second = view.PressAt(5, 5);
            Check(first == TPressResult::Taken && second == TPressResult::WindowGone,
                  "a press to a window gone is not taken");
            view.EndRead();
        }
        Check(timers.Opened == 1 && timers.Pauses == 1 && timers.Closed == 1,
              "a stop at a refused press: no pause after it, the timer given back");
        timers = {};
        {
            TGameView view(timers);
            view.Attach(Title);
            view.BeginRead();
            view.PressAt(5, 5);
        }
        Check(timers.Opened == 1 && timers.Closed == 1, "a view that goes away mid-action gives its timer back");
        TakeReceived();
    }
    {
        StandInForDeviceContexts();
        TGameView view;
        view.Attach("Varnhold GameView No Such Window");
        view.BeginRead();
        CheckColour(view.PixelAt(7, 9), CLR_INVALID, "without a window found BeginRead opens nothing, not the screen");
        Check(DcsHeld == 0, "without a window found no device context is taken");
        view.EndRead();

        view.Attach(Title);
        view.BeginRead();
        view.BeginRead();
        CheckColour(view.PixelAt(7, 9), OddColour, "BeginRead twice reads as once");
        view.EndRead();
        Check(DcsHeld == 0, ("BeginRead twice, EndRead once: no device context left held (" +
                             std::to_string(DcsHeld) + ")").c_str());

        TGameView copy;
        copy.Attach(Title);
        copy.BeginRead();
        RefuseCopies = true;
        copy.WillRead({0, 0, 20, 20});
        RefuseCopies = false;
        Check(copy.SystemReads == 0, ("a copy the system refused is not counted as a read (" +
                                     std::to_string(copy.SystemReads) + ")").c_str());
        CheckColour(copy.PixelAt(7, 9), OddColour, "and the reads fall back to single pixels");
        copy.EndRead();
    }

    // A window that closes between the lookup and a press: the press says it is gone.
    TGameView gone;
    gone.Attach(Title);
    gone.BeginRead();
    PostMessageA(TestWindow, WM_CLOSE, 0, 0);
    WaitForSingleObject(thread, 5000);
    Check(gone.PressAt(10, 10) == TPressResult::WindowGone, "a press to a window that has closed reports it gone");
    gone.EndRead();
    return CheckResult();
}
