// Timing of the economy: one tick over a full town, ticks in which every building of a packed map
// evolves or decays, and one quarter turn of a map packed with buildings. Run: build/economy_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "state/game_state.h"
#include "economy/building_order.h"
#include "economy/economy_tick.h"
#include "platform/random.h"

namespace {

std::shared_ptr<BuildingType> MakeType(int size, int incomeMoney,
                                       std::vector<ResourceRequirement> cost,
                                       std::vector<ResourceIncome> incomes,
                                       std::vector<int> required, int evolve) {
  auto type = std::make_shared<BuildingType>("t", size, size, true, false, 0, 100, incomeMoney,
                                             std::move(cost), std::move(incomes),
                                             std::vector<int>{1, 2, 3, 4, 5});
  type->requiredResources = std::move(required);
  type->SetEvolve(evolve);
  return type;
}

// The three goods the types below name, each with its stock.
void SetThreeStocks(const std::vector<double>& stocks) {
  if (g_town.goods.size() != 3) {
    g_town.goods.clear();
    for (const char* name : {"tools", "wood", "food"})
      g_town.goods.push_back(Good{std::make_shared<ResourceType>(name, -1, 10), 0.0});
  }
  SetStocks(g_town, stocks);
}

// A 40 x 40 map covered by 400 2 x 2 buildings of four kinds: farms feed houses, tents use tools,
// tents and houses evolve. Food ends the income step short, so the tick makes decay draws for
// everything that needs food and evolution draws for the tents, as a struggling town would.
std::vector<std::shared_ptr<Building>> BuildFullTown() {
  g_terrain.assign(40, std::vector<int>(40, 1));
  SetThreeStocks({500.0, 500.0, 20.0});  // tools, wood, food
  g_buildingTypes = {
      MakeType(2, 40, {{1, 5}}, {{0, -0.5}, {2, -1.0}}, {0, 2}, -1),  // 0 manor
      MakeType(2, 20, {{1, 2}}, {{2, -1.0}, {0, -0.2}}, {2}, 0),      // 1 house
      MakeType(2, 5, {}, {{0, -0.5}}, {2}, 1),                        // 2 tent
      MakeType(2, -10, {}, {{2, 0.7}, {1, 0.5}}, {}, -1),             // 3 farm
  };
  std::vector<std::shared_ptr<Building>> town;
  for (int x = 1; x < 40; x += 2) {
    for (int y = 1; y < 40; y += 2) {
      const int type = (x + y) % 8 == 2 ? 3 : (x * 7 + y) % 3 == 0 ? 1 : 2;
      town.push_back(std::make_shared<Building>(type, x, y, 0, g_buildingTypes[type]->images));
    }
  }
  return town;
}

void BM_EconomyTickFullTown(benchmark::State& state) {
  SeedRandom(1234);
  const std::vector<std::shared_ptr<Building>> town = BuildFullTown();
  const std::vector<double> stocks = Stocks(g_town);
  g_evolvePermitted = true;
  for (auto _ : state) {
    state.PauseTiming();
    g_buildings = town;
    SetThreeStocks(stocks);
    state.ResumeTiming();
    EconomyTick(g_town);
    benchmark::DoNotOptimize(g_money);
  }
  // What the last tick did, to show the town really decays and evolves.
  int evolved = 0;
  for (const auto& building : g_buildings) {
    evolved += std::find(town.begin(), town.end(), building) == town.end() ? 1 : 0;
  }
  state.counters["buildings"] = static_cast<double>(town.size());
  state.counters["kept"] = static_cast<double>(g_buildings.size() - evolved);
  state.counters["evolved"] = evolved;
  state.counters["decayed"] =
      static_cast<double>(town.size()) - static_cast<double>(g_buildings.size());
  g_buildings.clear();
}
BENCHMARK(BM_EconomyTickFullTown);

// The same town with evolution off and plenty of food: income only, nothing changes the list.
void BM_EconomyTickSteadyTown(benchmark::State& state) {
  SeedRandom(1234);
  g_buildings = BuildFullTown();
  g_evolvePermitted = false;
  for (auto _ : state) {
    SetThreeStocks({1e9, 1e9, 1e9});
    EconomyTick(g_town);
    benchmark::DoNotOptimize(g_money);
  }
  g_evolvePermitted = true;
  g_buildings.clear();
}
BENCHMARK(BM_EconomyTickSteadyTown);

// One tick per iteration over a 40 x 40 map with a 1 x 1 building of type 0 on every cell. Every
// draw is rigged to 0, so each building that may decay does, and each building that may evolve
// does: a real draw hits only below kDecayBelow (5 in 101) or kEvolveBelow (10 in 101), and the
// point is the worst case for the list. The records are made afresh before each tick, so the
// tick also pays for freeing the records it drops, as in the game.
void TickPackedMapWithRiggedDraws(benchmark::State& state, const std::vector<double>& stocks) {
  g_terrain.assign(40, std::vector<int>(40, 1));
  g_evolvePermitted = true;
  SetRandomOverride([](int) { return 0; });
  TickReport report;
  for (auto _ : state) {
    state.PauseTiming();
    g_buildings.clear();
    for (int x = 0; x < 40; ++x) {
      for (int y = 0; y < 40; ++y) {
        g_buildings.push_back(std::make_shared<Building>(0, x, y, 0, g_buildingTypes[0]->images));
      }
    }
    SetThreeStocks(stocks);
    state.ResumeTiming();
    report = EconomyTick(g_town);
    benchmark::DoNotOptimize(g_buildings.data());
  }
  SetRandomOverride(nullptr);
  state.counters["buildings"] = 1600;
  state.counters["evolved"] = static_cast<double>(report.evolutions.size());
  state.counters["decayed"] = static_cast<double>(report.decays.size());
  g_buildings.clear();
}

// Every tent becomes a house, whose wood is always in stock; a house evolves no further.
void BM_EconomyTickAllEvolve1600(benchmark::State& state) {
  g_buildingTypes = {
      MakeType(1, 5, {}, {{2, 0.5}}, {}, 1),            // 0 tent
      MakeType(1, 20, {{1, 1}}, {{2, -0.2}}, {2}, -1),  // 1 house
  };
  TickPackedMapWithRiggedDraws(state, {0.0, 1e6, 100.0});  // tools, wood, food
}
BENCHMARK(BM_EconomyTickAllEvolve1600);

// Every hut eats the food it needs, the stock ends short, and every hut goes.
void BM_EconomyTickAllDecay1600(benchmark::State& state) {
  g_buildingTypes = {MakeType(1, 5, {}, {{2, -0.5}}, {2}, -1)};  // 0 hut
  TickPackedMapWithRiggedDraws(state, {0.0, 0.0, 10.0});
}
BENCHMARK(BM_EconomyTickAllDecay1600);

void BM_RotateMap1600(benchmark::State& state) {
  g_terrain.assign(40, std::vector<int>(40, 1));
  g_buildingTypes = {MakeType(1, 0, {}, {}, {}, -1)};
  g_buildings.clear();
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 40; ++y) {
      g_buildings.push_back(
          std::make_shared<Building>(0, x, y, 0, std::vector<int>{1, 2, 3, 4, 5}));
    }
  }
  for (auto _ : state) {
    RotateMap(g_town, true);
    benchmark::DoNotOptimize(g_buildings.data());
  }
  g_buildings.clear();
}
BENCHMARK(BM_RotateMap1600);

}  // namespace
