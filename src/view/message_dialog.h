// Messages for the player. Once the window is open they are drawn by the game itself, in its own
// font, over the dimmed screen: a caption, the text, the reason in plain words on a line of its
// own, and an OK button (Return and Escape close it too). Before the window exists, and in
// headless runs, the platform's message box takes them (stderr, and the system's box when a
// display is there). Every message also goes to stderr.
#pragma once
#include <string>
#include <vector>

#include "view/rect.h"

// Shows the message and returns once the player has closed it (or the program must end).
// `drawBehind` draws the screen under it without presenting; nullptr leaves it black.
void ShowMessage(const std::string& caption, const std::string& text, const std::string& reason,
                 void (*drawBehind)() = nullptr);

// The drawn box alone, whatever the platform (tests run it headless). It runs its own frames
// (pump, draw, present, 16 ms pacing) with no economy tick and no step of the game's frame count.
void RunMessageDialog(const std::string& caption, const std::string& text,
                      const std::string& reason, void (*drawBehind)());

// A question with OK and キャンセル, drawn as the message is (also headless, where a script
// answers it): true for OK (Return), false for キャンセル (Escape, a right press) or the end.
bool AskToConfirm(const std::string& caption, const std::string& text, void (*drawBehind)());

// Where the box and its buttons stand for this message, as drawn now; `cancel` is empty
// (right < left) for a message with OK alone.
struct MessageLayout {
  Rect box, titleBar, ok, cancel{0, 0, -1, -1};
  std::vector<std::string> textLines, reasonLines;
};
MessageLayout LayOutMessage(const std::string& text, const std::string& reason,
                            bool withCancel = false);
