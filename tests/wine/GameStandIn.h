// A stand-in for the game: the exchange-screen model in an 800 x 600 window on the calling
// thread, counting the presses it receives.
#pragma once

#include <windows.h>

#include <cstdio>
#include <vector>

#include "practice/ExchangeModel.h"

struct TGameStandIn {
    TExchangeModel Model;
    HWND Handle = nullptr;
    std::vector<DWORD> Bits = std::vector<DWORD>(800 * 600);
    int Presses = 0;
    bool Echo = false;  // print each press (helper mode)

    void Render()
    {
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                COLORREF c = Model.PixelAt(x, y);
                Bits[y * 800 + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
            }
    }
    void Draw(HDC dc)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 800;
        info.bmiHeader.biHeight = -600;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, 800, 600, 0, 0, 0, 600, Bits.data(), &info, DIB_RGB_COLORS);
        GdiFlush();
    }
};

inline TGameStandIn* Game = nullptr;

inline LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        Game->Draw(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        int x = static_cast<short>(LOWORD(lParam));
        int y = static_cast<short>(HIWORD(lParam));
        Game->Model.PressAt(x, y);
        ++Game->Presses;
        if (Game->Echo) {
            std::printf("press %d,%d\n", x, y);
            std::fflush(stdout);
        }
        // The next read must see the press's effect, as in the game.
        Game->Render();
        HDC dc = GetDC(window);
        Game->Draw(dc);
        ReleaseDC(window, dc);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// One stack on each side (F10 swaps them with one pair of presses) and an item in a slot
// group of each side (F11 has something to exchange).
inline void OpenGame(TGameStandIn& game, const char* title)
{
    Game = &game;
    game.Model.Left[1] = {1, 10};
    game.Model.Right[1] = {2, 5};
    game.Model.LeftItem[5] = 7;
    game.Model.RightItem[9] = 8;
    game.Render();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = GameProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "GameStandIn";
    RegisterClassA(&wc);
    // A borderless window, so that its client area is the whole 800 x 600 window, placed
    // clear of Varnhold's window and of the notification area's fallback window.
    game.Handle = CreateWindowExA(0, "GameStandIn", title, WS_POPUP | WS_VISIBLE, 0, 100, 800, 600,
        nullptr, nullptr, wc.hInstance, nullptr);
    UpdateWindow(game.Handle);
}
