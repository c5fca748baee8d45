#include "app/program.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/content_check.h"
#include "app/folders.h"
#include "state/game_state.h"
#include "app/run_settings.h"
#include "app/scene_loop.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/script_parser.h"
#include "app/scene_init.h"
#include "app/shell_quote.h"
#include "data/file_write.h"
#include "save/settings_file.h"
#include "state/settings.h"

namespace {

constexpr int kUsageError = 2;

int UsageError(const std::string& message) {
  std::fprintf(stderr, "mirutana: %s\n", message.c_str());
  return kUsageError;
}

bool ReadWholeFile(const std::string& path, std::string* contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *contents = all.str();
  return !in.bad();
}

// The top of a --record script: the version, the seed, and the command that replays it.
// Everything that steers the game's course is named: the seed, the content, the save folder
// and the autosave (whose files the load chooser lists), the starting speed, the start menu
// and a save loaded at start. Paths are quoted for a shell.
std::string RecordHeader(std::uint64_t seed, const CommandLine& line) {
  std::string replay = "mirutana --headless --seed " + std::to_string(seed) + " --data " +
                       ShellQuoted(g_dataDir) + " --save-dir " + ShellQuoted(g_saveDir) +
                       (g_autosave ? " --autosave" : " --no-autosave") +
                       " --speed " + std::to_string(g_startSpeed);
  if (g_showStartMenu) replay += " --start-menu";
  if (!line.saves.empty()) replay += " " + ShellQuoted(line.saves[0]);
  replay += " --script " + ShellQuoted(line.recordPath);
  return RecordedScriptHeader(MIRUTANA_VERSION, seed, replay);
}

// A recorded script replays exactly only in the version that recorded it and with its seed:
// otherwise the run goes on, with a warning that it may go differently.
void WarnAboutReplay(const ScriptParseResult& script, const CommandLine& line) {
  if (!script.recordedBy.empty() && script.recordedBy != MIRUTANA_VERSION)
    std::fprintf(stderr, "mirutana: %s\n",
                 Format(_("%s は mirutana %s で記録されました (これは %s): 同じようには進まないかもしれません"),
                        line.scriptPath.c_str(), script.recordedBy.c_str(), MIRUTANA_VERSION)
                     .c_str());
  if (script.recordedSeed && line.seed != script.recordedSeed)
    std::fprintf(stderr, "mirutana: %s\n",
                 Format(_("%s は --seed %s で記録されました: 同じ町にするにはそれを付けてください"),
                        line.scriptPath.c_str(), std::to_string(*script.recordedSeed).c_str())
                     .c_str());
}

}  // namespace

int RunProgram(int argc, char** argv) {
  // First, so that even a bad command line is answered in the player's language.
  SetUpLanguage(FindLocaleDir());
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const Result<CommandLine> parsed = ParseCommandLine(args);
  if (!parsed) return UsageError(parsed.problem());
  const CommandLine& line = *parsed;
  if (line.mode == CommandLine::Mode::Help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (line.mode == CommandLine::Mode::Version) {
    std::printf("mirutana %s\n", MIRUTANA_VERSION);
    return 0;
  }

  if (!line.dataDir.empty()) {
    std::error_code failed;
    if (!std::filesystem::is_directory(line.dataDir, failed))
      return UsageError(Format(_("%s: フォルダ %s がありません"), "--data", line.dataDir.c_str()));
    g_dataDir = line.dataDir;
  } else {
    g_dataDir = DefaultDataDir();
  }

  if (line.mode == CommandLine::Mode::Check) {
    CheckOptions check;
    check.dataDir = g_dataDir;
    check.json = line.json;
    check.saves = line.saves;
    return RunContentCheck(check);
  }

  g_saveDir = line.saveDir.empty() ? DefaultSaveDir() : line.saveDir;
  // A save cut short (the game killed before its rename) left its temporary file behind.
  RemoveStaleTemporaries(g_saveDir);
  // A headless run is a test or a tool: it neither reads nor writes the player's settings, and
  // leaves the player's autosave alone unless asked.
  if (!line.headless) {
    g_settingsPath = DefaultSettingsPath();
    std::vector<std::string> problems;
    g_settings = ReadSettingsFile(g_settingsPath, &problems);
    for (const std::string& problem : problems)
      std::fprintf(stderr, "mirutana: %s: %s\n", g_settingsPath.c_str(), problem.c_str());
  }
  g_autosave = line.autosave.value_or(!line.headless && g_settings.autosave);
  g_ticksPerAutosave = g_settings.autosaveTicks;
  // The speed a run starts at; the settings' own stays as the file has it.
  g_startSpeed = line.speed > 0 ? line.speed : g_settings.speed;
  // The start-up scene loads the named save once the catalogues are read.
  g_startSavePath = line.saves.empty() ? "" : line.saves[0];
  g_showStartMenu = OpensWithStartMenu(line);

  PlatformOptions options;
  options.headless = line.headless;
  options.maxFrames = line.frames;
  options.screenshotPath = line.screenshotPath;
  options.scale = line.scale > 0 ? line.scale : g_settings.scale;
  options.renderer = g_settings.renderer;
  options.foundRenderer = g_settings.foundRenderer;
  if (!line.scriptPath.empty()) {
    std::string contents;
    if (!ReadWholeFile(line.scriptPath, &contents))
      return UsageError(Format(_("%s: %s を読めません"), "--script", line.scriptPath.c_str()));
    ScriptParseResult script = ParseScript(contents);
    if (!script.ok) return UsageError(line.scriptPath + ": " + script.error);
    WarnAboutReplay(script, line);
    options.script = std::move(script.events);
    options.scriptEndsRun = line.headless && line.frames == 0;
  }

  const auto clockSeed = std::chrono::steady_clock::now().time_since_epoch().count() ^
                         std::chrono::system_clock::now().time_since_epoch().count();
  const std::uint64_t seed = line.seed ? *line.seed : static_cast<std::uint64_t>(clockSeed);
  SeedRandom(seed);
  if (!line.recordPath.empty()) {
    options.recordPath = line.recordPath;
    options.recordHeader = RecordHeader(seed, line);
  }
  SetPlatformOptions(options);

  g_white = MakeColor(255, 255, 255);
  g_red = MakeColor(255, 0, 0);
  int exitCode = RunSceneLoop(new Scene_Init);
  // A screenshot that was asked for but not written is a failed run.
  if (exitCode == 0 && ScreenshotFailed()) exitCode = 1;
  return exitCode;
}
