#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

template <typename Number>
bool ReadNumber(const std::string& text, Number* value) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

bool Fail(std::string* error, const std::string& message) {
  *error = message;
  return false;
}

bool HoldsConfig(const fs::path& dir) {
  std::error_code ignored;
  return fs::is_regular_file(dir / "config.txt", ignored);
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* result,
                      std::string* error) {
  CommandLine line;
  std::vector<std::string> playOnly;  // options given that --check does not take
  bool formatGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        *error = arg + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      *result = CommandLine{};
      result->mode = CommandLine::Mode::Help;
      return true;
    } else if (arg == "--version") {
      *result = CommandLine{};
      result->mode = CommandLine::Mode::Version;
      return true;
    } else if (arg == "--check") {
      line.mode = CommandLine::Mode::Check;
    } else if (arg == "--data") {
      if (!value(&line.dataDir)) return false;
      if (line.dataDir.empty()) return Fail(error, "--data needs a folder");
    } else if (arg == "--save-dir") {
      if (!value(&line.saveDir)) return false;
      if (line.saveDir.empty()) return Fail(error, "--save-dir needs a folder");
      playOnly.push_back(arg);
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      if (!value(&text)) return false;
      if (!ReadNumber(text, &seed))
        return Fail(error, "--seed needs a whole number from 0 up, not '" + text + "'");
      line.seed = seed;
      playOnly.push_back(arg);
    } else if (arg == "--headless") {
      line.headless = true;
      playOnly.push_back(arg);
    } else if (arg == "--frames") {
      if (!value(&text)) return false;
      if (!ReadNumber(text, &line.frames) || line.frames < 1)
        return Fail(error, "--frames needs a whole number from 1 up, not '" + text + "'");
      playOnly.push_back(arg);
    } else if (arg == "--script") {
      if (!value(&line.scriptPath)) return false;
      playOnly.push_back(arg);
    } else if (arg == "--screenshot") {
      if (!value(&line.screenshotPath)) return false;
      playOnly.push_back(arg);
    } else if (arg == "--format") {
      if (!value(&text)) return false;
      if (text != "json") return Fail(error, "--format takes only 'json', not '" + text + "'");
      line.json = true;
      formatGiven = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      *error = "unknown option " + arg + " (see --help)";
      return false;
    } else {
      line.saves.push_back(arg);
    }
  }
  if (line.mode == CommandLine::Mode::Check) {
    if (!playOnly.empty()) return Fail(error, playOnly.front() + " cannot be used with --check");
  } else {
    if (formatGiven) return Fail(error, "--format can only be used with --check");
    if (line.saves.size() > 1) return Fail(error, "only one save file can be loaded at start");
    // Headless runs have no window to close: something must end them.
    if (line.headless && line.frames == 0 && line.scriptPath.empty())
      return Fail(error, "--headless needs --frames N or --script FILE");
  }
  *result = line;
  return true;
}

std::string UsageText() {
  return "usage: mirutana [--data DIR] [--save-dir DIR] [--seed N] [--headless] [--frames N]\n"
         "                [--script FILE] [--screenshot FILE] [SAVE.sav]\n"
         "       mirutana --check [--data DIR] [--format json] [SAVE.sav ...]\n"
         "       mirutana --help | --version\n"
         "\n"
         "  --data DIR         read config.txt, resource.xml, building.xml and img/ from DIR\n"
         "  --save-dir DIR     folder for save files\n"
         "  --seed N           seed the game's random numbers (default: from the clock)\n"
         "  --headless         draw into memory, no window; the clock runs as fast as it can\n"
         "  --frames N         end after N frames\n"
         "  --script FILE      scripted input, one event a line (F mouse X Y BUTTONS,\n"
         "                     F text TEXT, F key NAME)\n"
         "  --screenshot FILE  write the last frame as PNG when the program ends\n"
         "  --check            check the content (and saves) and report problems\n"
         "  --format json      --check reports as JSON\n";
}

std::string DefaultDataDir() {
  if (HoldsConfig(fs::current_path())) return ".";
  std::error_code failed;
  fs::path exe = fs::read_symlink("/proc/self/exe", failed);
  if (!failed) {
    fs::path exeDir = exe.parent_path();
    for (const fs::path& dir : {exeDir / "content", exeDir.parent_path() / "content"})
      if (HoldsConfig(dir)) return dir.lexically_normal().string();
  }
#ifdef MIRUTANA_INSTALL_DATA_DIR
  if (HoldsConfig(MIRUTANA_INSTALL_DATA_DIR)) return MIRUTANA_INSTALL_DATA_DIR;
#endif
  return ".";
}

std::string DefaultSaveDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/mirutana/saves";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/mirutana/saves";
  return "saves";
}
