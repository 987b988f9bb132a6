// The exchange-screen model standing in for the game window, behind the game's title:
// attaching, opening and closing it cost nothing, so whole actions can run against it in
// bulk (property tests, benchmarks).
#pragma once

#include <cstring>

#include "automation/Screen.h"
#include "practice/ExchangeModel.h"

class TStandInWindow : public TGameWindow {
public:
    TExchangeModel Model;
    bool Attach(const char* title) override { return std::strcmp(title, "Heroes of Might and Magic III") == 0; }
    void BeginRead() override {}
    void EndRead() override {}
    COLORREF PixelAt(int x, int y) override { return Model.PixelAt(x, y); }
    bool PressAt(int x, int y) override { return Model.PressAt(x, y); }
};
