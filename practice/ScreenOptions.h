// How the practice exchange screen presents itself, so that it can stand in for the game as
// players run it: its window title, its client size (the 800 x 600 screen drawn unscaled at
// the centre of a larger area) and how its 16-bit colours reach a 32-bit screen.
#pragma once

#include <string>
#include <vector>

#include "keys/KeyBindings.h"
#include "picture/Colour.h"
#include "practice/ScaledPicture.h"

// Exact: the colours as listed (each 5-6-5 value widened by repeating its top bits).
// Shift: the 5-6-5 value widened by a plain shift, the low bits zero.
// True: the low bits filled with other values that keep the 5-6-5 value, differing from
// point to point, as the original true-colour art would.
enum class TColourMode { Exact, Shift, True };

// The colour the screen shows in `mode` at its point (x, y) where the model shows `colour`.
// Whatever the mode, the result has the top 5-6-5 bits of `colour`; in Shift and True modes
// every channel's low bits differ from those of `colour` (unless a Shift channel's were zero).
COLORREF ShownColour(COLORREF colour, TColourMode mode, int x, int y);

struct TScreenOptions {
    std::string Title = "Heroes of Might and Magic III";
    int ClientWidth = 800;
    int ClientHeight = 600;
    TColourMode Colours = TColourMode::Exact;
    // Where the window's top-left corner goes on the desktop.
    int WindowX = 0;
    int WindowY = 0;
    // After handling press number HangAfter (0: never) the screen stops handling messages
    // for HangSeconds, as a game that hangs does.
    int HangAfter = 0;
    int HangSeconds = 60;
    // The 800 x 600 screen scaled to the client area as a graphics wrapper shows it; the
    // presses received are mapped back to the screen's own coordinates.
    TScaling Scaling;
    // The picture is drawn by a separate layered window over the client area, and the
    // window's own surface stays black, as one wrapper does.
    bool Overlay = false;
    // The picture goes through DirectDraw as the game draws it in its windowed mode: into an
    // 800 x 600 16-bit (5-6-5) surface, blitted to the primary surface through a clipper on
    // the window. Whatever DirectDraw the program loads shows it: Wine's own, or a wrapper
    // that scales it and maps presses back to 800 x 600 before they arrive.
    bool DirectDraw = false;
    // Every press is received and thrown away, as a wrapper does until it has the mouse.
    bool IgnoresPresses = false;
    // Every press is taken at once, but the picture shows it only this many milliseconds
    // later (0: at once), as a wrapper's late frame: a reader that looks right after its
    // presses sees the screen as it was.
    int LatePictureMs = 0;
    // The keys the footer names for the actions, by the action table's row: Varnhold's
    // defaults, or the keys a player chose, as the settings file writes them.
    TKeyBindings Keys = DefaultBindings();
};

// Takes the option at args[i] when it is one ("--title T", "--client WxH", "--colours
// exact|shift|true", "--at X,Y", "--hang-after N", "--hang-seconds S", "--scale
// fit|stretch", "--mapping centre|edge", "--smooth" (Catmull-Rom), "--bilinear", "--overlay", "--ddraw", "--ignore-presses",
// "--late-picture MS", "--keys N,N,N,N,N,N,N": the actions' keys as the settings file's lines 4
// to 10 write them, 0 for an action turned off),
// advancing i past it;
// false when args[i] is no option, or
// with `error` set when it is a bad one. In a title "\xNN" stands for the byte NN, so that a
// Windows-1251 title can be given from any terminal; other bytes pass through as they are.
// A client area smaller than 800 x 600 is refused: the screen would not fit.
bool TakeScreenOption(const std::vector<std::string>& args, std::size_t& i, TScreenOptions& options,
                      std::string& error);

// The footer's line: each action that has a key, its key and what it does, in the action
// table's order ("F10 armies  F11 artifacts  F6 creatures to the left ...").
std::string KeysLine(const TKeyBindings& keys);

// `text` with every "\xNN" turned into the byte NN.
std::string DecodeTitle(const std::string& text);

// The client point where the 800 x 600 screen begins in a client area of that size.
void ScreenCorner(const TScreenOptions& options, int& x, int& y);
