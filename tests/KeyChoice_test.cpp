// The main window's key choice: what a key pressed in a box does, what a typed key asks for,
// and the line that says what became of it, in both languages.
#include <gtest/gtest.h>

#include <set>

#include "keys/KeyChoice.h"
#include "shell/KeyChangeText.h"
#include "tests/LanguageGuard.h"

namespace {

// Two answers per key are enough because Shift is the only modifier allowed to alter one, and only
// the Tab row has different values in the two columns.
struct BoxKeyCase {
    const char* What;
    unsigned Key;
    TBoxKey Alone;      // and with Ctrl, Alt, the Windows key
    TBoxKey WithShift;  // and with Shift among others
};

// Each key that steers the box does one thing whatever modifier keys are held with it, but
// for Shift turning Tab round; every other key is typed into the box as it is.
TEST(KeyChoice, KeysThatSteerTheBoxDoSoWithEveryModifier)
{
    const BoxKeyCase cases[] = {
        {"Esc", 0x1B, TBoxKey::Cancel, TBoxKey::Cancel},
        {"Tab", 0x09, TBoxKey::Next, TBoxKey::Previous},
        {"Enter", 0x0D, TBoxKey::Refuse, TBoxKey::Refuse},
        {"Space", 0x20, TBoxKey::Refuse, TBoxKey::Refuse},
        {"Backspace", 0x08, TBoxKey::TurnOff, TBoxKey::TurnOff},
        {"Delete", 0x2E, TBoxKey::TurnOff, TBoxKey::TurnOff},
        {"F10", 0x79, TBoxKey::Type, TBoxKey::Type},
        {"Insert, Delete's neighbour", 0x2D, TBoxKey::Type, TBoxKey::Type},
        {"Num ., Delete's key with Num Lock on", 0x6E, TBoxKey::Type, TBoxKey::Type},
    };
    // The four flags are the bits 1, 2, 4 and 8, so counting from 0 to 15 passes through every
    // combination of them.
    const unsigned all = ModAlt | ModControl | ModShift | ModWin;
    for (const BoxKeyCase& c : cases)
        for (unsigned modifiers = 0; modifiers <= all; ++modifiers)
            EXPECT_EQ(JudgeBoxKey({c.Key, modifiers}), (modifiers & ModShift) ? c.WithShift : c.Alone)
                << c.What << " with modifiers " << modifiers;

    // Collected from the table, so a steering key added there is left out of the sweep below
    // without a second list to keep in step.
    std::set<unsigned> steering;
    for (const BoxKeyCase& c : cases)
        if (c.Alone != TBoxKey::Type)
            steering.insert(c.Key);
    // Sweeps the other key codes of one byte: six keys steer, so 250 are left, each tried with 16
    // modifier sets. A key that began to steer by accident fails here even though no row names it.
    for (unsigned key = 0; key < 0x100; ++key) {
        if (steering.count(key))
            continue;
        for (unsigned modifiers = 0; modifiers <= all; ++modifiers)
            EXPECT_EQ(JudgeBoxKey({key, modifiers}), TBoxKey::Type) << "key " << key << " with modifiers " << modifiers;
    }
}

struct RequestCase {
    const char* What;
    int Row;
    TKeyBinding Typed;
    // Kept apart from Typed.Modifiers: while Typed has no key yet, this alone tells a choice still
    // being made from an emptied box.
    bool ModifierHeld;
    TKeyRequest Request;
};

TEST(KeyChoice, TypedKeysAskForWhatTheyShould)
{
    TKeyBindings keys = DefaultBindings();
    // An action that is off has the binding {0, 0}, the same value a cleared box gives. So
    // clearing the box asks for Nothing on this row, but for Restore on row 0, which has F10.
    keys[6] = KeyOff;
    // A key in use is matched together with its modifiers: F6 alone belongs to row 2 and gives
    // InUse, even with a modifier held, while Ctrl+F6 is in no row and gives Change.
    const RequestCase cases[] = {
        {"the action's own key", 0, {0x79, 0}, false, TKeyRequest::Nothing},
        {"Ctrl held, no key yet", 0, {0, 0}, true, TKeyRequest::Nothing},
        {"a box cleared, or Ctrl let go without a key", 0, {0, 0}, false, TKeyRequest::Restore},
        {"a key that cannot be a hotkey", 0, {0x10, ModControl}, false, TKeyRequest::Restore},
        {"another action's key", 0, {0x7A, 0}, false, TKeyRequest::InUse},
        {"another action's key, typed with a modifier held", 0, {0x75, 0}, true, TKeyRequest::InUse},
        {"a free key", 0, {0x75, ModControl}, false, TKeyRequest::Change},
        {"the old key with a modifier is free", 0, {0x79, ModShift}, false, TKeyRequest::Change},
        {"a key for an action turned off", 6, {0x71, 0}, false, TKeyRequest::Change},
        {"an action turned off, its box cleared", 6, {0, 0}, false, TKeyRequest::Nothing},
    };
    for (const RequestCase& c : cases)
        EXPECT_EQ(JudgeKeyRequest(keys, c.Row, c.Typed, c.ModifierHeld), c.Request) << c.What;
}

struct ChangeCase {
    TLanguage Language;
    TKeyChange Change;
    int Row;
    // Cancelled rows pass KeyOff here, so the key their text names can only come from the table.
    TKeyBinding Asked;
    const char* Text;
};

TEST(KeyChoice, SaysWhatBecameOfAChange)
{
    // The table as it stands when the line is written: Set and TurnedOff rows find their result
    // already in it, while Ctrl+F7 of the OtherProgram rows is in no row, so the text tells what
    // the action keeps.
    TKeyBindings keys = DefaultBindings();
    keys[0] = {0x75, ModControl};
    keys[6] = KeyOff;
    const TLanguage E = TLanguage::English, R = TLanguage::Russian;
    // The two InUse rows ask for F6 and for Ctrl+F6 and must name different owners, row 2 and row
    // 0. Refused rows name the typed key and no action.
    const ChangeCase cases[] = {
        {E, TKeyChange::Set, 0, {0x75, ModControl}, "\"Exchange armies\" is now on Ctrl+F6"},
        {E, TKeyChange::TurnedOff, 6, KeyOff, "\"Exchange armies and artifacts\" is off"},
        {E, TKeyChange::OtherProgram, 1, {0x76, ModControl}, "Ctrl+F7 is taken by another program; \"Exchange artifacts\" keeps F11"},
        {E, TKeyChange::OtherProgram, 6, {0x76, ModControl}, "Ctrl+F7 is taken by another program; \"Exchange armies and artifacts\" stays off"},
        {E, TKeyChange::InUse, 1, {0x75, 0}, "F6 is already the key of \"All creatures to the left hero\""},
        {E, TKeyChange::Cancelled, 0, KeyOff, "\"Exchange armies\" keeps Ctrl+F6"},
        {E, TKeyChange::Cancelled, 6, KeyOff, "\"Exchange armies and artifacts\" stays off"},
        {E, TKeyChange::Refused, 1, {0x20, 0},
            "Space cannot be used: Enter and Space are the keys that confirm and press buttons"},
        {E, TKeyChange::Refused, 1, {0x0D, ModControl},
            "Ctrl+Enter cannot be used: Enter and Space are the keys that confirm and press buttons"},
        {R, TKeyChange::Set, 0, {0x75, ModControl}, "Действие «Обмен армиями» теперь на клавише Ctrl+F6"},
        {R, TKeyChange::TurnedOff, 6, KeyOff, "Действие «Обмен армиями и артефактами» выключено"},
        {R, TKeyChange::OtherProgram, 1, {0x76, ModControl},
            "Клавиша Ctrl+F7 занята другой программой, для действия «Обмен артефактами» остаётся F11"},
        {R, TKeyChange::OtherProgram, 6, {0x76, ModControl},
            "Клавиша Ctrl+F7 занята другой программой, действие «Обмен армиями и артефактами» остаётся выключенным"},
        {R, TKeyChange::InUse, 1, {0x75, ModControl}, "Клавиша Ctrl+F6 уже назначена действию «Обмен армиями»"},
        {R, TKeyChange::Cancelled, 0, KeyOff, "Для действия «Обмен армиями» остаётся Ctrl+F6"},
        {R, TKeyChange::Cancelled, 6, KeyOff, "Действие «Обмен армиями и артефактами» остаётся выключенным"},
        {R, TKeyChange::Refused, 1, {0x20, ModShift},
            "Клавишу Shift+Space назначить нельзя: Enter и Space подтверждают и нажимают кнопки"},
    };
    for (const ChangeCase& c : cases) {
        // KeyChangeText takes no language argument, so the language must be in force before the
        // call; one guard per case lets English and Russian rows share a table.
        TLanguageGuard guard(c.Language);
        EXPECT_EQ(KeyChangeText(keys, c.Change, c.Row, c.Asked), c.Text);
    }
}

}  // namespace
