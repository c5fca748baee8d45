// The modal file chooser of the save and load entries, drawn in the game window over a dimmed
// copy of the screen behind it. It runs its own frames (pump, draw, present, 16 ms pacing) with
// no economy tick and no step of the game's frame count; closing the window cancels it.
#pragma once
#include <string>
#include <vector>

#include "view/file_chooser.h"
#include "view/rect.h"

struct FileDialogResult {
  ChooserState state = ChooserState::Cancelled;  // Chosen, Cancelled or Failed
  std::string path;                              // the chosen path when Chosen
};

// Runs the chooser until the player chooses, cancels, or the program must end (then Cancelled,
// and PumpMessages goes on reporting the end to the scene loop). `drawBehind` draws the screen
// under the dialog without presenting it; nullptr leaves it black.
FileDialogResult RunFileDialog(ChooserMode mode, const std::string& startFolder,
                               const std::string& lastPath, void (*drawBehind)());

// Draws and presents one frame of the dialog showing `chooser`, as RunFileDialog does: for
// pictures of states that scripted input cannot reach (an input method's composition).
void DrawFileDialog(const FileChooser& chooser, void (*drawBehind)());

// What a left press at (x, y) hits in the dialog (or in its replace question while it asks).
// The scroll track is split by the thumb, which only shows when the list does not fit.
enum class DialogHit {
  None, Row, ScrollUp, ScrollDown, TrackAbove, Thumb, TrackBelow, Field, Ok, Cancel, Yes, No
};
struct DialogTarget {
  DialogHit hit = DialogHit::None;
  int row = -1;  // for Row: the shown row, 0 at the top
};
DialogTarget DialogHitAt(const FileChooser& chooser, int x, int y);

// The pointer as one frame of the dialog samples it.
struct DialogPointerSample {
  int x = 0, y = 0;
  int buttons = 0;     // held, as GetMouseButtons reports them
  int wheelSteps = 0;  // as TakeWheelSteps reports them
  int frame = 0;       // presented frames, which time double-clicks and held buttons
};
// What the pointer does across frames: the left button's press, what it went down on (a held
// arrow or track repeats after a short delay, a held thumb is dragged).
struct DialogPointer {
  int previousButtons = 0;
  DialogHit held = DialogHit::None;
  int heldSince = 0;  // the frame of the press
  int grabY = 0;      // dragging the thumb: the pointer's height above the thumb's top
};
void DialogPointerInput(FileChooser* chooser, DialogPointer* pointer, const DialogPointerSample& in);

// The boxes of the dialog as drawn: the panel, its title bar, the list and each of its rows, the
// scroll buttons, the name field, OK and Cancel; with `confirming`, the question's panel and its
// two buttons instead. A text belongs inside the smallest box it starts in.
std::vector<Rect> FileDialogBoxes(bool confirming);
