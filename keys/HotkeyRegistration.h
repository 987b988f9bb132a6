// Registering a hotkey without auto-repeat where the system can, and plainly where it cannot.
#pragma once

#include <functional>

// MOD_NOREPEAT: Windows knows it from version 7 on, and Vista refuses any registration
// that asks for it.
constexpr unsigned ModNoRepeat = 0x4000;

// Registers through `tryRegister(modifiers)`: with ModNoRepeat first and, when that is
// refused, once more without it (the one-action latch covers repeats either way). False
// only when both are refused, that is when another program has the key.
bool RegisterWithoutRepeat(const std::function<bool(unsigned modifiers)>& tryRegister);
