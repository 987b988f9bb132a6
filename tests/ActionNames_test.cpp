// Every action of the table has a name of its own in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/ActionNames.h"
#include "tests/LanguageGuard.h"

namespace {

TEST(ActionNames, EveryActionItsOwnNameInEveryLanguage)
{
    for (TLanguage language : {TLanguage::English, TLanguage::Russian}) {
        TLanguageGuard guard(language);
        // A fresh set for each language: names must differ within one language, but two languages
        // may share one.
        std::set<std::string> names;
        for (const THotkey& hotkey : Hotkeys) {
            std::string name = ActionName(hotkey);
            EXPECT_FALSE(name.empty()) << hotkey.Name;
            // insert reports false in second when the name is already in the set, which is how a
            // repeated name is caught.
            EXPECT_TRUE(names.insert(name).second) << hotkey.Name << ": " << name;
            EXPECT_EQ(name, TextIn(language, ActionNameText(hotkey)));
        }
    }
}

// The test above would still pass with two names swapped; the literal words here tie each action
// to its own. Rewording one of these rows in the English table means changing it here too.
TEST(ActionNames, AsTheActionsAreCalled)
{
    TLanguageGuard guard(TLanguage::English);
    EXPECT_STREQ(ActionName(*HotkeyById(1)), "Exchange armies");
    EXPECT_STREQ(ActionName(*HotkeyById(2)), "Exchange artifacts");
    EXPECT_STREQ(ActionName(*HotkeyOfKey(0x75)), "All creatures to the left hero");
    EXPECT_STREQ(ActionName(*HotkeyOfKey(0x76)), "All creatures to the right hero");
    EXPECT_STREQ(ActionName(*HotkeyOfKey(0x77)), "All artifacts to the left hero");
    EXPECT_STREQ(ActionName(*HotkeyOfKey(0x78)), "All artifacts to the right hero");
    EXPECT_STREQ(ActionName(*HotkeyOfKey(0x71)), "Exchange armies and artifacts");
}

}  // namespace
