/*
 * Carries the 800 x 600 back picture to the display through DirectDraw, through a scaled copy or
 * by a plain blit; the last two go to the window itself or to an overlay. Create chooses the route
 * from the options and has to come first. On the scaled route Show copies the back picture into
 * Source, Rescale computes the changed client pixels into ScaledBits, and Put blits them. Repaints
 * reuse that finished bitmap, so a change in the back picture appears there only after Show.
 */
#include "practice/ScreenPresenter_win.h"

#include <algorithm>

#include "gameview/Dib_win.h"

bool TScreenPresenter::Create(HWND window, HDC back, const TScreenOptions& options)
{
    Window = window;
    Back = back;
    Options = options;
    ScreenCorner(Options, CornerX, CornerY);
    if (Options.DirectDraw) {
        const char* error = "";
        if (!DirectDraw.Create(window, error)) {
            MessageBoxA(nullptr, error, "DirectDraw", MB_OK | MB_ICONERROR);
            return false;
        }
        // A game puts its picture on the primary surface over and over; a wrapper that starts
        // drawing late, or skips a frame, shows it at the next one.
        SetTimer(window, PresentTimer, 200, nullptr);
    }
    if (Options.Scaling.On) {
        Picture = PictureIn(Options.Scaling, Options.ClientWidth, Options.ClientHeight);
        // Top-down, so that row y begins at y * ClientWidth, as Rescale indexes it.
        BITMAPINFO info = TopDownDib32(Options.ClientWidth, Options.ClientHeight);
        void* bits = nullptr;
        Scaled = CreateCompatibleDC(back);
        ScaledBitmap = CreateDIBSection(back, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (Scaled == nullptr || ScaledBitmap == nullptr)
            return false;
        // The DC's first bitmap is kept because Destroy must select it back before ScaledBitmap
        // can be deleted.
        ScaledOld = SelectObject(Scaled, ScaledBitmap);
        // This memory belongs to ScaledBitmap and is gone once the bitmap is deleted.
        ScaledBits = static_cast<DWORD*>(bits);
        // Sized before the first Show, which has GetDIBits write all 600 rows into it.
        Source.assign(800 * 600, 0);
    }
    if (Options.Overlay) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = OverlayProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "VarnholdPracticeOverlay";
        RegisterClassA(&wc);
        // A popup window is placed in screen coordinates, so the client area's origin is converted
        // first.
        POINT corner = {0, 0};
        ClientToScreen(window, &corner);
        // Owned by the window, so always above it; it takes neither the keyboard nor clicks.
        Overlay = CreateWindowExA(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW,
                                  "VarnholdPracticeOverlay", "", WS_POPUP, corner.x, corner.y, Options.ClientWidth,
                                  Options.ClientHeight, window, nullptr, wc.hInstance, this);
        if (Overlay == nullptr)
            return false;
        // A layered window stays invisible until its attributes are set; 255 makes it fully
        // opaque.
        SetLayeredWindowAttributes(Overlay, 0, 255, LWA_ALPHA);
    }
    // Fills the chosen route with the whole picture, so that later paints have something to show.
    Show({{0, 0, 800, 600}});
    return true;
}

void TScreenPresenter::Raise()
{
    // Shown after the window, so that it lies above it.
    if (Overlay != nullptr)
        SetWindowPos(Overlay, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TScreenPresenter::Destroy()
{
    // The overlay goes first, since its paint handler reads the scaled bitmap through this object.
    if (Overlay != nullptr)
        DestroyWindow(Overlay);
    Overlay = nullptr;
    if (Options.DirectDraw)
        KillTimer(Window, PresentTimer);
    DirectDraw.Destroy();
    if (Scaled != nullptr) {
        // GDI does not delete a bitmap that is still selected into a DC, hence this order.
        SelectObject(Scaled, ScaledOld);
        DeleteObject(ScaledBitmap);
        DeleteDC(Scaled);
    }
    // Cleared so that a second call does not free the same objects again.
    Scaled = nullptr;
}

RECT TScreenPresenter::ClientOf(const RECT& part) const
{
    if (!Options.Scaling.On)
        return {part.left + CornerX, part.top + CornerY, part.right + CornerX, part.bottom + CornerY};
    // A smoothed client pixel blends the two game pixels on either side of its sampling point.
    int left = std::max(0, static_cast<int>(part.left) - 2), top = std::max(0, static_cast<int>(part.top) - 2);
    // The right and bottom edges are exclusive. A part from 100 to 101 widens to 98 to 103, which
    // covers game pixels 98 to 102; hence the "- 1" for the last pixel and the "+ 1" that makes
    // the client edge exclusive again.
    int right = std::min(800, static_cast<int>(part.right) + 2), bottom = std::min(600, static_cast<int>(part.bottom) + 2);
    return {ClientPixelsOf(Picture.X, left).First, ClientPixelsOf(Picture.Y, top).First,
            ClientPixelsOf(Picture.X, right - 1).Last + 1, ClientPixelsOf(Picture.Y, bottom - 1).Last + 1};
}

void TScreenPresenter::Rescale(const RECT& client)
{
    // A DIB pixel and a COLORREF hold red and blue in opposite places, so colours are converted on
    // reading and again on writing.
    auto gameColour = [this](int gx, int gy) { return DibColour(Source[gy * 800 + gx]); };
    // Clipped to the client area, because the writes below go straight into the bitmap's memory.
    for (int y = std::max(0L, client.top); y < std::min<long>(client.bottom, Options.ClientHeight); ++y)
        for (int x = std::max(0L, client.left); x < std::min<long>(client.right, Options.ClientWidth); ++x)
            ScaledBits[y * Options.ClientWidth + x] =
                DibPixel(ScaledPixel(Picture, Options.Scaling.Filter, x, y, gameColour));
}

void TScreenPresenter::Put(HDC dc, const RECT& client)
{
    // The scaled bitmap shares the client's coordinates, while the back picture begins at the
    // corner: with CornerX 112, client column 112 reads its column 0.
    int w = client.right - client.left, h = client.bottom - client.top;
    if (Options.Scaling.On)
        BitBlt(dc, client.left, client.top, w, h, Scaled, client.left, client.top, SRCCOPY);
    else
        BitBlt(dc, client.left, client.top, w, h, Back, client.left - CornerX, client.top - CornerY, SRCCOPY);
}

void TScreenPresenter::Show(const std::vector<RECT>& parts)
{
    // DirectDraw takes the unscaled parts, and neither the scaled bitmap nor the overlay is
    // touched from here.
    if (Options.DirectDraw) {
        DirectDraw.Show(Back, parts);
        return;
    }
    if (Options.Scaling.On) {
        BITMAPINFO info = TopDownDib32(800, 600);
        HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(Back, OBJ_BITMAP));
        // The whole picture is fetched even for a small part, because smoothing also samples
        // pixels around it.
        GetDIBits(Back, bitmap, 0, 600, Source.data(), &info, DIB_RGB_COLORS);
        for (const RECT& part : parts)
            Rescale(ClientOf(part));
        GdiFlush();
    }
    // Drawn at once rather than by invalidating, so a change does not wait for the next WM_PAINT.
    HWND target = Overlay != nullptr ? Overlay : Window;
    HDC dc = GetDC(target);
    for (const RECT& part : parts)
        Put(dc, ClientOf(part));
    ReleaseDC(target, dc);
}

void TScreenPresenter::Present()
{
    if (Options.DirectDraw)
        DirectDraw.Present();
}

void TScreenPresenter::PaintWindow(HDC dc, const RECT& area)
{
    // The whole picture is presented again, whatever area was asked for.
    if (Options.DirectDraw) {
        DirectDraw.Present();
        return;
    }
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    if (Overlay != nullptr) {
        FillRect(dc, &area, black);
        return;
    }
    // The scaled bitmap is as large as the client area, so any update rectangle can be copied
    // directly, bars included.
    if (Options.Scaling.On) {
        Put(dc, area);
        return;
    }
    // Around a screen smaller than the client area, black, as the game leaves it.
    ExcludeClipRect(dc, CornerX, CornerY, CornerX + 800, CornerY + 600);
    // With the screen's rectangle excluded, the black does not cover the picture first, which
    // would flicker.
    FillRect(dc, &area, black);
    // The exclusion has to be lifted before Put, or the picture itself would be clipped away.
    SelectClipRgn(dc, nullptr);
    Put(dc, area);
}

bool TScreenPresenter::GamePoint(int x, int y, int& gameX, int& gameY) const
{
    // Uses the same placement Rescale draws with, so a press reaches the game pixel shown under
    // it.
    if (Options.Scaling.On)
        return GamePointOf(Picture, x, y, gameX, gameY);
    gameX = x - CornerX;
    gameY = y - CornerY;
    return true;
}

LRESULT CALLBACK TScreenPresenter::OverlayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The presenter arrives as the creation parameter and is stored with the window, since a
    // static procedure has no object. Messages sent before this one find a null pointer.
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<TScreenPresenter*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    // Reports the background as erased, since WM_PAINT covers it and an erase would flash.
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_PAINT:
        if (self != nullptr) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            // The overlay lies exactly over the client area, so its paint rectangle is already in
            // the coordinates Put expects.
            self->Put(dc, ps.rcPaint);
            EndPaint(window, &ps);
            return 0;
        }
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
