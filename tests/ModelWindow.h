// A game window for tests: the exchange-screen model behind a title, with a log of every
// call the action makes and optional pixels painted over the model. The model's 800 x 600
// screen may lie anywhere in a client area of any size, as a game at a larger resolution
// draws it.
#pragma once

#include <map>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

#include "automation/Screen.h"
#include "practice/ExchangeModel.h"
#include "practice/ScreenOptions.h"

class TModelWindow : public TGameWindow {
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
    // Pixels that read otherwise than the model shows them.
    std::map<std::pair<int, int>, COLORREF> Painted;
    // "Attach", "BeginRead", "EndRead", "Pixel x,y", "Press x,y", in call order.
    std::vector<std::string> Log;

    bool Attach(const char* title) override
    {
        Log.push_back("Attach");
        // Window titles are matched without regard to case, as the platform does.
        Attached = WindowExists && strcasecmp(title, Title.c_str()) == 0;
        return Attached;
    }
    TClientSize ClientSize() override { return Client; }
    void BeginRead() override
    {
        Log.push_back("BeginRead");
        Reading = Attached;
    }
    void EndRead() override
    {
        Log.push_back("EndRead");
        Reading = false;
    }
    COLORREF PixelAt(int x, int y) override
    {
        Log.push_back("Pixel " + std::to_string(x) + "," + std::to_string(y));
        if (!Reading)
            return CLR_INVALID;
        auto painted = Painted.find({x, y});
        if (painted != Painted.end())
            return painted->second;
        if (x < 0 || y < 0 || x >= Client.Width || y >= Client.Height)
            return CLR_INVALID;
        COLORREF colour = Model.PixelAt(x - OriginX, y - OriginY);
        return colour == CLR_INVALID ? 0x000000 : ShownColour(colour, Colours, x - OriginX, y - OriginY);
    }
    void PressAt(int x, int y) override
    {
        Log.push_back("Press " + std::to_string(x) + "," + std::to_string(y));
        Model.PressAt(x - OriginX, y - OriginY);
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
};
