#include <gtest/gtest.h>

#include <string>

#include "shell/KeyRoute.h"

namespace {

// Plays the key events of one key against a fresh state. Events: 'D' a down that begins a
// press with the game in front on the exchange screen, 'S' one with the game in front on
// another screen, 'O' one with another program in front (the game on the exchange screen
// behind it), 'd' a down seen while the key is already down (a repeat), 'u' the release.
// Returns one letter per event: 'k' kept for the hotkey, 'g' given up (unregister, pass
// on), 'p' passed on, 'r' passed on and the hotkey taken again, 'e' the end of a kept press
// (the release goes on), '-' a release without a press seen, '!' a route of two of these;
// a '?' after the letter marks an event that made Varnhold look at the game. The key's state
// looked at apart from its events: 'U' seen up, 'P' seen down; they give the same letters,
// or '.' for no change.
std::string Play(const std::string& events)
{
    TKeyHold hold = TKeyHold::Up;
    std::string out;
    for (char e : events) {
        if (e == 'U' || e == 'P') {
            TKeyRoute route = RouteKeyState(hold, e == 'P');
            out += route.RetakeHotkey ? 'r' : route.EndsKeptPress ? 'e' : route.GiveUpHotkey ? '!' : '.';
            continue;
        }
        bool down = e != 'u';
        // The sight each event stands for; a repeat carries one too, and must not be heeded.
        TGameSight sight{e == 'D' || e == 'S', e == 'D' || e == 'O'};
        bool looked = BeginsPress(hold, down);
        TKeyRoute route = RouteKey(hold, down, sight);
        char letter = '-';
        if (route.GiveUpHotkey + route.RetakeHotkey + route.EndsKeptPress > 1)
            letter = '!';
        else if (route.GiveUpHotkey)
            letter = 'g';
        else if (route.RetakeHotkey)
            letter = 'r';
        else if (route.EndsKeptPress)
            letter = 'e';
        else if (down)
            letter = hold == TKeyHold::Kept ? 'k' : 'p';
        out += letter;
        if (looked)
            out += '?';
    }
    return out;
}

struct Case {
    const char* What;
    const char* Events;
    const char* Routes;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.Events;
}

class KeyRoute : public ::testing::TestWithParam<Case> {};

TEST_P(KeyRoute, RoutesEveryEventOfAPressByItsFirstDown)
{
    EXPECT_EQ(Play(GetParam().Events), GetParam().Routes) << GetParam().What;
}

INSTANTIATE_TEST_SUITE_P(Presses, KeyRoute, ::testing::Values(
    Case{"exchange screen in front: kept, the release ends the press", "Du", "k?e"},
    Case{"another screen of the game: given up, taken back at the release", "Su", "g?r"},
    Case{"another program in front: given up, taken back at the release", "Ou", "g?r"},
    Case{"held on another screen: repeats pass without a look", "Sddddu", "g?ppppr"},
    Case{"held on the exchange screen: repeats stay with the hotkey", "Ddddu", "k?kkke"},
    Case{"a passed press, then the exchange screen: kept again", "SdduDu", "g?pprk?e"},
    Case{"two presses on the exchange screen: each judged", "DuDu", "k?ek?e"},
    Case{"a repeat never changes the verdict when the screen changes", "SDDu", "g?ppr"},
    Case{"a release without a press seen (pressed before start): passed alone", "uDu", "-k?e"},
    Case{"a passed press seen up though its release never came: the hotkey comes back", "SPPU", "g?..r"},
    Case{"then the late release changes nothing", "SUu", "g?r-"},
    Case{"and the next press is judged afresh", "SUDu", "g?rk?e"},
    Case{"a key seen up while nothing is held: nothing", "UDu", ".k?e"},
    Case{"a kept press seen up ends as at its release", "DPU", "k?.e"}));

}  // namespace
