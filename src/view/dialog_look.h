// The look the game's own dialogs share (the file chooser, the message box): dark panels with a
// light border, a blue title bar, grey buttons with a centred label.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "view/rect.h"

struct DialogColors {
  int black, panel, border, titleBar, listBack, selectedRow, button, note, cursor;
  int folder;  // the folder sign in lists
  int dim;     // secondary texts (a file's date)
};
DialogColors MakeDialogColors();

void DrawDialogPanel(const Rect& at, const DialogColors& colors);
void DrawDialogButton(const Rect& at, std::string_view label, const DialogColors& colors);
// Darkens the whole screen drawn so far, so that a dialog stands out from it.
void DimScreen(const DialogColors& colors);

// A text as the dialogs draw names. At 16 px the Japanese font's hinting squeezes the low line
// '_' to nothing, so each one is drawn as a line of its own where the font would put it.
struct DialogText {
  std::string utf8;
  int width = 0;
  std::vector<std::pair<int, int>> lowLines;  // first and last column of each '_', from the left
};
// Measures the text: after InitPlatform, and not in every frame.
DialogText MakeDialogText(const std::string& utf8);
void DrawDialogText(int x, int y, const DialogText& text, int color);
// How far below a text's top the low line is drawn; a text is 17 pixels high with it.
constexpr int kLowLineRow = 16;
