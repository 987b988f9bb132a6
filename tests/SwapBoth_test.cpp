// Both swaps in one action: on every sample position and on generated ones, exactly F10's
// presses and then F11's on the screen F10 left, told as one outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "automation/HotkeyAction.h"
#include "practice/Position.h"
#include "practice/StandInWindow.h"
#include "tests/SameHeroes.h"
#include "tests/SamplePositions.h"

namespace {

constexpr int BothSwaps = 7;

// Runs F10 and then F11 on `position`, and both swaps on it, and compares.
void ExpectBothAsF10ThenF11(const TExchangeModel& position, const std::string& name)
{
    TStandInWindow apart;
    apart.Logging = false;
    apart.Model = position;
    THotkeyOutcome armies = RunHotkeyAction(apart, apart.Title.c_str(), 1);
    THotkeyOutcome artifacts = RunHotkeyAction(apart, apart.Title.c_str(), 2);

    TStandInWindow both;
    both.Logging = false;
    both.Model = position;
    THotkeyOutcome outcome = RunHotkeyAction(both, both.Title.c_str(), BothSwaps);

    SCOPED_TRACE(name);
    EXPECT_EQ(both.Model.Presses, apart.Model.Presses);
    EXPECT_EQ(both.Model.Faults, apart.Model.Faults);
    ExpectSameHeroes(both.Model, apart.Model);
    EXPECT_EQ(outcome.Hotkey, BothSwaps);
    EXPECT_EQ(outcome.Planned, armies.Planned + artifacts.Planned);
    EXPECT_EQ(outcome.Taken, armies.Taken + artifacts.Taken);
    EXPECT_EQ(outcome.ArmyPresses, armies.Planned);
    bool any = armies.End == TActionEnd::Exchanged || artifacts.End == TActionEnd::Exchanged;
    EXPECT_EQ(outcome.End, any ? TActionEnd::Exchanged : TActionEnd::NothingToExchange);
}

TEST(SwapBoth, EverySamplePositionAsF10ThenF11)
{
    std::filesystem::path dir = SamplePositionsFolder();
    int samples = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        TExchangeModel position;
        std::string error;
        ASSERT_TRUE(LoadPosition(file.path().string().c_str(), position, error)) << file.path() << error;
        if (!position.Showing)
            continue;
        ExpectBothAsF10ThenF11(position, file.path().filename().string());
        ++samples;
    }
    EXPECT_GE(samples, 5);
}

// Armies and equipment of every kind, one side or both empty among them.
TEST(SwapBoth, GeneratedPositionsAsF10ThenF11)
{
    std::mt19937 random(20261231);
    for (int n = 0; n < 500 && !::testing::Test::HasFailure(); ++n) {
        TExchangeModel position;
        unsigned fill = random() % 101;
        for (int i = 1; i <= 7; ++i) {
            if (random() % 100 < fill)
                position.Left[i] = {1 + static_cast<int>(random() % 9), 1 + static_cast<int>(random() % 99)};
            if (random() % 100 < fill)
                position.Right[i] = {1 + static_cast<int>(random() % 9), 1 + static_cast<int>(random() % 99)};
        }
        for (int g = 1; g <= 17; ++g) {
            int holds = static_cast<int>(random() % 4);
            position.LeftItem[g] = holds & 1 ? 100 * g + 1 : 0;
            position.RightItem[g] = holds & 2 ? 100 * g + 2 : 0;
        }
        ExpectBothAsF10ThenF11(position, "generated position " + std::to_string(n));
    }
}

// A stop in the armies' part leaves the artifacts alone; the outcome counts both parts ahead.
TEST(SwapBoth, AStopAmongTheArmiesEndsTheAction)
{
    TStandInWindow window;
    window.Model.Left[1] = {1, 10};
    window.Model.Right[2] = {2, 20};
    window.Model.LeftItem[4] = 7;
    window.FailingPress = 2;
    THotkeyOutcome outcome = RunHotkeyAction(window, window.Title.c_str(), BothSwaps);
    EXPECT_EQ(outcome.End, TActionEnd::Stopped);
    EXPECT_EQ(outcome.Planned, 4);
    EXPECT_EQ(outcome.ArmyPresses, 2);
    EXPECT_EQ(outcome.Taken, 1);
    EXPECT_EQ(window.Count("Press"), 2);
}

}  // namespace
