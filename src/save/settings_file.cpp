/*
 * Turns settings text into a Settings value and back, and moves that text to and from disk.
 * Reading runs from ReadSettingsFile through ParseSettings, which splits the text into lines and
 * hands each key and value to SetKey; small readers there check a value before storing it. Parsing
 * starts from the defaults, so a rejected line leaves its setting as it was. Writing goes from
 * SettingsText to a file replacement. A new setting needs a branch in SetKey and a line in
 * SettingsText, or it will not survive a restart.
 */
#include "save/settings_file.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "data/file_write.h"
#include "i18n/format.h"
#include "i18n/number_read.h"
#include "i18n/translate.h"
#include "platform/file_read.h"

namespace {

// A settings file is a few lines; anything longer is not one.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// The result is a view into the caller's text, so that text must outlive it. Stripping '\r' lets
// files with Windows line ends parse the same way.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Matching is exact and case-sensitive: "on" is accepted, "On" is not. Other text leaves *value
// untouched.
bool ReadSwitch(std::string_view text, bool* value) {
  for (const char* on : {"1", "on", "true", "yes"})
    if (text == on) return *value = true, true;
  for (const char* off : {"0", "off", "false", "no"})
    if (text == off) return *value = false, true;
  return false;
}

// Both bounds are inclusive, and *value is written only once the number has passed them.
bool ReadWithin(std::string_view text, int low, int high, int* value) {
  int read = 0;
  if (!ReadWholeDecimal(text, &read, true) || read < low || read > high) return false;
  *value = read;
  return true;
}

// A renderer's name as SDL spells its drivers: small letters, digits and underscores.
bool ReadRendererName(std::string_view text, bool emptyToo, std::string* value) {
  if (text.empty() && !emptyToo) return false;
  if (text.size() > 32) return false;
  for (char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  *value = std::string(text);
  return true;
}

// Sets the key from the text; false when the key is unknown or the value unusable.
bool SetKey(std::string_view key, std::string_view value, Settings* s, bool* known) {
  *known = true;
  if (key == "volume") return ReadWithin(value, 0, kMaxVolume, &s->volume);
  if (key == "mute") return ReadSwitch(value, &s->muted);
  if (key == "music") return ReadSwitch(value, &s->music);
  if (key == "scale") return ReadWithin(value, 0, kMaxScale, &s->scale);
  if (key == "fullscreen") return ReadSwitch(value, &s->fullScreen);
  if (key == "speed") {
    int speed = 0;
    // Only 1, 2 and 4 pass, so a range check would not do: "speed=3" is refused and the previous
    // speed stays.
    if (!ReadWholeDecimal(value, &speed, false) || (speed != 1 && speed != 2 && speed != 4))
      return false;
    s->speed = speed;
    return true;
  }
  if (key == "autosave") return ReadSwitch(value, &s->autosave);
  if (key == "renderer") return ReadRendererName(value, false, &s->renderer);
  // An empty name is accepted here because SettingsText writes this line even when there is no
  // name to store.
  if (key == "found_renderer") return ReadRendererName(value, true, &s->foundRenderer);
  if (key == "autosave_interval")
    return ReadWithin(value, kMinAutosaveTicks, kMaxAutosaveTicks, &s->autosaveTicks);
  *known = false;
  return false;
}

}  // namespace

std::string DefaultSettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME.
  if (config != nullptr && config[0] == '/') return std::string(config) + "/mirutana/settings.ini";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/mirutana/settings.ini";
  return "";
}

Settings ParseSettings(const std::string& text, std::vector<std::string>* problems) {
  Settings settings;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string_view content = Trimmed(line);
    if (content.empty() || content[0] == '#' || content[0] == ';') continue;
    // The first '=' splits the line, so "speed = 2" gives key "speed" and value "2", and a later
    // '=' stays in the value.
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
      problems->push_back(Format(_("%d 行目: \"キー=値\" の形ではありません"), number));
      continue;
    }
    const std::string key(Trimmed(content.substr(0, equals)));
    const std::string value(Trimmed(content.substr(equals + 1)));
    bool known = false;
    // When a key appears twice the last usable line wins, since each success overwrites the same
    // field.
    if (SetKey(key, value, &settings, &known)) continue;
    if (known)
      problems->push_back(Format(_("%d 行目: %s に %s は使えません"), number, key.c_str(), value.c_str()));
    else
      problems->push_back(Format(_("%d 行目: 知らないキー %s"), number, key.c_str()));
  }
  return settings;
}

std::string SettingsText(const Settings& s) {
  // These words must stay among those ReadSwitch accepts.
  const auto onOff = [](bool on) { return on ? "on" : "off"; };
  return Format("# mirutana settings\n"
                "volume=%d\nmute=%s\nmusic=%s\nscale=%d\nfullscreen=%s\nspeed=%d\n"
                "autosave=%s\nautosave_interval=%d\nrenderer=%s\nfound_renderer=%s\n",
                s.volume, onOff(s.muted), onOff(s.music), s.scale, onOff(s.fullScreen), s.speed,
                onOff(s.autosave), s.autosaveTicks, s.renderer.c_str(), s.foundRenderer.c_str());
}

Settings ReadSettingsFile(const std::string& path, std::vector<std::string>* problems) {
  if (path.empty()) return Settings{};
  // Opened without blocking: a FIFO in its place must not hold up the start.
  const FileBytes read = ReadRegularFile(path, kMaxSettingsBytes);
  switch (read.fault) {
    case FileFault::kNone:
      return ParseSettings(read.bytes, problems);
    case FileFault::kTooLarge:
      problems->push_back(Format(_("大きすぎるので読みません (上限 %s)"),
                                 ByteCapText(kMaxSettingsBytes).c_str()));
      break;
    case FileFault::kNotRegular:
      problems->push_back(_("通常のファイルではないので読みません"));
      break;
    // Adds no problem, so a first start without a file is silent.
    default:
      break;  // none yet, or none that can be read: the settings start as they ship
  }
  return Settings{};
}

std::string SettingsWriteFailedText() {
  return Format(_("設定を %s に書き込めません"), g_settingsPath.c_str());
}

bool WriteSettingsFile(const std::string& path, const Settings& settings) {
  if (path.empty()) return false;
  std::error_code ignored;
  // A failure here needs no report of its own: without the folder the replacement below fails and
  // returns false.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  return ReplaceFileBytes(path, SettingsText(settings));
}
