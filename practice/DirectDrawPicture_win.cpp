/*
 * Copies an 800 x 600 picture drawn with GDI into a 16-bit DirectDraw surface and blits that
 * surface onto the window's place on the screen. Create has to succeed first; Show then copies the
 * given parts and ends in Present, which can also be called alone to repeat the last picture.
 * Destroy releases what Create obtained, also after it failed partway.
 */
#include "practice/DirectDrawPicture_win.h"

bool TDirectDrawPicture::Create(HWND window, const char*& error)
{
    Window = window;
    if (DirectDrawCreate(nullptr, &Draw, nullptr) != DD_OK) {
        error = "DirectDrawCreate failed";
        return false;
    }
    if (Draw->SetCooperativeLevel(window, DDSCL_NORMAL) != DD_OK) {
        error = "SetCooperativeLevel(DDSCL_NORMAL) failed";
        return false;
    }
    DDSURFACEDESC primary = {};
    primary.dwSize = sizeof primary;
    primary.dwFlags = DDSD_CAPS;
    primary.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    if (Draw->CreateSurface(&primary, &Primary, nullptr) != DD_OK) {
        error = "the primary surface was refused";
        return false;
    }
    // The clipper follows the window, so a blit to the primary surface touches only the window's
    // visible part instead of drawing over whatever covers it.
    if (Draw->CreateClipper(0, &Clipper, nullptr) != DD_OK || Clipper->SetHWnd(0, window) != DD_OK ||
        Primary->SetClipper(Clipper) != DD_OK) {
        error = "the clipper was refused";
        return false;
    }
    // The game's own surface: 800 x 600 in 5-6-5, whatever the display's depth.
    DDSURFACEDESC picture = {};
    picture.dwSize = sizeof picture;
    picture.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    picture.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    picture.dwWidth = 800;
    picture.dwHeight = 600;
    picture.ddpfPixelFormat.dwSize = sizeof picture.ddpfPixelFormat;
    picture.ddpfPixelFormat.dwFlags = DDPF_RGB;
    picture.ddpfPixelFormat.dwRGBBitCount = 16;
    picture.ddpfPixelFormat.dwRBitMask = 0xF800;
    picture.ddpfPixelFormat.dwGBitMask = 0x07E0;
    picture.ddpfPixelFormat.dwBBitMask = 0x001F;
    if (Draw->CreateSurface(&picture, &Picture, nullptr) != DD_OK) {
        error = "the 800 x 600 5-6-5 surface was refused";
        return false;
    }
    return true;
}

void TDirectDrawPicture::Destroy()
{
    // Each pointer is tested because Create leaves earlier objects in place when a later step is
    // refused; the nulls set below make a second call do nothing.
    if (Picture != nullptr)
        Picture->Release();
    if (Clipper != nullptr)
        Clipper->Release();
    if (Primary != nullptr)
        Primary->Release();
    if (Draw != nullptr)
        Draw->Release();
    Picture = nullptr;
    Clipper = nullptr;
    Primary = nullptr;
    Draw = nullptr;
}

void TDirectDrawPicture::Show(HDC back, const std::vector<RECT>& parts)
{
    if (Picture == nullptr)
        return;
    // GDI narrows the 32-bit picture to the surface's 5-6-5 by dropping each channel's low
    // bits, which the picture's colours do not use.
    HDC dc = nullptr;
    if (Picture->GetDC(&dc) != DD_OK)
        return;
    for (const RECT& r : parts)
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, back, r.left, r.top, SRCCOPY);
    // The DC has to go back before Present, as a surface cannot be blitted while its DC is out.
    Picture->ReleaseDC(dc);
    Present();
}

void TDirectDrawPicture::Present()
{
    if (Primary == nullptr || Picture == nullptr)
        return;
    // The primary surface is the whole screen: the window's client area is where it lies.
    POINT corner = {0, 0};
    ClientToScreen(Window, &corner);
    // A client area at (100, 50) gives (100, 50, 900, 650), the surface's own size, so nothing is
    // stretched.
    RECT target = {corner.x, corner.y, corner.x + 800, corner.y + 600};
    if (Primary->Blt(&target, Picture, nullptr, DDBLT_WAIT, nullptr) == DDERR_SURFACELOST) {
        Primary->Restore();
        Picture->Restore();
    }
}
