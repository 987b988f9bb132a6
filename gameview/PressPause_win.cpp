// The system's short waits for the pause after a press: a high-resolution waitable timer
// where Windows has one (10 version 1803 and later), else the system clock set to tick
// every millisecond for the length of an action.
#include "gameview/PressPause_win.h"

#include <windows.h>
#include <mmsystem.h>

#include "gameview/SentMessageWait_win.h"
#include "gameview/SystemFunction_win.h"

namespace {

// Not yet in every SDK's headers.
const DWORD HighResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

}  // namespace

bool TSystemPauseTimers::OpenPreciseTimer()
{
    using TCreate = HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, LPCWSTR, DWORD, DWORD);
    static const TCreate create = SystemFunction<TCreate>("kernel32.dll", "CreateWaitableTimerExW");
    // Systems before the high-resolution timer refuse the flag.
    Timer = create ? create(nullptr, nullptr, HighResolutionTimer, TIMER_ALL_ACCESS) : nullptr;
    return Timer != nullptr;
}

bool TSystemPauseTimers::WaitPreciseTimer(int microseconds)
{
    LARGE_INTEGER due;
    due.QuadPart = -10LL * microseconds;  // relative, in units of 100 ns
    return SetWaitableTimer(Timer, &due, 0, nullptr, nullptr, FALSE) && WaitAnsweringSentMessages(Timer, 1000);
}

void TSystemPauseTimers::ClosePreciseTimer()
{
    CloseHandle(Timer);
    Timer = nullptr;
}

bool TSystemPauseTimers::BeginFineTicks()
{
    // Windows 11 ignores a hidden program's request for a finer clock unless the program
    // opts out of that saving; earlier systems know neither the call nor the setting.
    using TSetInformation = BOOL(WINAPI*)(HANDLE, PROCESS_INFORMATION_CLASS, LPVOID, DWORD);
    static const TSetInformation set = SystemFunction<TSetInformation>("kernel32.dll", "SetProcessInformation");
    if (set) {
        PROCESS_POWER_THROTTLING_STATE state = {};
        state.Version = PROCESS_POWER_THROTTLING_CURRENT_VERSION;
        state.ControlMask = PROCESS_POWER_THROTTLING_IGNORE_TIMER_RESOLUTION;
        state.StateMask = 0;
        set(GetCurrentProcess(), ProcessPowerThrottling, &state, sizeof state);
    }
    return timeBeginPeriod(1) == TIMERR_NOERROR;
}

void TSystemPauseTimers::EndFineTicks()
{
    timeEndPeriod(1);
}

void TSystemPauseTimers::Sleep(unsigned milliseconds)
{
    // Giving up the rest of the time slice waits for nothing.
    if (milliseconds == 0)
        ::Sleep(0);
    else
        WaitAnsweringSentMessages(nullptr, milliseconds);
}
