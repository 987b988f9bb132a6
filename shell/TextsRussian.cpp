// The words Varnhold shows, in Russian.
#include "shell/Texts.h"

namespace {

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
    {TText::EndBothExchanged, "армии и артефакты обменены ({0})"},
    {TText::EndCreaturesToLeft, "существа левому герою ({0}): {1}"},
    {TText::EndCreaturesToRight, "существа правому герою ({0}): {1}"},
    {TText::EndArtifactsToLeft, "артефакты левому герою ({0}): {1}"},
    {TText::EndArtifactsToRight, "артефакты правому герою ({0}): {1}"},
    {TText::EndNothingToMove, "нечего перемещать"},
    // The count after the word, as in "clicks: 5 of 48": no case or number to agree with it.
    {TText::PartMoved, "передано {0}"},
    {TText::PartMerged, "объединено {0}"},
    {TText::PartKept, "осталось {0} (последний отряд)"},
    {TText::PartNoFreeSlot, "осталось {0} (нет места)"},
    {TText::PartSlotTaken, "осталось {0} (место занято)"},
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
    {TText::ActionSwapArmies, "Обмен армиями"},
    {TText::ActionSwapArtifacts, "Обмен артефактами"},
    {TText::ActionCreaturesToLeft, "Все существа левому герою"},
    {TText::ActionCreaturesToRight, "Все существа правому герою"},
    {TText::ActionArtifactsToLeft, "Все артефакты левому герою"},
    {TText::ActionArtifactsToRight, "Все артефакты правому герою"},
    {TText::ActionSwapBoth, "Обмен армиями и артефактами"},
};

}  // namespace

const std::span<const TTextRow> RussianTexts = Rows;
