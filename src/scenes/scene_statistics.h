// The statistics screen, opened from the option menu: a graph of one figure over the latest
// ticks (up to 200, one column each), chosen in the side panel: the money, the residences or
// the stock of a good. Up and Down choose too; Escape or a right press go back to the option
// menu.
#pragma once
#include <string>

#include "scenes/scene_base.h"
#include "state/town.h"
#include "view/rect.h"

class Scene_Statistics : public Scene_Base {
 public:
  void Draw() override;
  Scene_Base* Update() override;

 private:
  int series = 0;  // 0 money, 1 residences, 2 + i the stock of good i
};

// The series there are for the running town, and the one under (x, y) in the side panel (-1
// for none).
int StatisticsSeriesCount();
int StatisticsSeriesAt(int x, int y);
// The figure a series takes from one tick's figures.
double SeriesValue(const TickFigures& figures, int series);

// Where the graph stands: one column per tick from the left, as wide as `ticks` columns allow
// (two pixels for the 200 kept).
constexpr Rect kGraphArea{24, 112, 423, 431};
int GraphColumnWidth(int ticks);
