// The history of notes, opened from the option menu: the latest hundred notes over the map,
// newest first, each with the tick it came in. A press on a note about a building centres the
// view on it and goes back to play; the wheel, Up, Down, Page Up and Page Down scroll; Escape
// or a right press go back to the option menu.
#pragma once
#include <string>
#include <vector>

#include "scenes/scene_base.h"
#include "view/rect.h"

class Scene_History : public Scene_Base {
 public:
  void Draw() override;
  Scene_Base* Update() override;

 private:
  void Refresh();
  int first = 0;  // the newest-first row at the top of the list
  unsigned madeFrom = ~0u;  // NotesAdded() when the rows were made
  std::vector<std::string> rows;   // fitted texts, newest first
  std::vector<std::string> ticks;  // "n 回目" of each row
};

// Where the list stands, and the row of the newest-first list under (x, y) for a list scrolled
// to `first`; -1 for none.
constexpr Rect kHistoryBox{8, 64, 431, 479};
constexpr int kHistoryRows = 19;
int HistoryRowAt(int x, int y, int first);
