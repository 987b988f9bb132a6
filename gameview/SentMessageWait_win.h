// The waits inside an action, answering meanwhile whatever other threads send this one.
// Varnhold's keyboard hook runs on the action's thread: Windows holds every key typed
// anywhere until the hook has answered, and once the hook keeps a key past the
// LowLevelHooksTimeout setting (at most about a second on Windows 10 and 11) it removes the
// hook without a word. An action may wait seconds for a picture that comes late, so no wait
// of its own may leave the hook unanswered.
#pragma once

#include <windows.h>

// Waits until `object` is signalled (true) or `milliseconds` have passed (false); `object`
// may be null for a plain pause. Messages sent to this thread, the hook's calls among them,
// are handled as they arrive; messages posted to it stay in the queue for the message loop.
bool WaitAnsweringSentMessages(HANDLE object, DWORD milliseconds);
