// The waits inside an action, answering meanwhile whatever other threads send this one: an
// action may wait seconds for a picture that comes late, and no thread that sends to the
// action's (the window asking it to stop, a test's stand-in of the game) is held up for that
// long.
#pragma once

#include <windows.h>

// Waits until `object` is signalled (true) or `milliseconds` have passed (false); `object`
// may be null for a plain pause. Messages sent to this thread, the hook's calls among them,
// are handled as they arrive; messages posted to it stay in the queue for the message loop.
bool WaitAnsweringSentMessages(HANDLE object, DWORD milliseconds);
