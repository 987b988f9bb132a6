// A game window for tests: the exchange-screen model behind a title, with a log of every
// call the action makes and optional pixels painted over the model.
#pragma once

#include <map>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

#include "automation/Screen.h"
#include "practice/ExchangeModel.h"

class TModelWindow : public TGameWindow {
public:
    TExchangeModel Model;
    std::string Title = "Heroes of Might and Magic III";
    bool WindowExists = true;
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
        return Model.PixelAt(x, y);
    }
    // Press number FailingPress (1-based; 0: none) and every one after it fails, as presses
    // to a game that stopped answering do; a failed press never reaches the model.
    int FailingPress = 0;

    bool PressAt(int x, int y) override
    {
        Log.push_back("Press " + std::to_string(x) + "," + std::to_string(y));
        if (FailingPress != 0 && Count("Press") >= FailingPress)
            return false;
        return Model.PressAt(x, y);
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
