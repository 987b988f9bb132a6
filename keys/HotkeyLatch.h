// One action per physical press of a hotkey. Some systems deliver WM_HOTKEY again for every
// auto-repeat of a held key even when the hotkey was registered without repeat; the latch
// lets the first message of a press through and holds the rest back until the key has been
// seen released.
#pragma once

struct THotkeyLatch {
    bool Held = false;
};

// A WM_HOTKEY arrived: true when it starts a new press and its action should run.
bool HotkeyPressed(THotkeyLatch& latch);

// The key's state as seen while the latch is held: true once the key is up, which ends
// the press (the caller stops watching the key).
bool HotkeyPolled(THotkeyLatch& latch, bool keyDown);
