// The town as one value: what a save keeps (money, stage, the goods with their stocks, the
// placed buildings) and what the running game adds to it (the terrain, the tick clock, the
// latest tick's figures). The economy, placing, trading, saving and loading work on one; the
// running game's is g_town, and copies of it are ordinary values (tests, read-back checks).
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "data/resource_type.h"
#include "state/building.h"

// One good of the catalogue with the town's stock of it; its position in Town::goods is its
// resource index.
struct Good {
  std::shared_ptr<ResourceType> type;
  double stock = 0.0;  // may go below zero within a tick; shown truncated toward zero

  // The same catalogue entry and the same stock (a NaN stock equals nothing).
  bool operator==(const Good& other) const { return type == other.type && stock == other.stock; }
};

// Frames counted for the economy's timing: a tick comes when the frames the economy has run
// (not those while paused) reach a multiple of the tick period.
struct TickClock {
  int frameCount = 1;    // frames finished since start-up, plus one
  int pausedFrames = 0;  // frames finished while the economy was paused
  int ticks = 0;         // economy ticks run since the game started or was loaded
  bool operator==(const TickClock&) const = default;
};

// The town's figures after one economy tick, kept for the statistics screen.
struct TickFigures {
  int tick = 0;        // TickClock::ticks after it
  int money = 0;
  int residences = 0;  // placed buildings of residence types
  std::vector<double> stocks;  // catalogue order
  bool operator==(const TickFigures&) const = default;
};
constexpr std::size_t kFiguresKept = 200;

struct Town {
  int money = 15000;  // may go negative through upkeep
  int stage = 0;      // building types with stage <= this are offered
  std::vector<Good> goods;                           // catalogue order
  std::vector<std::shared_ptr<Building>> buildings;  // in building order (painting order)
  std::vector<std::vector<int>> terrain;             // chip index of cell (x, y) at [y][x]
  TickClock clock;
  int lastIncome = 0;  // money income of all buildings in the latest economy tick
  std::vector<TickFigures> figures;  // the latest kFiguresKept ticks' figures, oldest first

  // Equal in every part; buildings compare by what they hold, not by pointer.
  bool operator==(const Town& other) const;

  // The good at a resource index, or nullptr for an index outside the catalogue.
  Good* GoodAt(int index);
  const Good* GoodAt(int index) const;
};

// The goods of a resource catalogue, every stock 0.
std::vector<Good> GoodsOf(const std::vector<std::shared_ptr<ResourceType>>& types);
// The catalogue entries of the goods, in order (for readers that take a catalogue).
std::vector<std::shared_ptr<ResourceType>> GoodTypes(const std::vector<Good>& goods);
// Every stock in catalogue order.
std::vector<double> Stocks(const Town& town);
// Sets every stock in catalogue order; the list must have one stock per good.
void SetStocks(Town& town, const std::vector<double>& stocks);
