// The modal file chooser of the save and load entries, drawn in the game window over a dimmed
// copy of the screen behind it. It runs its own frames (pump, draw, present, 16 ms pacing) with
// no economy tick and no step of the game's frame count; closing the window cancels it.
#pragma once
#include <string>
#include <vector>

#include "view/file_chooser.h"
#include "view/side_frame.h"

struct FileDialogResult {
  ChooserState state = ChooserState::Cancelled;  // Chosen, Cancelled or Failed
  std::string path;                              // the chosen path when Chosen
};

// Runs the chooser until the player chooses, cancels, or the program must end (then Cancelled,
// and PumpMessages goes on reporting the end to the scene loop). `drawBehind` draws the screen
// under the dialog without presenting it; nullptr leaves it black.
FileDialogResult RunFileDialog(ChooserMode mode, const std::string& startFolder,
                               const std::string& lastPath, void (*drawBehind)());

// What a left press at (x, y) hits in the dialog (or in its replace question when `confirming`).
enum class DialogHit { None, Row, ScrollUp, ScrollDown, Ok, Cancel, Yes, No };
struct DialogTarget {
  DialogHit hit = DialogHit::None;
  int row = -1;  // for Row: the shown row, 0 at the top
};
DialogTarget DialogHitAt(int x, int y, bool confirming);

// The boxes of the dialog as drawn: the panel, its title bar, the list, the scroll buttons, the
// name field, OK and Cancel; with `confirming`, the question's panel and its two buttons instead.
// A text belongs inside the smallest box it starts in.
std::vector<Rect> FileDialogBoxes(bool confirming);
