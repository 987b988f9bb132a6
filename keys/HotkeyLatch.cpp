// One action per physical press of a hotkey: the latch decisions.
#include "keys/HotkeyLatch.h"

bool HotkeyPressed(THotkeyLatch& latch)
{
    if (latch.Held)
        return false;
    latch.Held = true;
    return true;
}

bool HotkeyPolled(THotkeyLatch& latch, bool keyDown)
{
    if (keyDown)
        return false;
    latch.Held = false;
    return true;
}
