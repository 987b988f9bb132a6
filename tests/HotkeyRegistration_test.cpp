// Registering a hotkey with MOD_NOREPEAT where the system accepts it, without where not.
#include <gtest/gtest.h>

#include <vector>

#include "keys/HotkeyRegistration.h"

namespace {

struct RegistrationCase {
    const char* Name;
    bool RefusesTheFlag;  // as Windows Vista does
    bool KeyTaken;
    // The modifiers of each attempt, in order: the flagged one must come first, and a plain 0 may
    // follow only when that one failed.
    std::vector<unsigned> Tried;
    bool Registered;
};

TEST(HotkeyRegistration, FallsBackToAPlainRegistrationOnlyWhenTheFlagIsRefused)
{
    const RegistrationCase cases[] = {
        {"Windows 7 or later, key free", false, false, {ModNoRepeat}, true},
        {"Vista, key free", true, false, {ModNoRepeat, 0}, true},
        {"Windows 7 or later, key taken", false, true, {ModNoRepeat, 0}, false},
        {"Vista, key taken", true, true, {ModNoRepeat, 0}, false},
    };
    for (const RegistrationCase& c : cases) {
        std::vector<unsigned> tried;
        bool registered = RegisterWithoutRepeat([&](unsigned modifiers) {
            tried.push_back(modifiers);
            // A taken key fails both ways, a refused flag only the flagged attempt. Vista with the
            // key free: ModNoRepeat gives false, then 0 gives true, so two attempts and a
            // registration.
            return !c.KeyTaken && !(c.RefusesTheFlag && (modifiers & ModNoRepeat));
        });
        EXPECT_EQ(tried, c.Tried) << c.Name;
        EXPECT_EQ(registered, c.Registered) << c.Name;
    }
}

}  // namespace
