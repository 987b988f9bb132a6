// The one in-process stand-in for the game window: the exchange-screen model behind the
// game's title, so whole actions run against it without a window. The unit tests use its
// log of calls and its painted-over pixels; the property tests, the benchmark and the
// probe's reckoning of the points an action reads run whole actions on it in bulk, with the
// log off where its cost would count. The model's 800 x 600 screen may lie anywhere in a
// client area of any size, in any of the ways the game's colours reach the screen.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "picture/Screen.h"
#include "automation/TitleMatch.h"
#include "practice/ExchangeModel.h"
#include "practice/PracticeProbes.h"
#include "practice/ScaledPicture.h"
#include "practice/ScreenOptions.h"

class TStandInWindow : public TGameWindow {
public:
    TExchangeModel Model;
    std::string Title = "Heroes of Might and Magic III";
    bool WindowExists = true;
    TClientSize Client = {800, 600};
    // The client point where the model's screen begins; the rest of the area shows black.
    int OriginX = 0;
    int OriginY = 0;
    // How the model's colours reach the screen.
    TColourMode Colours = TColourMode::Exact;
    // The model's screen scaled to the client area, as a graphics wrapper shows it (OriginX
    // and OriginY then do not apply); presses are mapped back as the wrapper maps them.
    TScaling Scaling;
    // The client area reaches this many rows past the screen's bottom edge (above its top
    // edge): they read black, and a scaled picture fills the rows between, as a full-screen
    // wrapper's window a pixel taller than the screen shows it.
    int RowsPastScreen = 0;
    int RowsAboveScreen = 0;
    // Pixels that read otherwise than the model shows them.
    std::map<std::pair<int, int>, COLORREF> Painted;
    // A client point that reads as unknown, as an uneven pixel of a smoothed picture does,
    // once UnknownAfter presses were made; none while UnknownX is negative. UnknownPoints
    // read so too, from the same press on: a whole slot's probes, as a picture that changed
    // around them reads.
    int UnknownX = -1, UnknownY = -1, UnknownAfter = 0;
    std::vector<std::pair<int, int>> UnknownPoints;
    // "Attach", "BeginRead", "EndRead", "Pixel x,y", "Press x,y", in call order, while
    // Logging is on.
    bool Logging = true;
    std::vector<std::string> Log;

    bool Attach(const char* title) override
    {
        Note("Attach");
        // Found by the program's own rule for a title list entry against a window title, the
        // stand-in's title bytes and the entry's read alike, each byte as its own character
        // (as Windows-1252 shows the bytes from 0xA0 up).
        Attached = WindowExists &&
                   TitleMatch(ByteText(title).c_str(), ByteText(Title.c_str()).c_str()) != TTitleMatch::None;
        return Attached;
    }
    TClientSize ClientSize() override { return Client; }
    TRect ShownPart() override { return {0, RowsAboveScreen, Client.Width, Client.Height - RowsPastScreen}; }
    void BeginRead() override
    {
        Note("BeginRead");
        Reading = Attached;
    }
    void EndRead() override
    {
        Note("EndRead");
        Reading = false;
    }
    COLORREF PixelAt(int x, int y) override
    {
        if (Logging)
            Log.push_back("Pixel " + std::to_string(x) + "," + std::to_string(y));
        // Like the real window, nothing can be read outside BeginRead and EndRead.
        if (!Reading)
            return CLR_INVALID;
        if (Presses >= UnknownAfter) {
            if (x == UnknownX && y == UnknownY)
                return CLR_UNKNOWN;
            for (const auto& [ux, uy] : UnknownPoints)
                if (x == ux && y == uy)
                    return CLR_UNKNOWN;
        }
        auto painted = Painted.find({x, y});
        if (painted != Painted.end())
            return painted->second;
        if (x < 0 || y < 0 || x >= Client.Width || y >= Client.Height)
            return CLR_INVALID;
        if (y < RowsAboveScreen || y >= Client.Height - RowsPastScreen)
            return 0x000000;
        if (Scaling.On)
            return ScaledPixel(Picture(), Scaling.Filter, x, y,
                               [this](int gx, int gy) { return GameColour(gx, gy); });
        return GameColour(x - OriginX, y - OriginY);
    }
    // The colour of screen point (x, y) as the game draws it; with smoothing, textured
    // around the probes, which are lone pixels.
    COLORREF GameColour(int x, int y)
    {
        COLORREF colour = (Late ? Shown : Model).PixelAt(x, y);
        if (colour == CLR_INVALID)
            return 0x000000;
        if (Scaling.On && Scaling.Filter != TPictureFilter::Sharp)
            colour = TexturedColour(x, y, colour);
        return ShownColour(colour, Colours, x, y);
    }
    // Press number FailingPress (1-based; 0: none) and every one after it fails with
    // Failure: by default as presses to a game that stopped answering do, or refused as
    // Windows refuses them to a game run as administrator, or as to a window that is gone.
    // A failed press never reaches the model.
    int FailingPress = 0;
    TPressResult Failure = TPressResult::NoAnswer;
    // Presses taken but thrown away before they reach the model, as a wrapper does until it
    // has the mouse: every press, or the first IgnoresFirst presses only, as a wrapper that
    // swallows only the click that gives it the mouse.
    bool IgnoresPresses = false;
    int IgnoresFirst = 0;
    // The picture shows a press only at the LateLooks-th look after it (LookAgain), as a
    // wrapper's frame comes after the game drew it; until then it shows the screen as it
    // was before the press, or, with LateShown, as the first LateShown of the presses it
    // does not show yet left it (a frame drawn between presses). Each press allows
    // MostLooks looks.
    int LateLooks = 0;
    int LateShown = 0;
    int MostLooks = 3;

    TPressResult PressAt(int x, int y) override
    {
        if (Logging)
            Log.push_back("Press " + std::to_string(x) + "," + std::to_string(y));
        ++Presses;
        if (FailingPress != 0 && Presses >= FailingPress)
            return Failure;
        if (!Late && LateLooks > 0) {
            Shown = Model;
            Unshown = 0;
        }
        Late = LateLooks > 0;
        Looks = 0;
        TPressResult result = TPressResult::Taken;
        if (!IgnoresPresses && Presses > IgnoresFirst)
            result = PressModel(x, y);
        if (Late && ++Unshown <= LateShown)
            Shown = Model;
        return result;
    }

    // The late picture arrives, as a look made later than the action's own looks finds it:
    // from now on the picture shows the model as it is.
    void PictureCatchesUp() { Late = false; }

    bool LookAgain() override
    {
        Note("LookAgain");
        if (Looks >= MostLooks)
            return false;
        ++Looks;
        Late = Late && Looks < LateLooks;
        return true;
    }

    int Count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& entry : Log)
            if (entry.rfind(prefix, 0) == 0)
                ++n;
        return n;
    }

private:
    bool Attached = false;
    bool Reading = false;
    int Presses = 0;
    // Looks since the last press; while Late, the picture shows Shown, the screen as it was
    // before the first press it does not show yet (or after LateShown of them), and Unshown
    // presses are not shown yet.
    int Looks = 0;
    bool Late = false;
    int Unshown = 0;
    TExchangeModel Shown;

    // The scaled picture, over the rows the screen shows.
    TScaledPlacement Picture() const
    {
        TScaledPlacement picture = PictureIn(Scaling, Client.Width, Client.Height - RowsPastScreen - RowsAboveScreen);
        picture.Y.Start += RowsAboveScreen;
        return picture;
    }

    TPressResult PressModel(int x, int y)
    {
        if (Scaling.On) {
            int gx = 0, gy = 0;
            if (!GamePointOf(Picture(), x, y, gx, gy))
                return TPressResult::Taken;
            return Model.PressAt(gx, gy);
        }
        return Model.PressAt(x - OriginX, y - OriginY);
    }

    void Note(const char* call)
    {
        if (Logging)
            Log.push_back(call);
    }

    static std::wstring ByteText(const char* bytes)
    {
        std::wstring text;
        for (const char* b = bytes; *b != 0; ++b)
            text += static_cast<wchar_t>(static_cast<unsigned char>(*b));
        return text;
    }
};
