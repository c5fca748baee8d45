/*
 * Draws the shared parts of dialogs from one set of colours and prepares names for drawing.
 * MakeDialogText measures a name once, and DrawDialogText reuses those columns each time it draws
 * it.
 */
#include "view/dialog_look.h"

#include "platform/platform.h"
#include "state/game_state.h"

DialogColors MakeDialogColors() {
  // The values fill DialogColors by position, so their order must follow the order of its fields.
  return {MakeColor(0, 0, 0),      MakeColor(46, 50, 62),   MakeColor(190, 194, 206),
          MakeColor(44, 72, 138),  MakeColor(22, 24, 30),   MakeColor(58, 92, 168),
          MakeColor(78, 84, 102),  MakeColor(255, 220, 90), MakeColor(255, 255, 255),
          MakeColor(230, 190, 90), MakeColor(160, 166, 182)};
}

void DrawDialogPanel(const Rect& at, const DialogColors& colors) {
  DrawBox(at.left, at.top, at.right, at.bottom, colors.panel, true);
  DrawBox(at.left, at.top, at.right, at.bottom, colors.border, false);
}

void DrawDialogButton(const Rect& at, std::string_view label, const DialogColors& colors) {
  DrawBox(at.left, at.top, at.right, at.bottom, colors.button, true);
  DrawBox(at.left, at.top, at.right, at.bottom, colors.border, false);
  // Right is the last column inside, hence the + 1: for columns 10 to 109 and a label 40 wide, x
  // is 40, leaving 30 on both sides.
  const int x = (at.left + at.right + 1 - TextWidth(label)) / 2;
  DrawText(x, (at.top + at.bottom + 1 - 16) / 2, label, g_white);
}

void DimScreen(const DialogColors& colors) {
  SetBlendMode(1, 128);
  DrawBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, colors.black, true);
  // Puts the blend mode back, or whatever is drawn next would be blended as well.
  SetBlendMode(0, 255);
}

DialogText MakeDialogText(const std::string& utf8) {
  DialogText text{utf8, TextWidth(utf8), {}};
  for (std::size_t at = utf8.find('_'); at != std::string::npos; at = utf8.find('_', at + 1)) {
    const std::string before = utf8.substr(0, at);
    // Measuring the text up to and including '_' gives its last column; the - 1 makes that column
    // inclusive.
    text.lowLines.push_back({TextWidth(before), TextWidth(before + '_') - 1});
  }
  return text;
}

void DrawDialogText(int x, int y, const DialogText& text, int color) {
  DrawText(x, y, text.utf8, color);
  for (const auto& [first, last] : text.lowLines)
    DrawBox(x + first, y + kLowLineRow, x + last, y + kLowLineRow, color, true);
}
