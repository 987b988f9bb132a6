// The system's timers behind the pause after a press.
#pragma once

#include <windows.h>

#include "gameview/PressPause.h"

// Each game view has its own: the precise timer is one handle, open only during an action.
class TSystemPauseTimers : public TPauseTimers {
public:
    bool OpenPreciseTimer() override;
    bool WaitPreciseTimer(int microseconds) override;
    void ClosePreciseTimer() override;
    bool BeginFineTicks() override;
    void EndFineTicks() override;
    void Sleep(unsigned milliseconds) override;

private:
    HANDLE Timer = nullptr;
};
