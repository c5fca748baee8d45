// The look the game's own dialogs share (the file chooser, the message box): dark panels with a
// light border, a blue title bar, grey buttons with a centred label.
#pragma once
#include <string_view>

#include "view/side_frame.h"

struct DialogColors {
  int black, panel, border, titleBar, listBack, selectedRow, button, note, cursor;
};
DialogColors MakeDialogColors();

void DrawDialogPanel(const Rect& at, const DialogColors& colors);
void DrawDialogButton(const Rect& at, std::string_view label, const DialogColors& colors);
// Darkens the whole screen drawn so far, so that a dialog stands out from it.
void DimScreen(const DialogColors& colors);
