// The settings screen, opened from the option menu: sound volume, mute, the background loop,
// the window's scale and full screen, the economy's speed, the autosave and its interval. A
// change takes effect at once and is kept in the settings file. The mouse changes a row (the
// arrows step a number down or up, a press elsewhere on the row steps up or switches it); Up
// and Down choose a row, Left and Right change it, Escape or a right press go back.
#pragma once
#include <string>

#include "scenes/scene_base.h"
#include "state/settings.h"

class Scene_Settings : public Scene_Base {
 public:
  // Back leads to the start menu when opened from it, else to the option menu.
  explicit Scene_Settings(bool openedFromStartMenu = false) : fromStartMenu(openedFromStartMenu) {}
  void Draw() override;
  Scene_Base* Update() override;

 private:
  Scene_Base* Back() const;
  bool fromStartMenu;
  int selected = 0;  // the row the keys change
};

enum class SettingRow { Volume, Mute, Music, Scale, FullScreen, Speed, Autosave, Interval, Back };
constexpr int kSettingRows = static_cast<int>(SettingRow::Back) + 1;

// The settings with one row stepped up (step > 0) or down; a switch flips either way; the
// bounds hold.
Settings SteppedSetting(const Settings& settings, SettingRow row, int step);
// The running game as the settings say: sound, window, speed, autosave.
void ApplySettings(const Settings& settings);
// The row under (x, y) on the screen, and whether the press was on its down arrow; -1 for none.
int SettingRowAt(int x, int y, bool* down);
