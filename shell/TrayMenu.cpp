// The tray icon's menu items.
#include "shell/TrayMenu.h"

#include <cstring>

#include "shell/Texts.h"

bool TTrayMenuItem::operator==(const TTrayMenuItem& other) const
{
    // strcmp must not get a null pointer, so when either text is null the pointers themselves are
    // compared: two separators match, a separator and a worded item do not.
    bool sameText = Text == nullptr || other.Text == nullptr ? Text == other.Text : std::strcmp(Text, other.Text) == 0;
    return Command == other.Command && sameText && Checked == other.Checked && Default == other.Default;
}

std::vector<TTrayMenuItem> TrayMenuItems(bool windowShown, bool startsWithWindows)
{
    // The words are looked up on each call, so a list built earlier keeps its old language and
    // state.
    return {
        {TrayShowHide, Text(windowShown ? TText::MenuHide : TText::MenuShow), false, true},
        {TraySeparator, nullptr, false, false},
        {TrayStartWithWindows, Text(TText::MenuStartWithWindows), startsWithWindows, false},
        {TraySeparator, nullptr, false, false},
        {TrayExit, Text(TText::MenuExit), false, false},
    };
}
