// The option menu: the map and side panel with the entries "セーブ" (save the game to a .sav
// file), "ロード" (load one), "新しい町" (start afresh, asking first when the town has changed
// since it was started, loaded or saved), "記録" (the history of notes), "統計" (graphs of the
// latest ticks), "設定" (the settings screen) and "終了" (autosave, then quit). Save and load open the in-game file chooser; a failed save or load shows the
// error box and changes nothing; cancelling shows nothing.
#pragma once
#include <string>

#include "scenes/scene_base.h"

class Scene_Option : public Scene_Base {
 public:
  void Draw() override;
  Scene_Base* Update() override;
};

enum class OptionEntry { None, Save, Load, NewTown, History, Statistics, Settings, Quit };

// The entry whose row holds (x, y): rows 2h + 20 .. 2h + 36, 2h + 46 .. 2h + 62 and so on every
// 26 pixels, from the panel's edge (x 440) to the right of the window, h being the tab chip's
// height.
OptionEntry OptionEntryAt(int x, int y, int chipHeight);
// The entry under a left press this frame (another button may be held as well).
OptionEntry PressedOptionEntry();

// The menu's picture without presenting it (also drawn behind the file chooser).
void DrawOptionScreen();

// The last paths chosen in this run; each dialog opens on its own.
extern std::string g_savePath;
extern std::string g_loadPath;

// Chooser, then write or read. Failures show the "エラー" box; the game is unchanged by a save
// and by a load that fails. A loaded town opens centred in the view.
void SaveGame();
void LoadGame();
// A new town in place of the running one (the view on the map's middle), asking first when the
// player would lose changes; false when the player kept the running town.
bool StartNewTown(void (*drawBehind)());
// Loads a save named on the command line at start-up; the load dialog then opens on it.
void LoadGameAtStart(const std::string& path);
