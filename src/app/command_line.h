// The command line of the game and of the content checker. Parsing is pure (tests call it).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "i18n/result.h"

struct CommandLine {
  enum class Mode { Play, Check, Help, Version };
  Mode mode = Mode::Play;
  std::string dataDir;                  // "" when --data was not given
  std::string saveDir;                  // "" when --save-dir was not given
  std::optional<std::uint64_t> seed;    // --seed
  bool headless = false;
  int frames = 0;                       // --frames, 0 for no limit
  std::string scriptPath;
  std::string screenshotPath;
  int scale = 0;                        // --scale, 0 for the largest that fits
  std::string recordPath;               // --record
  std::optional<bool> autosave;         // --autosave / --no-autosave; else on unless headless
  int speed = 0;                        // --speed 1|2|4, 0 for the settings' speed
  bool startMenu = false;               // --start-menu: the start menu even headless or scripted
  std::vector<std::string> saves;       // SAVE.sav arguments (at most one when playing)
  bool json = false;                    // --check --format json
};

// args without the program name. A one-line problem for an unknown option or a bad value (the
// program then exits with code 2).
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args);

// Whether play opens with the start menu: in a window with no save and no script named, or when
// --start-menu asks.
bool OpensWithStartMenu(const CommandLine& line);

// The --help text in the language of the environment.
std::string UsageText();

// Columns a UTF-8 text takes in a terminal: East Asian wide characters take two. The usage and
// the --check tables line up by it, whatever the language.
int TerminalColumns(const std::string& utf8);
