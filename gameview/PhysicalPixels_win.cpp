/*
 * Switches the calling thread's DPI awareness on construction and restores the former one on
 * destruction, so an object must be destroyed on the thread that made it.
 */
#include "gameview/PhysicalPixels_win.h"

#include "gameview/SystemFunction_win.h"

namespace {

using TSetContext = HANDLE(WINAPI*)(HANDLE);

TSetContext SetContext()
{
    static const TSetContext set = SystemFunction<TSetContext>("user32.dll", "SetThreadDpiAwarenessContext");
    return set;
}

}  // namespace

TPhysicalPixels::TPhysicalPixels(bool on)
{
    if (!on || SetContext() == nullptr)
        return;
    // Per-monitor aware, version 2 where there is one, else version 1.
    Previous = SetContext()(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4)));
    // Null means the system did not know that context and changed nothing.
    if (Previous == nullptr)
        Previous = SetContext()(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-3)));
}

TPhysicalPixels::~TPhysicalPixels()
{
    // Still null when nothing was switched.
    if (Previous != nullptr)
        SetContext()(Previous);
}
