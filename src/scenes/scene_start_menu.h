// The start menu a windowed game opens with when no save is named: 続きから (the newest save or
// autosave in the save folder, with its date and stage; offered only when there is one),
// 新しい町, ロード…, 設定 and 終了, over the empty map. The mouse or Up, Down and Return choose.
// No economy tick runs while it is shown.
#pragma once
#include <string>
#include <vector>

#include "scenes/scene_base.h"

// The newest *.sav file directly in `folder` by modification time ("" for none), and the text
// that offers it ("2026-12-14 08:30 段階 2"), read from the file itself.
struct NewestSave {
  std::string path;
  std::string description;
};
NewestSave FindNewestSave(const std::string& folder);

class Scene_StartMenu : public Scene_Base {
 public:
  Scene_StartMenu();
  void Draw() override;
  Scene_Base* Update() override;

  enum class Entry { Continue, NewTown, Load, Settings, Quit };
  // The entries shown, top to bottom, and the one under (x, y) (-1 for none).
  const std::vector<Entry>& Entries() const { return entries; }
  int EntryAt(int x, int y) const;

 private:
  Scene_Base* Choose(Entry entry);
  NewestSave newest;
  std::vector<Entry> entries;
  int selected = 0;
};
