// Reads an input script (the --script file) into events, with no display needed.
// One event a line: "F mouse X Y BUTTONS", "F text TEXT" or "F key NAME"; '#' starts a comment.
// F counts presented frames from 1; the events come back sorted by frame, file order kept.
// A script written by --record starts with a header in comment lines (RecordedScriptHeader):
// the version that wrote it, its seed and the command that replays it. Scripts without one are
// read the same.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

struct ScriptParseResult {
  bool ok = false;
  std::vector<ScriptEvent> events;  // empty unless ok
  std::string error;                // "line N: ..." when not ok
  int errorLine = 0;
  // From a --record header, when the script starts with one.
  std::string recordedBy;           // the version that recorded it
  std::optional<std::uint64_t> recordedSeed;
};

// The header --record writes: comment lines, so that any reader takes the script as it is.
// `replayCommand` is the command line that replays the script, quoted for a shell.
std::string RecordedScriptHeader(const std::string& version, std::uint64_t seed,
                                 const std::string& replayCommand);

ScriptParseResult ParseScript(const std::string& contents);

// The key names a script (and TakeKeyPresses) uses.
bool IsScriptKeyName(const std::string& name);
