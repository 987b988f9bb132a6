// The words Varnhold shows, in the player's language: Russian where Windows' user interface
// is Russian, English elsewhere. Each text has a name here and one row in each language's
// table (TextsEnglish.cpp, TextsRussian.cpp); a text is looked up by its name in the
// language chosen at start-up. Texts are UTF-8; "{0}", "{1}", ... stand for the arguments
// of FormatText.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>

enum class TLanguage { English, Russian };

enum class TText {
    // The tray icon's menu.
    MenuShow,
    MenuHide,
    MenuStartWithWindows,
    MenuExit,
    // A hotkey another program holds; {0} is the key's name.
    HotkeyTaken,
    // The main window's system menu: {0} is the version.
    VersionLine,
    // How an action ended, after "F10: " or "F11: ".
    EndNoTitle,
    EndNoWindow,
    EndNoExchangeScreen,
    EndNothingToExchange,
    EndUnreadable,
    // The first clicks that must change the screen left it as it was, at the last look.
    EndNoChangeSeen,
    // {0} is the count of clicks with its word ("22 clicks").
    EndArmiesExchanged,
    EndArtifactsExchanged,
    EndBothExchanged,
    // A gather that moved something: {0} the count of clicks with its word, {1} what moved
    // and what stayed, the parts below joined by ", ".
    EndCreaturesToLeft,
    EndCreaturesToRight,
    EndArtifactsToLeft,
    EndArtifactsToRight,
    // A gather with nothing to move; ": " and what stayed follow when something did.
    EndNothingToMove,
    // The parts of a gather's line, {0} a count.
    PartMoved,
    PartMerged,
    PartKept,
    PartNoFreeSlot,
    PartSlotTaken,
    EndRefusedOutright,
    // {0} clicks taken of {1} planned, {2} the word for {1}, {3} the reason.
    EndStopped,
    ReasonNoAnswer,
    ReasonRefused,
    ReasonWindowGone,
    ReasonUnknown,
    ReasonUnconfirmed,
    // A later look found the first clicks made, after the action had stopped.
    ReasonShownLate,
    // The word after a count: one of the language's plural forms (see PluralForm).
    ClicksOne,
    ClicksFew,
    ClicksMany,
    // Notifications: title and text.
    NoticeAdministratorTitle,
    NoticeAdministratorText,
    NoticePartWayTitle,
    // {0} is the outcome's line.
    NoticePartWayText,
    NoticeNoChangeSeenTitle,
    NoticeNoChangeSeenText,
    // The key went to the game of another edition than the one chosen: after "F10: ", {0}
    // the edition in front; then what Varnhold looks for instead, {0} the one chosen.
    EndOtherEdition,
    EditionChosen,
    EditionNoneChosen,
    // {0} the edition in front, {1} EditionChosen or EditionNoneChosen.
    NoticeOtherEditionTitle,
    NoticeOtherEditionText,
    NoticeUnconfirmedTitle,
    // {0} is the outcome's line.
    NoticeUnconfirmedText,
    // The first clicks showed late: the stop part-way, with no word of pressing again (that
    // would exchange back what was exchanged).
    NoticeShownLateTitle,
    // {0} is the outcome's line.
    NoticeShownLateText,
    // The actions' names, as the main window lists them.
    ActionSwapArmies,
    ActionSwapArtifacts,
    ActionCreaturesToLeft,
    ActionCreaturesToRight,
    ActionArtifactsToLeft,
    ActionArtifactsToRight,
    ActionSwapBoth,
    // The button beside each key that turns its action off.
    KeyOffButton,
    // The line under the keys: how to change one, until a key is changed.
    KeyHint,
    // {0} is the action's name, {1} its new key.
    KeySet,
    KeyTurnedOff,
    // A key another program holds: {0} the key asked for, {1} the action's name, {2} the key
    // it keeps.
    KeyTakenKeeps,
    KeyTakenStaysOff,
    // A key another action has: {0} the key, {1} that action's name.
    KeyInUse,
    // Esc in an action's box: {0} the action's name, {1} the key it keeps.
    KeyKept,
    KeyStaysOff,
    // Enter or Space in an action's box: {0} the key as pressed, modifier keys included.
    KeyRefused,

    Count
};

struct TTextRow {
    TText Name;
    const char* Text;
};

// The tables, one per language.
extern const std::span<const TTextRow> EnglishTexts;
extern const std::span<const TTextRow> RussianTexts;

std::span<const TTextRow> TextTable(TLanguage language);

// The language for Windows' user interface language (a LANGID): Russian for Russian of any
// region, English for everything else.
TLanguage LanguageOfUserInterface(unsigned short languageId);

// The language every Text call uses; English until set, which the program does once at
// start-up.
void SetLanguage(TLanguage language);
TLanguage CurrentLanguage();

// `name` in `language`; the English text where the language lacks it (the tests see that
// none does).
const char* TextIn(TLanguage language, TText name);
const char* Text(TText name);

// `name` in the current language with "{n}" replaced by argument n.
std::string FormatText(TText name, std::initializer_list<std::string> arguments);

// Which of the three forms of a word follows `count` in `language`: `one`, or the few or
// many form named right after it (as ClicksFew and ClicksMany follow ClicksOne). English
// has one and many; Russian one (1, 21, 31 ...), few (2 to 4, 22 to 24 ...) and many (the
// rest, 11 to 14 among them).
TText PluralForm(TLanguage language, int count, TText one);

// The number of UTF-16 units of a UTF-8 text: what a Windows text field counts.
size_t Utf16Length(const std::string& text);
