// The words Varnhold shows, in English.
#include "shell/Texts.h"

namespace {

// Rows are found by name, not by position, so they may stand in any order. This table is also the
// fallback for other languages: a name without a row here, and without one in the current
// language, shows as empty text. The number in braces is the argument's position in the FormatText
// call, so a text may be reworded freely as long as each number keeps its meaning. With the
// arguments 7, 22, "clicks" and "the game did not answer", EndStopped reads "stopped after 7 of 22
// clicks, the game did not answer". PluralForm picks ClicksOne for 1 and ClicksMany for any other
// count in English.
const TTextRow Rows[] = {
    {TText::MenuShow, "Show Varnhold"},
    {TText::MenuHide, "Hide Varnhold"},
    {TText::MenuStartWithWindows, "Start with Windows"},
    {TText::MenuExit, "Exit"},
    {TText::HotkeyTaken, "Unable to assign <{0}> as HotKey!"},
    {TText::VersionLine, "Varnhold {0}"},
    {TText::EndNoTitle, "no game chosen in Varnhold's list"},
    {TText::EndNoWindow, "game window not found"},
    {TText::EndNoExchangeScreen, "exchange screen not found"},
    {TText::EndNothingToExchange, "nothing to exchange"},
    {TText::EndUnreadable, "the picture is too smooth to read, set the scaling to sharp"},
    {TText::EndIgnored, "the game ignored the clicks"},
    {TText::EndArmiesExchanged, "armies exchanged ({0})"},
    {TText::EndArtifactsExchanged, "artifacts exchanged ({0})"},
    {TText::EndBothExchanged, "armies and artifacts exchanged ({0})"},
    {TText::EndCreaturesToLeft, "creatures to the left hero ({0}): {1}"},
    {TText::EndCreaturesToRight, "creatures to the right hero ({0}): {1}"},
    {TText::EndArtifactsToLeft, "artifacts to the left hero ({0}): {1}"},
    {TText::EndArtifactsToRight, "artifacts to the right hero ({0}): {1}"},
    {TText::EndNothingToMove, "nothing to move"},
    {TText::PartMoved, "moved {0}"},
    {TText::PartMerged, "merged {0}"},
    {TText::PartKept, "stayed {0} (a hero keeps one)"},
    {TText::PartNoFreeSlot, "stayed {0} (no free slot)"},
    {TText::PartSlotTaken, "stayed {0} (slot taken)"},
    {TText::EndRefusedOutright, "Windows refused the clicks, the game runs as administrator"},
    {TText::EndStopped, "stopped after {0} of {1} {2}, {3}"},
    {TText::ReasonNoAnswer, "the game did not answer"},
    {TText::ReasonRefused, "Windows refused a click"},
    {TText::ReasonWindowGone, "the game window closed"},
    {TText::ReasonUnknown, "part of the picture could not be read"},
    {TText::ClicksOne, "click"},
    {TText::ClicksFew, "clicks"},
    {TText::ClicksMany, "clicks"},
    {TText::NoticeAdministratorTitle, "The game runs as administrator"},
    {TText::NoticeAdministratorText,
        "Windows does not let Varnhold click in it. Exit Varnhold and start it as administrator too."},
    {TText::NoticePartWayTitle, "Exchange stopped part-way"},
    {TText::NoticePartWayText, "{0}. Check the screen: it may be half exchanged."},
    {TText::NoticeIgnoredTitle, "The game ignored the clicks"},
    {TText::NoticeIgnoredText, "Click once into the game's window, then press the key again."},
    {TText::ActionSwapArmies, "Exchange armies"},
    {TText::ActionSwapArtifacts, "Exchange artifacts"},
    {TText::ActionCreaturesToLeft, "All creatures to the left hero"},
    {TText::ActionCreaturesToRight, "All creatures to the right hero"},
    {TText::ActionArtifactsToLeft, "All artifacts to the left hero"},
    {TText::ActionArtifactsToRight, "All artifacts to the right hero"},
    {TText::ActionSwapBoth, "Exchange armies and artifacts"},
};

}  // namespace

// The header's extern declaration gives this const external linkage; without it the other files
// could not link to the table. The span takes its length from the array, so a new row needs no
// count changed, and it only points at Rows, which lives as long as the program.
const std::span<const TTextRow> EnglishTexts = Rows;
