// Mouse, keys and typed text, from SDL events and from the input script. Buttons are tracked
// from the events themselves: a press released before the next sample still shows as held once.
// Window events arrive in window coordinates and are mapped into the picture. The wheel and the
// input method's composition come from SDL events only.
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/platform_internal.h"

namespace {

// One pointer: where it is, what is held and what was pressed since the last sample.
struct Pointer {
  int x = 0, y = 0;
  bool known = true;
  int held = 0;
  int pressedSinceSample = 0;
  int heldOnReturn = 0;  // held when the pointer came back; ignored until released

  void SetButtons(int buttons) {
    if (known) pressedSinceSample |= buttons & ~held;
    held = buttons;
    heldOnReturn &= buttons;
  }
  // Moves to a window point; outside the picture the place becomes unknown.
  void MoveTo(int windowX, int windowY) {
    int pictureX = 0, pictureY = 0;
    const bool inside = PointerToPicture(windowX, windowY, &pictureX, &pictureY);
    if (inside) {
      x = pictureX;
      y = pictureY;
      if (!known) heldOnReturn = held;
    }
    known = inside;
    if (!known) pressedSinceSample = 0;
  }
  int Reported() const { return known ? (held | pressedSinceSample) & ~heldOnReturn : 0; }
};

// Queues that nobody empties stop growing at these sizes (new input is dropped).
constexpr std::size_t kMaxTypedBytes = 4096;
constexpr std::size_t kMaxKeyPresses = 256;
constexpr int kMaxWheelSteps = 1000;

Pointer g_real;
Pointer g_scripted;
bool g_scriptDrivesMouse = false;  // the script holds mouse events: it owns the pointer
std::size_t g_nextScriptEvent = 0;
int g_lastScriptFrame = 0;
std::string g_typedText;
std::vector<std::string> g_keyPresses;
int g_wheelSteps = 0;
int g_wheelNotedFrame = -1;  // the last frame whose wheel turn the recording noted
std::string g_composing;

int ButtonBit(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

const char* KeyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Return";
    case SDLK_ESCAPE: return "Escape";
    case SDLK_BACKSPACE: return "BackSpace";
    case SDLK_DELETE: return "Delete";
    case SDLK_TAB: return "Tab";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_HOME: return "Home";
    case SDLK_END: return "End";
    case SDLK_SPACE: return "Space";
    case SDLK_PAGEUP: return "PageUp";
    case SDLK_PAGEDOWN: return "PageDown";
    case SDLK_0: case SDLK_KP_0: return "0";
    case SDLK_1: case SDLK_KP_1: return "1";
    case SDLK_2: case SDLK_KP_2: return "2";
    case SDLK_3: case SDLK_KP_3: return "3";
    case SDLK_4: case SDLK_KP_4: return "4";
    case SDLK_5: case SDLK_KP_5: return "5";
    case SDLK_6: case SDLK_KP_6: return "6";
    case SDLK_7: case SDLK_KP_7: return "7";
    case SDLK_8: case SDLK_KP_8: return "8";
    case SDLK_9: case SDLK_KP_9: return "9";
    default: return nullptr;
  }
}

// The frame whose input is arriving: PumpMessages runs before it is drawn.
int ArrivingFrame() { return g_platform.presentedFrames + 1; }

void AddTypedText(const std::string& utf8) {
  if (g_typedText.size() + utf8.size() > kMaxTypedBytes) return;
  g_typedText += utf8;
  if (!Recording()) return;
  // A script line cannot hold '#' (it starts a comment): such text is written without it.
  std::string scriptable;
  for (char c : utf8)
    if (c != '#') scriptable += c;
  if (scriptable.size() != utf8.size())
    WriteRecordLine("# %d: a '#' typed here cannot be replayed", ArrivingFrame());
  if (!scriptable.empty()) WriteRecordLine("%d text %s", ArrivingFrame(), scriptable.c_str());
}

void AddKeyPress(const std::string& name) {
  if (g_keyPresses.size() >= kMaxKeyPresses) return;
  g_keyPresses.push_back(name);
  if (name == kMuteKey) return;
  if (name == kSelectAllKey)
    WriteRecordLine("# %d: %s pressed here cannot be replayed", ArrivingFrame(), kSelectAllKey);
  else
    WriteRecordLine("%d key %s", ArrivingFrame(), name.c_str());
}

void AddWheelSteps(int steps) {
  g_wheelSteps = std::clamp(g_wheelSteps + steps, -kMaxWheelSteps, kMaxWheelSteps);
  if (steps == 0 || g_wheelNotedFrame == ArrivingFrame()) return;
  g_wheelNotedFrame = ArrivingFrame();
  WriteRecordLine("# %d: the wheel turned here cannot be replayed", ArrivingFrame());
}

void KeyDown(const SDL_Keysym& key) {
  // Return, Backspace and the arrows belong to the input method while it composes.
  if (!g_composing.empty()) return;
  if (key.sym == SDLK_a && (key.mod & KMOD_CTRL) && !(key.mod & (KMOD_ALT | KMOD_GUI))) {
    AddKeyPress(kSelectAllKey);
    return;
  }
  if (key.sym == SDLK_m && !(key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) {
    AddKeyPress(kMuteKey);
    return;
  }
  if (const char* name = KeyName(key.sym)) AddKeyPress(name);
}

// The last pointer state written to the --record script.
struct RecordedPointer {
  int x = -1, y = -1, buttons = -1;
} g_recordedPointer;

const Pointer& ActivePointer() { return g_scriptDrivesMouse ? g_scripted : g_real; }

}  // namespace

void ResetInput() {
  // A window's pointer is nowhere until it shows itself; headless it starts at the centre.
  g_real = Pointer{kScreenWidth / 2, kScreenHeight / 2, g_platform.window == nullptr, 0, 0, 0};
  g_scripted = Pointer{kScreenWidth / 2, kScreenHeight / 2, true, 0, 0, 0};
  g_scriptDrivesMouse = false;
  g_lastScriptFrame = 0;
  for (const ScriptEvent& e : g_platform.options.script) {
    if (e.kind == ScriptEvent::Kind::Mouse) g_scriptDrivesMouse = true;
    g_lastScriptFrame = std::max(g_lastScriptFrame, e.frame);
  }
  g_nextScriptEvent = 0;
  g_typedText.clear();
  g_keyPresses.clear();
  g_wheelSteps = 0;
  g_wheelNotedFrame = -1;
  g_composing.clear();
  // A composition longer than ten kana would otherwise come cut to SDL_TEXTEDITING's 32 bytes.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  g_recordedPointer = RecordedPointer{};
}

void HandleInputEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      g_real.MoveTo(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A touchpad tap arrives as a press and a release like any click.
      g_real.MoveTo(event.button.x, event.button.y);
      g_real.SetButtons(g_real.held | ButtonBit(event.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      g_real.MoveTo(event.button.x, event.button.y);
      g_real.SetButtons(g_real.held & ~ButtonBit(event.button.button));
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A release outside a window that lost focus never arrives: do not leave buttons stuck.
          // Nor a composition's end: it must not hold back the keys.
          g_real.SetButtons(0);
          g_composing.clear();
          break;
        case SDL_WINDOWEVENT_LEAVE:
          g_real.known = false;
          g_real.pressedSinceSample = 0;
          break;
        case SDL_WINDOWEVENT_ENTER: {
          // The pointer may come in without moving (a window opening under it).
          int x = 0, y = 0;
          SDL_GetMouseState(&x, &y);
          g_real.MoveTo(x, y);
          break;
        }
        default:
          break;
      }
      break;
    case SDL_TEXTINPUT:
      AddTypedText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      g_composing = event.edit.text;
      break;
    case SDL_TEXTEDITING_EXT:
      // Sent instead of the above for long compositions (asked for in ResetInput).
      g_composing = event.editExt.text ? event.editExt.text : "";
      SDL_free(event.editExt.text);
      break;
    case SDL_KEYDOWN:
      KeyDown(event.key.keysym);
      break;
    case SDL_MOUSEWHEEL:
      AddWheelSteps(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                    : event.wheel.y);
      break;
    default:
      break;
  }
}

void ApplyScriptEvents(int uptoFrame) {
  const std::vector<ScriptEvent>& script = g_platform.options.script;
  while (g_nextScriptEvent < script.size() && script[g_nextScriptEvent].frame <= uptoFrame) {
    const ScriptEvent& e = script[g_nextScriptEvent++];
    switch (e.kind) {
      case ScriptEvent::Kind::Mouse:
        g_scripted.x = e.x;
        g_scripted.y = e.y;
        g_scripted.SetButtons(e.buttons & 7);
        break;
      case ScriptEvent::Kind::Text: AddTypedText(e.text); break;
      case ScriptEvent::Kind::Key:
        // F11 belongs to the window, as when it is pressed.
        if (e.text == "F11")
          ToggleFullscreenKey();
        else
          AddKeyPress(e.text);
        break;
    }
  }
}

int LastScriptFrame() { return g_lastScriptFrame; }

void RecordPointerOfFrame(int frame) {
  if (!Recording()) return;
  // What the frame's sample will report. A pointer outside the picture touches nothing; a
  // script has no such pointer, so it rests in the middle of the map area, far from the edges
  // that scroll, with no button: the same game.
  const Pointer& p = ActivePointer();
  RecordedPointer now{p.known ? p.x : 200, p.known ? p.y : 240, p.Reported()};
  if (now.x == g_recordedPointer.x && now.y == g_recordedPointer.y &&
      now.buttons == g_recordedPointer.buttons)
    return;
  g_recordedPointer = now;
  WriteRecordLine("%d mouse %d %d %d", frame, now.x, now.y, now.buttons);
}

void RecordEndOfRun(int frame) {
  if (!Recording() || frame < 1) return;
  WriteRecordLine("%d mouse %d %d %d", frame, g_recordedPointer.x, g_recordedPointer.y,
                  g_recordedPointer.buttons);
}

bool PointerInPicture() { return ActivePointer().known; }

void GetMousePosition(int* x, int* y) {
  const Pointer& p = ActivePointer();
  if (x) *x = p.x;
  if (y) *y = p.y;
}

int GetMouseButtons() {
  Pointer& p = g_scriptDrivesMouse ? g_scripted : g_real;
  const int buttons = p.Reported();
  p.pressedSinceSample = 0;
  return buttons;
}

std::string TakeTypedText() { return std::exchange(g_typedText, std::string()); }

std::vector<std::string> TakeKeyPresses() {
  return std::exchange(g_keyPresses, std::vector<std::string>());
}

int TakeWheelSteps() { return std::exchange(g_wheelSteps, 0); }

const std::string& ComposingText() { return g_composing; }

void SetTextInputPlace(int left, int top, int right, int bottom) {
  if (!g_platform.window) return;
  // Picture pixels to output pixels (the letterbox), then to window points.
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(g_platform.window, &windowWidth, &windowHeight);
  const Letterbox& box = g_platform.placement;
  auto toWindowX = [&](int x) {
    return static_cast<int>(static_cast<long long>(box.left + x * box.scale) * windowWidth /
                            std::max(1, g_platform.outputWidth));
  };
  auto toWindowY = [&](int y) {
    return static_cast<int>(static_cast<long long>(box.top + y * box.scale) * windowHeight /
                            std::max(1, g_platform.outputHeight));
  };
  SDL_Rect place{toWindowX(left), toWindowY(top), toWindowX(right + 1) - toWindowX(left),
                 toWindowY(bottom + 1) - toWindowY(top)};
  SDL_SetTextInputRect(&place);
}
