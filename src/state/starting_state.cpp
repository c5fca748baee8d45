#include "state/starting_state.h"

#include <cstring>

#include "state/game_state.h"
#include "state/goods_names.h"

namespace {

// Starting stocks, matched to resource names byte for byte (same length, same bytes).
struct StartingStock {
  const char* name;
  double amount;
};
constexpr StartingStock kStartingStocks[] = {
    {kGoodTools, 30.0},
    {kGoodWood, 50.0},
    {kGoodFood, 20.0},
};

}  // namespace

void SetStartingState() {
  g_money = 15000;
  g_lastIncome = 0;
  g_town.clock.ticks = 0;
  g_town.figures.clear();
  g_stage = 0;
  g_evolvePermitted = true;
  g_economyPaused = false;
  g_economySpeed = 1;
  g_terrain.assign(kMapSize, std::vector<int>(kMapSize, 1));
  g_buildings.clear();

  for (Good& good : g_goods) good.stock = 0.0;
  for (size_t i = 0; i < g_goods.size(); ++i) {
    const std::string& name = g_goods[i].type->name;
    for (const StartingStock& stock : kStartingStocks)
      if (name.size() == std::strlen(stock.name) && name == stock.name)
        g_goods[i].stock = stock.amount;
  }

  g_scrollX = 0;
  g_scrollY = 0;
  // All buttons count as held before the first frame: a button already down is not a press.
  g_prevMouseButtons = 7;
  g_frameCount = 1;
  g_pausedFrames = 0;
}
