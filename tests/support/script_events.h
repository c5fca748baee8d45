// Scripted input events for tests that drive the platform headless, built by frame.
#pragma once
#include <string>

#include "platform/platform.h"

// The mouse at (x, y) with `buttons` held from presented frame `frame` on.
inline ScriptEvent MouseAt(int frame, int x, int y, int buttons) {
  ScriptEvent event;
  event.frame = frame;
  event.x = x;
  event.y = y;
  event.buttons = buttons;
  return event;
}

// A key press (Return, Escape, ...) in presented frame `frame`.
inline ScriptEvent KeyAt(int frame, const std::string& name) {
  ScriptEvent event;
  event.frame = frame;
  event.kind = ScriptEvent::Kind::Key;
  event.text = name;
  return event;
}

// Typed UTF-8 text in presented frame `frame`.
inline ScriptEvent TextAt(int frame, const std::string& text) {
  ScriptEvent event;
  event.frame = frame;
  event.kind = ScriptEvent::Kind::Text;
  event.text = text;
  return event;
}
