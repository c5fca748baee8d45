// The frames of a modal box (the message box, the file chooser), run outside the scenes: no
// economy tick and no step of the game's frame count. Each frame pumps the window's events,
// samples the pointer, lets the box draw and present itself, hands it what was typed, pressed
// and turned, and waits out the rest of the 16 ms.
#pragma once
#include <functional>
#include <string>
#include <vector>

// One frame's input as a modal box sees it.
struct ModalInput {
  bool pointerKnown = false;  // the pointer is inside the picture
  int x = 0, y = 0;           // the pointer's last known place, in picture pixels
  int buttons = 0;            // held, as GetMouseButtons reports them
  std::vector<std::string> keys;
  std::string typed;
  int wheelSteps = 0;
  int frame = 0;  // presented frames, after this frame's drawing
};

// Drops what was typed, pressed or turned before the box opened, so none of it answers the box.
void ForgetInputBeforeModal();

// Runs frames of `draw` then `handle` until `handle` returns false (true) or the program must
// end (false; PumpMessages goes on reporting the end to the scene loop).
bool RunModalFrames(const std::function<void()>& draw,
                    const std::function<bool(const ModalInput&)>& handle);
