// The practice exchange screen: a window titled like the game that shows the exchange-screen
// model at 800 x 600 and applies the game's rules to every left-button press it receives, so
// that Varnhold can be tried and tested without the game.
//
//   PracticeScreen.exe [--title T] [--client WxH] [--colours exact|shift|true] [--at X,Y]
//                      [--scale fit|stretch] [--mapping centre|edge] [--smooth|--bilinear] [--overlay]
//                      [--ddraw] [--hang-after N] [--hang-seconds S] [--ignore-presses]
//                      [--late-picture MS] <position-file> [<state-file>]
//
// The options (practice/ScreenOptions.h) show the screen as the game shows it on players'
// setups: another window title ("\xNN" for a byte, e.g. of a Windows-1251 title),
// a larger client area with the screen centred in it, and the three ways its 16-bit colours
// reach the screen; --at places the window on the desktop. --scale shows the screen scaled
// to the client area as graphics wrappers do (fitted with bars, or stretched), --mapping picks
// how a nearest-neighbour scaler maps pixels, --smooth blends them with the wrapper's default
// Catmull-Rom filter and --bilinear with its bilinear one instead (the art around each probe
// is then textured, the probe a lone pixel), --overlay draws the picture
// in a layered window over the client area and leaves the window's own surface black. A
// press is mapped back to the screen's own coordinates as a wrapper maps it; the press log
// and the state file use those, and the state also lists the client points pressed.
// --ddraw draws as the game does in its windowed mode, through DirectDraw at 800 x 600 in
// 16-bit colour: a DirectDraw wrapper (ddraw.dll beside the program) then scales the
// picture and maps presses back itself, so it takes none of the scaling options.
// With --hang-after N, after handling its N-th press (counted afresh with each position
// handed over) the screen stops handling messages for S seconds (60 unless given), as a
// game that hangs does; the state is written first. The event
// "VarnholdPracticeResume<process id>" ends the hang early. --ignore-presses throws every
// press away, as a wrapper does until it has the mouse; --late-picture MS takes every press
// at once but shows it only MS milliseconds later, as a wrapper's late frame does (the state
// written is the one the presses made).
//
// With a state file, the screen writes its state there (armies, items, hand, selection, the
// presses received, the faults, the F10/F11 key releases it saw and every F10/F11 key
// message it received) when it closes, on each such key message, and whenever a window sends
// it the registered message "VarnholdPracticeWriteState"; that send returns 1 once written.
// Another program may also hand it a new position with WM_COPYDATA (tag 0x5668506F, the
// text of a position file), which starts the presses and the keys afresh.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "practice/ExchangeModel.h"
#include "practice/KeyMessageName_win.h"
#include "practice/Position.h"
#include "practice/PracticeDraw_win.h"
#include "practice/ScreenOptions.h"
#include "practice/ScreenPresenter_win.h"

namespace {

const char* const Usage =
    "Usage: PracticeScreen [--title T] [--client WxH] [--colours exact|shift|true] [--at X,Y] "
    "[--scale fit|stretch] [--mapping centre|edge] [--smooth|--bilinear] [--overlay] [--ddraw] "
    "[--hang-after N] [--hang-seconds S] [--ignore-presses] [--late-picture MS] <position-file> [<state-file>]";
// WM_COPYDATA's tag for a position handed over by another program ("VhPo").
const ULONG_PTR LoadPositionData = 0x5668506F;

class TPracticeScreen {
public:
    TPracticeScreen(const TExchangeModel& model, std::string statePath, const TScreenOptions& options)
        : Model(model), StatePath(std::move(statePath)), Options(options)
    {
    }

    bool Create(HINSTANCE instance, int show)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = WndProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
        wc.lpszClassName = "VarnholdPracticeScreen";
        if (!RegisterClassA(&wc))
            return false;
        WriteStateMessage = RegisterWindowMessageA("VarnholdPracticeWriteState");
        // A fixed frame around a client area of exactly the game's resolution, 800 x 600
        // unless told otherwise. The title's bytes go through as they are (ANSI).
        DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        RECT frame = {0, 0, Options.ClientWidth, Options.ClientHeight};
        AdjustWindowRect(&frame, style, FALSE);
        HWND window = CreateWindowA("VarnholdPracticeScreen", Options.Title.c_str(), style, Options.WindowX,
                                    Options.WindowY, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                    nullptr, instance, this);
        if (window == nullptr)
            return false;
        ShowWindow(window, show);
        UpdateWindow(window);
        Presenter.Raise();
        // Like the game, the screen takes the keyboard when it opens: key releases of the
        // hotkeys then come here and are noted in the state.
        SetForegroundWindow(window);
        SetFocus(window);
        return true;
    }

private:
    HWND Window = nullptr;
    HDC Back = nullptr;
    HBITMAP BackBitmap = nullptr;
    HGDIOBJ OldBitmap = nullptr;
    TExchangeModel Model;
    std::string StatePath;
    TScreenOptions Options;
    TScreenPresenter Presenter;
    // Every press received, at the client point it came to, and when (GetTickCount, the
    // clock every program of the session shares).
    std::string ClientPresses;
    std::string PressTicks;
    UINT WriteStateMessage = 0;
    std::string KeysReleased;
    // Every F10/F11 key message, as KeyMessageName writes it.
    std::string KeysSeen;
    int PressesHandled = 0;
    // The pictures of presses taken but not shown yet (--late-picture), oldest first: when
    // each is due, the screen as that press left it, and the parts it changed.
    struct TLateFrame {
        DWORD Due;
        TExchangeModel Shown;
        std::vector<RECT> Parts;
    };
    std::deque<TLateFrame> LateFrames;
    static const UINT_PTR LatePictureTimer = TScreenPresenter::PresentTimer + 1;

    static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* self = static_cast<TPracticeScreen*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
            self->Window = window;
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<TPracticeScreen*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self == nullptr)
            return DefWindowProcA(window, message, wParam, lParam);
        switch (message) {
        case WM_CREATE: return self->OnCreate();
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: return self->OnPaint();
        case WM_LBUTTONDOWN: return self->OnLButtonDown(lParam);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
            // F10 arrives as a system key; left to the default handling, its release
            // would open the window menu and hold the screen in the menu's loop.
            if (wParam == VK_F10 || wParam == VK_F11)
                return self->OnKey(message, wParam, lParam);
            break;
        case WM_TIMER:
            if (wParam == TScreenPresenter::PresentTimer)
                self->Presenter.Present();
            if (wParam == LatePictureTimer)
                self->ShowDueFrames();
            return 0;
        case WM_COPYDATA: return self->OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        case WM_DESTROY: return self->OnDestroy();
        }
        if (message == self->WriteStateMessage && message != 0)
            return self->WriteState() ? 1 : 0;
        return DefWindowProcA(window, message, wParam, lParam);
    }

    LRESULT OnCreate()
    {
        HDC dc = GetDC(Window);
        Back = CreateCompatibleDC(dc);
        BackBitmap = CreateCompatibleBitmap(dc, 800, 600);
        ReleaseDC(Window, dc);
        if (Back == nullptr || BackBitmap == nullptr)
            return -1;
        OldBitmap = SelectObject(Back, BackBitmap);
        DrawExchangeScreen(Back, Model, Options.Colours, Options.Scaling.Filter != TPictureFilter::Sharp, Options.Keys);
        return Presenter.Create(Window, Back, Options) ? 0 : -1;
    }

    LRESULT OnPaint()
    {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Window, &ps);
        Presenter.PaintWindow(dc, ps.rcPaint);
        EndPaint(Window, &ps);
        return 0;
    }

    LRESULT OnLButtonDown(LPARAM lParam)
    {
        // Coordinates are two signed 16-bit fields, as the platform packs them.
        int clientX = static_cast<short>(LOWORD(lParam));
        int clientY = static_cast<short>(HIWORD(lParam));
        char point[32];
        std::snprintf(point, sizeof point, " %d,%d", clientX, clientY);
        ClientPresses += point;
        PressTicks += ' ' + std::to_string(GetTickCount());
        if (Options.IgnoresPresses)
            return 0;
        int x = 0, y = 0;
        // A wrapper passes on no press outside its picture.
        if (!Presenter.GamePoint(clientX, clientY, x, y))
            return 0;
        // What the screen shows, without the press log that grows with every press.
        TExchangeModel before;
        before.Showing = Model.Showing;
        std::copy(std::begin(Model.Left), std::end(Model.Left), before.Left);
        std::copy(std::begin(Model.Right), std::end(Model.Right), before.Right);
        std::copy(std::begin(Model.LeftItem), std::end(Model.LeftItem), before.LeftItem);
        std::copy(std::begin(Model.RightItem), std::end(Model.RightItem), before.RightItem);
        before.Hand = Model.Hand;
        before.HandGroup = Model.HandGroup;
        before.SelectedSide = Model.SelectedSide;
        before.SelectedSlot = Model.SelectedSlot;
        Model.PressAt(x, y);
        // The screen is brought up to date before the press returns: a sender that reads
        // pixels right after its press must see the result, not the screen before it.
        // Only what changed is redrawn, so a press costs the sender little beyond the send.
        std::vector<RECT> changed = {StatusArea()};
        if (before.Showing != Model.Showing) {
            ShowPress({{0, 0, 800, 600}});
            return 0;
        }
        auto selected = [](const TExchangeModel& m, int side, int slot) {
            return m.SelectedSide == side && m.SelectedSlot == slot;
        };
        for (int i = 1; i <= 7; ++i) {
            if (!(before.Left[i] == Model.Left[i]) || selected(before, 1, i) != selected(Model, 1, i))
                changed.push_back(ArmySlotArea(1, i));
            if (!(before.Right[i] == Model.Right[i]) || selected(before, 2, i) != selected(Model, 2, i))
                changed.push_back(ArmySlotArea(2, i));
        }
        for (int g = 1; g <= 17; ++g) {
            if (before.LeftItem[g] != Model.LeftItem[g])
                changed.push_back(GroupArea(1, g));
            if (before.RightItem[g] != Model.RightItem[g])
                changed.push_back(GroupArea(2, g));
        }
        if (before.Hand != Model.Hand || before.HandGroup != Model.HandGroup)
            changed.push_back(HandArea());
        ShowPress(changed);
        if (++PressesHandled == Options.HangAfter)
            Hang();
        return 0;
    }

    // The press that brought the hang is answered first, so its sender sees it handled;
    // every message after it waits until the hang is over, and a sender that gives up
    // meanwhile finds its message dropped. Whoever set the hang up may end it early by
    // setting the event "VarnholdPracticeResume<process id>", so a test waits no longer
    // than it needs to.
    void Hang()
    {
        std::string name = "VarnholdPracticeResume" + std::to_string(GetCurrentProcessId());
        HANDLE resume = CreateEventA(nullptr, TRUE, FALSE, name.c_str());
        WriteState();
        ReplyMessage(0);
        WaitForSingleObject(resume, static_cast<DWORD>(Options.HangSeconds) * 1000);
        CloseHandle(resume);
    }

    // Shows what a press changed: at once, or with a late picture once it is due. The
    // press itself is taken at once either way: the state written is the model's.
    void ShowPress(const std::vector<RECT>& parts)
    {
        if (Options.LatePictureMs <= 0) {
            Show(parts);
            return;
        }
        LateFrames.push_back({GetTickCount() + static_cast<DWORD>(Options.LatePictureMs), Model, parts});
        SetTimer(Window, LatePictureTimer, 10, nullptr);
    }

    // Shows every late frame that is due, at once: the parts they changed, as the last of
    // them left the screen.
    void ShowDueFrames()
    {
        DWORD now = GetTickCount();
        std::vector<RECT> parts;
        TExchangeModel shown;
        bool due = false;
        while (!LateFrames.empty() && static_cast<LONG>(now - LateFrames.front().Due) >= 0) {
            parts.insert(parts.end(), LateFrames.front().Parts.begin(), LateFrames.front().Parts.end());
            shown = std::move(LateFrames.front().Shown);
            LateFrames.pop_front();
            due = true;
        }
        if (due)
            Show(parts, &shown);
        if (LateFrames.empty())
            KillTimer(Window, LatePictureTimer);
    }

    // Redraws the given parts of the screen, or all of it, as `shown` (the model when none)
    // shows them.
    void Show(const std::vector<RECT>& parts = {{0, 0, 800, 600}}, TExchangeModel* shown = nullptr)
    {
        HRGN clip = CreateRectRgn(0, 0, 0, 0);
        for (const RECT& r : parts) {
            HRGN part = CreateRectRgnIndirect(&r);
            CombineRgn(clip, clip, part, RGN_OR);
            DeleteObject(part);
        }
        SelectClipRgn(Back, clip);
        DrawExchangeScreen(Back, shown != nullptr ? *shown : Model, Options.Colours,
                           Options.Scaling.Filter != TPictureFilter::Sharp, Options.Keys);
        SelectClipRgn(Back, nullptr);
        DeleteObject(clip);
        Presenter.Show(parts);
    }

    // Another program hands over a whole position (the text of a position file) to start
    // afresh from, press log included; TRUE once it is showing.
    LRESULT OnCopyData(const COPYDATASTRUCT* data)
    {
        if (data == nullptr || data->dwData != LoadPositionData || data->lpData == nullptr)
            return FALSE;
        std::string text(static_cast<const char*>(data->lpData), data->cbData);
        TExchangeModel model;
        std::string error;
        if (!ParsePosition(text, model, error))
            return FALSE;
        Model = model;
        LateFrames.clear();
        KillTimer(Window, LatePictureTimer);
        PressesHandled = 0;
        KeysReleased.clear();
        KeysSeen.clear();
        ClientPresses.clear();
        Show();
        WriteState();
        return TRUE;
    }

    LRESULT OnKey(UINT message, WPARAM key, LPARAM flags)
    {
        KeysSeen += ' ';
        KeysSeen += KeyMessageName(message, key, flags);
        // A hotkey's key-down goes to the program holding it, its release comes here (this
        // window has the keyboard). Once a release is counted, the hotkey message is in the
        // holder's queue, ahead of anything posted to it afterwards.
        if (message == WM_KEYUP || message == WM_SYSKEYUP)
            KeysReleased += key == VK_F10 ? " F10" : " F11";
        WriteState();
        return 0;
    }

    LRESULT OnDestroy()
    {
        WriteState();
        Presenter.Destroy();
        SelectObject(Back, OldBitmap);
        DeleteObject(BackBitmap);
        DeleteDC(Back);
        PostQuitMessage(0);
        return 0;
    }

    bool WriteState()
    {
        if (StatePath.empty())
            return false;
        // Written whole and then renamed over the old state, so a reader never sees half.
        std::string temporary = StatePath + ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << FormatPosition(Model, true) << "# keys released:" << KeysReleased << "\n"
                << "# keys seen:" << KeysSeen << "\n"
                << "# presses at client points:" << ClientPresses << "\n"
                << "# press ticks:" << PressTicks << "\n";
            if (!out.flush())
                return false;
        }
        return MoveFileExA(temporary.c_str(), StatePath.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    std::vector<std::string> args(__argv + 1, __argv + __argc);
    TScreenOptions options;
    std::size_t next = 0;
    std::string error;
    while (TakeScreenOption(args, next, options, error)) {
    }
    if (error.empty() && options.DirectDraw &&
        (options.Scaling.On || options.Overlay || options.ClientWidth != 800 || options.ClientHeight != 600))
        error = "--ddraw shows the game's own 800 x 600 window: a wrapper scales it, not these options";
    if (!error.empty() || args.size() - next < 1 || args.size() - next > 2) {
        std::string message = error.empty() ? Usage : error + "\n" + Usage;
        MessageBoxA(nullptr, message.c_str(), options.Title.c_str(), MB_OK | MB_ICONINFORMATION);
        return 2;
    }
    TExchangeModel model;
    if (!LoadPosition(args[next].c_str(), model, error)) {
        std::string message = "Cannot read the position file " + args[next] + (error.empty() ? "" : ":\n" + error);
        MessageBoxA(nullptr, message.c_str(), options.Title.c_str(), MB_OK | MB_ICONERROR);
        return 2;
    }
    TPracticeScreen screen(model, next + 1 < args.size() ? args[next + 1] : "", options);
    if (!screen.Create(instance, show))
        return 1;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
