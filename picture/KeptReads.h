// Reads through a filter kept with the client pixels they were solved from: a game pixel
// read again where every one of those client pixels shows what it showed (the next key on a
// screen that has not changed, the signature read again by the action after the hook's
// look) reads as before without being solved again, which is most of a read's cost.
#pragma once

#include "picture/PictureFilter.h"
#include "picture/Screen.h"
#include "picture/ScreenScaling.h"

// As ReadThroughFilter, and the same colour: kept reads are taken only where the client
// pixels read show exactly what they showed, and a read is a function of them alone.
COLORREF KeptReadThroughFilter(TScreen& window, const TScaledPlacement& placement, TPictureFilter filter, int gx, int gy);
// Drops every kept read: the next look at any picture solves it, as the first look at a
// picture never seen does (measured so).
void ForgetKeptReads();
