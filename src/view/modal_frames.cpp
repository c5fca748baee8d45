/*
 * Repeats one modal frame, from pumping events to pacing, until the handler or the platform ends
 * it.
 */
#include "view/modal_frames.h"

#include "platform/platform.h"
#include "view/frame.h"

void ForgetInputBeforeModal() {
  TakeTypedText();
  TakeKeyPresses();
  TakeWheelSteps();
}

bool RunModalFrames(const std::function<void()>& draw,
                    const std::function<bool(const ModalInput&)>& handle) {
  ModalInput input;
  for (;;) {
    if (PumpMessages() == -1) return false;
    const int start = GetTimeMs();
    input.pointerKnown = PointerInPicture();
    GetMousePosition(&input.x, &input.y);
    input.buttons = GetMouseButtons();
    draw();
    input.typed = TakeTypedText();
    input.keys = TakeKeyPresses();
    input.wheelSteps = TakeWheelSteps();
    // Read after draw(), which presents the frame, so the count includes it.
    input.frame = PresentedFrameCount();
    const bool goOn = handle(input);
    // The closing frame is paced as well: goOn is tested only after the wait.
    const int wait = PacingWait(start, GetTimeMs());
    if (wait > 0) WaitMilliseconds(wait);
    if (!goOn) return true;
  }
}
