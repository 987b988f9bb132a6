#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "keys/KeyRoute.h"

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
    TKeyPress press = TKeyPress::Up;
    std::string out;
    for (char e : events) {
        if (e == 'U' || e == 'P') {
            TKeyRoute route = RouteKeyState(press, e == 'P');
            out += route.RegisterAgain ? 'r' : route.EndsOwnPress ? 'e' : route.LendHotkey ? '!' : '.';
            continue;
        }
        bool down = e != 'u';
        // The sight each event stands for; a repeat carries one too, and must not be heeded.
        TGameSight sight{e == 'D' || e == 'S', e == 'D' || e == 'O'};
        bool looked = BeginsPress(press, down);
        TKeyRoute route = RouteKey(press, down, sight);
        char letter = '-';
        if (route.LendHotkey + route.RegisterAgain + route.EndsOwnPress > 1)
            letter = '!';
        else if (route.LendHotkey)
            letter = 'g';
        else if (route.RegisterAgain)
            letter = 'r';
        else if (route.EndsOwnPress)
            letter = 'e';
        else if (down)
            letter = press == TKeyPress::Ours ? 'k' : 'p';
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

// The row a key event belongs to, with F10 bound alone and with Ctrl, and F6 with Shift.
TEST(KeyRouteRows, AKeyEventBelongsToItsPressOrToTheBindingOfItsModifiers)
{
    TKeyBindings keys = DefaultBindings();
    keys[1] = {0x79, ModControl};  // Ctrl+F10 beside F10
    keys[2] = {0x75, ModShift};    // Shift+F6 in place of F6
    TKeyPress up[HotkeyCount] = {};
    TKeyPress f10Pressed[HotkeyCount] = {};
    f10Pressed[0] = TKeyPress::Passed;
    TKeyPress ctrlF10Pressed[HotkeyCount] = {};
    ctrlF10Pressed[1] = TKeyPress::Ours;
    struct Case {
        const char* What;
        const TKeyPress* Presses;
        unsigned Key;
        bool Down;
        unsigned Modifiers;
        int Row;
    };
    const Case cases[] = {
        {"F10 alone", up, 0x79, true, 0, 0},
        {"Ctrl+F10", up, 0x79, true, ModControl, 1},
        {"Shift+F10: no binding, untouched", up, 0x79, true, ModShift, -1},
        {"Ctrl+Shift+F10: untouched", up, 0x79, true, ModControl | ModShift, -1},
        {"Win+F10: untouched", up, 0x79, true, ModWin, -1},
        {"F6 alone, bound only with Shift: untouched", up, 0x75, true, 0, -1},
        {"Shift+F6", up, 0x75, true, ModShift, 2},
        {"a release with no press under way: untouched", up, 0x79, false, 0, -1},
        {"a repeat of F10's press with Ctrl now held stays F10's", f10Pressed, 0x79, true, ModControl, 0},
        {"its release with Ctrl held too", f10Pressed, 0x79, false, ModControl, 0},
        {"a repeat of Ctrl+F10's press, Ctrl let go", ctrlF10Pressed, 0x79, true, 0, 1},
        {"its release", ctrlF10Pressed, 0x79, false, 0, 1},
        {"F11 while F10 is held: its row has Ctrl+F10 now, so it is no one's", f10Pressed, 0x7A, true, 0, -1},
        {"F11 with Ctrl while F10 is held", f10Pressed, 0x7A, true, ModControl, -1},
        {"an unbound key", up, 0x7B, true, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowOfKeyEvent(keys, c.Presses, c.Key, c.Down, c.Modifiers), c.Row) << c.What;
}

// Over many bindings and many random sequences of key and modifier events: a hotkey fires
// (Windows matching a fresh key-down and its modifier keys to a registered hotkey) only for a
// press the hook kept with the game in front on the exchange screen; a key-down whose
// modifier keys are no binding's changes no registration; and once every key is released,
// every bound hotkey is registered again.
TEST(KeyRouteRows, NoKeyIsTakenFromAnotherProgramWhateverItsModifiers)
{
    const unsigned mainKeys[] = {0x79, 0x75, 0x7A};
    const unsigned modifierKeys[] = {ModControl, ModShift, ModAlt};
    std::vector<TKeyBinding> candidates;
    for (unsigned key : mainKeys)
        for (unsigned modifiers : {0u, ModControl, ModShift, ModAlt, ModControl | ModShift})
            candidates.push_back({key, modifiers});
    std::mt19937 random(31);
    for (int round = 0; round < 400; ++round) {
        std::shuffle(candidates.begin(), candidates.end(), random);
        TKeyBindings keys;
        bool registered[HotkeyCount] = {};
        for (int row = 0; row < HotkeyCount; ++row) {
            keys[row] = random() % 4 == 0 ? KeyOff : candidates[row];
            registered[row] = keys[row] != KeyOff;
        }
        TKeyPress presses[HotkeyCount] = {};
        bool down[3] = {};
        unsigned modifiers = 0;
        std::string trace;
        // One event of main key `k` as the hook and then Windows see it.
        auto event = [&](int k, bool keyDown, TGameSight sight) {
            unsigned key = mainKeys[k];
            bool fresh = keyDown && !down[k];
            trace += std::to_string(key) + (keyDown ? (fresh ? "d" : "r") : "u") + std::to_string(modifiers) +
                     (sight.Foreground && sight.ExchangeScreen ? "X " : " ");
            bool before[HotkeyCount];
            std::copy(registered, registered + HotkeyCount, before);
            TKeyEventRoute routed =
                RouteKeyEvent(keys, presses, key, keyDown, keyDown ? modifiers : 0, [&] { return sight; });
            if (routed.Route.LendHotkey)
                registered[routed.Row] = false;
            if (routed.Route.RegisterAgain)
                registered[routed.Row] = true;
            if (fresh) {
                for (int r = 0; r < HotkeyCount; ++r) {
                    if (registered[r] && keys[r] == TKeyBinding{key, modifiers}) {
                        ASSERT_TRUE(sight.Foreground && sight.ExchangeScreen && presses[r] == TKeyPress::Ours)
                            << "a hotkey fired off the exchange screen: " << trace;
                    }
                }
                if (RowOfBinding(keys, {key, modifiers}) < 0) {
                    for (int r = 0; r < HotkeyCount; ++r)
                        ASSERT_EQ(registered[r], before[r]) << "an unbound key changed a hotkey: " << trace;
                }
            }
            down[k] = keyDown;
        };
        for (int step = 0; step < 120; ++step) {
            TGameSight sight{random() % 2 == 0, random() % 2 == 0};
            if (random() % 3 == 0) {
                modifiers ^= modifierKeys[random() % 3];
                continue;
            }
            int k = static_cast<int>(random() % 3);
            event(k, !down[k] || random() % 2 == 0, sight);
            if (HasFatalFailure())
                return;
        }
        for (int k = 0; k < 3; ++k)
            if (down[k])
                event(k, false, {});
        for (int r = 0; r < HotkeyCount; ++r) {
            EXPECT_EQ(presses[r], TKeyPress::Up) << trace;
            EXPECT_EQ(registered[r], keys[r] != KeyOff) << "row " << r << " not registered again: " << trace;
        }
    }
}

}  // namespace
