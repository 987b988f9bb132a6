// Registering a hotkey without auto-repeat where the system can, and plainly where it cannot.
#include "keys/HotkeyRegistration.h"

bool RegisterWithoutRepeat(const std::function<bool(unsigned modifiers)>& tryRegister)
{
    return tryRegister(ModNoRepeat) || tryRegister(0);
}
