// Reads an input script (the --script file) into events, with no display needed.
// One event a line: "F mouse X Y BUTTONS", "F text TEXT" or "F key NAME"; '#' starts a comment.
// F counts presented frames from 1; the events come back sorted by frame, file order kept.
#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"

struct ScriptParseResult {
  bool ok = false;
  std::vector<ScriptEvent> events;  // empty unless ok
  std::string error;                // "line N: ..." when not ok
  int errorLine = 0;
};

ScriptParseResult ParseScript(const std::string& contents);

// The key names a script (and TakeKeyPresses) uses.
bool IsScriptKeyName(const std::string& name);
