// The words Varnhold shows, in English.
#include "shell/Texts.h"

namespace {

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
    {TText::EndRefusedOutright, "Windows refused the clicks, the game runs as administrator"},
    {TText::EndStopped, "stopped after {0} of {1} {2}, {3}"},
    {TText::ReasonNoAnswer, "the game did not answer"},
    {TText::ReasonRefused, "Windows refused a click"},
    {TText::ReasonWindowGone, "the game window closed"},
    {TText::ReasonUnknown, "part of the picture could not be read"},
    {TText::ReasonUnconfirmed, "the result could not be confirmed, look at the screen"},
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
    {TText::EndOtherEdition, "the game in front is \"{0}\", choose it in Varnhold's list"},
    {TText::EditionChosen, "Varnhold looks for \"{0}\""},
    {TText::EditionNoneChosen, "no game is chosen in Varnhold's list"},
    {TText::NoticeOtherEditionTitle, "Choose your edition of the game"},
    {TText::NoticeOtherEditionText,
        "The game in front is \"{0}\", but {1}. Click Varnhold's icon and choose \"{0}\" in its list."},
    {TText::NoticeUnconfirmedTitle, "The exchange could not be confirmed"},
    {TText::NoticeUnconfirmedText,
        "{0}. The game may have taken only some of the clicks: look at both heroes before pressing the key again."},
};

}  // namespace

const std::span<const TTextRow> EnglishTexts = Rows;
