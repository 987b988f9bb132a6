#include "gameview/SentMessageWait_win.h"

namespace {

// Handles the messages other threads have sent this one: a peek delivers them itself, and
// with these flags takes nothing posted off the queue.
void AnswerSentMessages()
{
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

}  // namespace

bool WaitAnsweringSentMessages(HANDLE object, DWORD milliseconds)
{
    const DWORD count = object != nullptr ? 1 : 0;
    const DWORD start = GetTickCount();
    for (;;) {
        // A message sent before the wait began does not wake it: answered first.
        AnswerSentMessages();
        DWORD passed = GetTickCount() - start;
        DWORD left = passed >= milliseconds ? 0 : milliseconds - passed;
        DWORD woke = MsgWaitForMultipleObjectsEx(count, count != 0 ? &object : nullptr, left, QS_SENDMESSAGE, 0);
        if (count != 0 && woke == WAIT_OBJECT_0)
            return true;
        if (woke != WAIT_OBJECT_0 + count)
            return false;  // the time is up, or the wait failed
        if (left == 0) {
            AnswerSentMessages();
            return false;
        }
    }
}
