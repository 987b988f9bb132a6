// The two game window titles: readable list texts and the bytes the game's window has.
#include "shell/Titles.h"

#include "automation/TitleMatch.h"

namespace {

const wchar_t* const Texts[TitleCount] = {
    L"\u0413\u0435\u0440\u043e\u0438 \u041c\u0435\u0447\u0430 \u0438 \u041c\u0430\u0433\u0438\u0438 III",
    L"Heroes of Might and Magic III",
};

// The same two names as the game's own windows carry them: Windows-1251 bytes.
const char* const LookupBytes[TitleCount] = {
    "\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III",
    "Heroes of Might and Magic III",
};

// The same two names as UTF-8.
const char* const Names[TitleCount] = {
    "\u0413\u0435\u0440\u043e\u0438 \u041c\u0435\u0447\u0430 \u0438 \u041c\u0430\u0433\u0438\u0438 III",
    "Heroes of Might and Magic III",
};

}  // namespace

const wchar_t* TitleText(int index)
{
    return index >= 0 && index < TitleCount ? Texts[index] : L"";
}

const char* TitleLookupBytes(int itemIndex)
{
    return itemIndex >= 0 && itemIndex < TitleCount ? LookupBytes[itemIndex] : "";
}

const char* TitleName(int index)
{
    return index >= 0 && index < TitleCount ? Names[index] : "";
}

int OtherEditionOf(const wchar_t* frontTitle, const char* chosenBytes, TEntryFormsOf formsOf)
{
    if (TitleMatch(formsOf(chosenBytes), frontTitle) != TTitleMatch::None)
        return -1;
    for (int i = 0; i < TitleCount; ++i)
        if (TitleMatch(formsOf(LookupBytes[i]), frontTitle) != TTitleMatch::None)
            return i;
    return -1;
}
