/*
 * Draws the settings as rows in the side panel and turns keys and presses into new settings.
 * Update draws first and then reads input, so a change shows on the next frame. A change runs
 * through Change: SteppedSetting works out the new values, g_settings takes them, ApplySettings
 * passes them to the running game, and the file is written last. Row numbers are cast to
 * SettingRow, so the order of that enum is the order on the screen.
 */
#include "scenes/scene_settings.h"

#include <algorithm>
#include <cstdio>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "save/settings_file.h"
#include "scenes/scene_option.h"
#include "scenes/scene_start_menu.h"
#include "scenes/tab_scenes.h"
#include "state/game_state.h"
#include "view/frame.h"
#include "view/map_view.h"
#include "view/picture_size.h"
#include "view/side_frame.h"
#include "view/status_line.h"

namespace {

constexpr int kRowHeight = 22;
constexpr int kLabelLeft = 450, kDownLeft = 536, kValueLeft = 554, kUpLeft = 616;

// Drawing and hit testing both start from here. Chips 40 pixels high put the first row at y 100.
int RowsTop() { return 2 * TabChipSize().height + 20; }

const char* OnOff(bool on) { return on ? _("オン") : _("オフ"); }

std::string Label(SettingRow row) {
  switch (row) {
    case SettingRow::Volume: return _("音量");
    case SettingRow::Mute: return _("消音");
    case SettingRow::Music: return _("音楽");
    case SettingRow::Scale: return _("拡大");
    case SettingRow::FullScreen: return _("全画面");
    case SettingRow::Speed: return _("速さ");
    case SettingRow::Autosave: return _("自動セーブ");
    case SettingRow::Interval: return _("間隔");
    case SettingRow::Back: return _("戻る");
  }
  return "";
}

std::string Value(const Settings& s, SettingRow row) {
  switch (row) {
    case SettingRow::Volume: return Format("%d", s.volume);
    case SettingRow::Mute: return OnOff(s.muted);
    case SettingRow::Music: return OnOff(s.music);
    case SettingRow::Scale: return s.scale == 0 ? _("自動") : Format("×%d", s.scale);
    case SettingRow::FullScreen: return OnOff(s.fullScreen);
    case SettingRow::Speed: return Format("×%d", s.speed);
    case SettingRow::Autosave: return OnOff(s.autosave);
    case SettingRow::Interval: return Format("%d", s.autosaveTicks);
    case SettingRow::Back: return "";
  }
  return "";
}

// Only these rows get arrows drawn. SettingRowAt reports the down zone for switches too, which
// makes no difference there because they flip either way.
bool IsNumber(SettingRow row) {
  return row == SettingRow::Volume || row == SettingRow::Scale || row == SettingRow::Speed ||
         row == SettingRow::Interval;
}

// Changes, applies and keeps the settings; the file's failure is told once on stderr.
void Change(SettingRow row, int step) {
  const Settings changed = SteppedSetting(g_settings, row, step);
  // A step against a bound, or Left and Right on the Back row, gives equal settings and ends here
  // without a sound or a write.
  if (changed == g_settings) return;
  g_settings = changed;
  ApplySettings(changed);
  PlaySound(Sound::Button);
  // An empty path means the settings are not kept. If the write fails, the change still holds for
  // the running game.
  if (!g_settingsPath.empty() && !WriteSettingsFile(g_settingsPath, changed))
    std::fprintf(stderr, "mirutana: %s\n", SettingsWriteFailedText().c_str());
}

}  // namespace

Settings SteppedSetting(const Settings& settings, SettingRow row, int step) {
  Settings s = settings;
  const int sign = step < 0 ? -1 : 1;
  switch (row) {
    // Moves by 10 and stops at the ends: 5 stepped down gives -5, clamped to 0.
    case SettingRow::Volume: s.volume = std::clamp(s.volume + 10 * sign, 0, kMaxVolume); break;
    case SettingRow::Mute: s.muted = !s.muted; break;
    case SettingRow::Music: s.music = !s.music; break;
    case SettingRow::Scale: s.scale = std::clamp(s.scale + sign, 0, kMaxScale); break;
    case SettingRow::FullScreen: s.fullScreen = !s.fullScreen; break;
    case SettingRow::Speed:
      // Doubles or halves between 1 and 4, so the steps run 1, 2, 4.
      s.speed = sign > 0 ? std::min(s.speed * 2, 4) : std::max(s.speed / 2, 1);
      break;
    case SettingRow::Autosave: s.autosave = !s.autosave; break;
    case SettingRow::Interval: {
      // The size of the step depends on the value before it: 9 goes up to 10 and 10 up to 15,
      // while 10 goes down to 5 and 5 down to 4.
      const int by = s.autosaveTicks + sign * (s.autosaveTicks >= 10 ? 5 : 1);
      s.autosaveTicks = std::clamp(by, kMinAutosaveTicks, kMaxAutosaveTicks);
      break;
    }
    case SettingRow::Back: break;
  }
  return s;
}

void ApplySettings(const Settings& s) {
  SetSoundVolume(s.volume);
  SetSoundMuted(s.muted);
  SetMusicOn(s.music);
  // Scale and full screen are set only when they differ, so changing another row leaves the window
  // alone.
  if (WindowScale() != s.scale) SetWindowScale(s.scale);
  if (IsFullScreen() != s.fullScreen) SetFullScreen(s.fullScreen);
  g_economySpeed = s.speed;
  g_startSpeed = s.speed;
  g_autosave = s.autosave;
  g_ticksPerAutosave = s.autosaveTicks;
}

int SettingRowAt(int x, int y, bool* down) {
  *down = false;
  // Points above the first row must be refused here: the division below rounds toward zero and
  // would count them as row 0.
  if (x <= kSidePanelLeft || y < RowsTop()) return -1;
  const int row = (y - RowsTop()) / kRowHeight;
  // The first 18 of a row's 22 pixels count, the last four belong to no row. With the top at 100,
  // y 139 is row 1 and y 140 is none.
  if (row >= kSettingRows || (y - RowsTop()) % kRowHeight > 17) return -1;
  *down = x >= kDownLeft - 4 && x < kValueLeft - 2;
  return row;
}

Scene_Base* Scene_Settings::Back() const {
  if (fromStartMenu) return new Scene_StartMenu;
  return new Scene_Option;
}

void Scene_Settings::Draw() {
  ClearScreen();
  DrawMap();
  DrawSideFrame();
  const int top = RowsTop();
  for (int i = 0; i < kSettingRows; ++i) {
    const SettingRow row = static_cast<SettingRow>(i);
    const int y = top + i * kRowHeight;
    const int color = i == selected ? MakeColor(255, 220, 90) : g_white;
    DrawText(kLabelLeft, y, Label(row), color, 0);
    if (row == SettingRow::Back) continue;
    if (IsNumber(row)) {
      DrawText(kDownLeft, y, "<", color, 0);
      DrawText(kUpLeft, y, ">", color, 0);
    }
    DrawText(kValueLeft, y, Value(g_settings, row), color, 0);
  }
  DrawStatusLine();
  FlipScreen();
}

Scene_Base* Scene_Settings::Update() {
  std::vector<std::string> keys;
  StartFrame(nullptr, &keys);
  Draw();
  if (RightPress()) return SwitchScene(Back());
  // Opened from the start menu, the screen ignores the tab chips and rotate buttons.
  if (!fromStartMenu)
    if (Scene_Base* next = SideFrameSwitch(kTabNone)) return next;
  for (const std::string& key : keys) {
    if (key == "Escape") return SwitchScene(Back());
    // Adding the count less one avoids a negative remainder: from row 0 it gives row 8 of 9.
    if (key == "Up") selected = (selected + kSettingRows - 1) % kSettingRows;
    if (key == "Down") selected = (selected + 1) % kSettingRows;
    // Read after Up and Down, so a later key in the same frame acts on the newly chosen row.
    const SettingRow row = static_cast<SettingRow>(selected);
    if (key == "Left") Change(row, -1);
    if (key == "Right") Change(row, +1);
    if (key == "Return") {
      if (row == SettingRow::Back) return SwitchScene(Back());
      Change(row, +1);
    }
  }
  if (LeftPress()) {
    bool down = false;
    const int row = SettingRowAt(g_mouseX, g_mouseY, &down);
    if (row >= 0) {
      selected = row;
      if (static_cast<SettingRow>(row) == SettingRow::Back) {
        PlaySound(Sound::Button);
        return SwitchScene(Back());
      }
      Change(static_cast<SettingRow>(row), down ? -1 : +1);
    }
  }
  if (fromStartMenu)
    FinishMenuFrame();
  else
    FinishFrame();
  return this;
}
