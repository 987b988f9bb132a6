// The words Varnhold shows, in Russian.
#include "shell/Texts.h"

namespace {

// A name without a row here shows its English text, through TextIn. Placeholders may be left out
// or repeated, because FormatText replaces each one where it stands and ignores arguments that no
// placeholder names. EndStopped skips {2}, the word for the count, yet the reason must stay {3}:
// with 7, 22, the word and a reason it gives "выполнено щелчков: 7 из 22" and then the reason.
// NoticeOtherEditionText names the edition {0} twice. The three click words really differ here:
// PluralForm leads to "21 щелчок", "3 щелчка" and "11 щелчков".
const TTextRow Rows[] = {
    {TText::MenuShow, "Показать Varnhold"},
    {TText::MenuHide, "Скрыть Varnhold"},
    {TText::MenuStartWithWindows, "Запускать вместе с Windows"},
    {TText::MenuExit, "Выход"},
    {TText::HotkeyTaken, "Не удалось назначить <{0}> горячей клавишей!"},
    {TText::VersionLine, "Varnhold {0}"},
    {TText::EndNoTitle, "в списке Varnhold не выбрана игра"},
    {TText::EndNoWindow, "окно игры не найдено"},
    {TText::EndNoExchangeScreen, "экран обмена не найден"},
    {TText::EndNothingToExchange, "нечего обменивать"},
    {TText::EndUnreadable, "изображение слишком сглажено, включите чёткое масштабирование"},
    {TText::EndIgnored, "игра не отреагировала на щелчки"},
    {TText::EndArmiesExchanged, "армии обменены ({0})"},
    {TText::EndArtifactsExchanged, "артефакты обменены ({0})"},
    {TText::EndRefusedOutright, "Windows отклонила щелчки, игра запущена от имени администратора"},
    // "After 5 of 48 clicks" would need the count's case; "clicks: 5 of 48" needs none.
    {TText::EndStopped, "остановлено, выполнено щелчков: {0} из {1}, {3}"},
    {TText::ReasonNoAnswer, "игра не ответила"},
    {TText::ReasonRefused, "Windows отклонила щелчок"},
    {TText::ReasonWindowGone, "окно игры закрылось"},
    {TText::ReasonUnknown, "часть изображения не удалось прочитать"},
    {TText::ClicksOne, "щелчок"},
    {TText::ClicksFew, "щелчка"},
    {TText::ClicksMany, "щелчков"},
    {TText::NoticeAdministratorTitle, "Игра запущена от имени администратора"},
    {TText::NoticeAdministratorText,
        "Windows не даёт Varnhold щёлкать в ней. Закройте Varnhold и запустите его тоже от имени администратора."},
    {TText::NoticePartWayTitle, "Обмен прерван на полпути"},
    {TText::NoticePartWayText, "{0}. Проверьте экран: обмен мог пройти лишь наполовину."},
    {TText::NoticeIgnoredTitle, "Игра не отреагировала на щелчки"},
    {TText::NoticeIgnoredText, "Щёлкните один раз в окне игры, затем снова нажмите клавишу."},
    {TText::EndOtherEdition, "впереди игра «{0}», выберите её в списке Varnhold"},
    {TText::EditionChosen, "Varnhold ищет «{0}»"},
    {TText::EditionNoneChosen, "в списке Varnhold не выбрана игра"},
    {TText::NoticeOtherEditionTitle, "Выберите издание игры"},
    {TText::NoticeOtherEditionText,
        "Впереди игра «{0}», а {1}. Щёлкните значок Varnhold и выберите в его списке «{0}»."},
    {TText::ActionSwapArmies, "Обменять армии"},
    {TText::ActionSwapArtifacts, "Обменять артефакты"},
    {TText::ActionCreaturesLeft, "Все существа левому герою"},
    {TText::ActionCreaturesRight, "Все существа правому герою"},
    {TText::ActionArtifactsLeft, "Все артефакты левому герою"},
    {TText::ActionArtifactsRight, "Все артефакты правому герою"},
    {TText::ActionSwapBoth, "Обменять армии и артефакты"},
    {TText::KeyOffButton, "Выкл."},
    {TText::KeyHint, "Чтобы сменить клавишу, щёлкните её и нажмите новую. «Выкл.» выключает действие."},
    {TText::KeySet, "«{0}» теперь на клавише {1}"},
    {TText::KeyTurnedOff, "«{0}» выключено"},
    {TText::KeyTakenKeeps, "Клавиша {0} занята другой программой, для «{1}» остаётся {2}"},
    {TText::KeyTakenStaysOff, "Клавиша {0} занята другой программой, «{1}» остаётся выключенным"},
    {TText::KeyInUse, "Клавиша {0} уже назначена действию «{1}»"},
};

}  // namespace

// Both language files call their array Rows; the unnamed namespace keeps the two apart, and only
// this span is visible outside. TextTable hands it out for TLanguage::Russian. The literals reach
// Windows' wide calls through a conversion that takes them as UTF-8 by default, so this source has
// to be saved and compiled as UTF-8, or the Cyrillic would show as wrong characters.
const std::span<const TTextRow> RussianTexts = Rows;
