/*
 * Turns a hotkey into its action's name in two steps, first the text's id and then the string for
 * it.
 */
#include "shell/ActionNames.h"

TText ActionNameText(const THotkey& hotkey)
{
    // Only the two gather kinds use the side: Taker 1 gives the left text, any other value the
    // right.
    bool left = hotkey.Taker == 1;
    switch (hotkey.Kind) {
    case TActionKind::SwapArmies:
        return TText::ActionSwapArmies;
    case TActionKind::SwapArtifacts:
        return TText::ActionSwapArtifacts;
    case TActionKind::GatherCreatures:
        return left ? TText::ActionCreaturesToLeft : TText::ActionCreaturesToRight;
    case TActionKind::GatherArtifacts:
        return left ? TText::ActionArtifactsToLeft : TText::ActionArtifactsToRight;
    case TActionKind::SwapBoth:
        return TText::ActionSwapBoth;
    }
    return TText::ActionSwapBoth;
}

const char* ActionName(const THotkey& hotkey)
{
    return Text(ActionNameText(hotkey));
}
