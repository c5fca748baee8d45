// Tooltips: pointing for half a second at a button or icon that has no label of its own shows
// what it does or is, in a small box beside the pointer. The side panel's turn buttons and tab
// chips and the status line's icons and gauge have theirs here; a screen adds its own buttons'
// each frame before the status line's overlays are drawn.
#pragma once
#include "view/rect.h"

constexpr int kTooltipDelayFrames = 31;  // half a second of 16 ms frames

// A tip for this frame only. `text` is a message id (translated when shown), or a text shown as
// it is when `translate` is false; with a %d in it, `number` fills it.
void AddScreenTooltip(const Rect& area, const char* text, int number = 0, bool translate = true);

// The tip under the pointer now, or nullptr (for tests): the screen's own first, then the side
// panel's and the status line's.
const char* TooltipUnderPointer(int* number, bool* translate);

// Draws the tip the pointer has rested on long enough, then forgets the screen's tips.
void DrawTooltip();
