// Balance of the shipped catalogues, played by a script through the real economy tick with a
// seeded random stream: a plain build order reaches stage 3 within 40 ticks and never goes into
// debt; building homes without food loses buildings to decay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "state/game_state.h"
#include "state/starting_state.h"
#include "economy/building_order.h"
#include "economy/economy_tick.h"
#include "platform/random.h"
#include "shipped_content.h"

namespace {

int TypeIndex(const char* utf8) {
  const std::string name = utf8;
  for (size_t i = 0; i < g_buildingTypes.size(); ++i)
    if (g_buildingTypes[i]->name == name) return static_cast<int>(i);
  ADD_FAILURE() << "no building type " << utf8;
  return 0;
}

double Stock(const char* utf8) {
  const std::string name = utf8;
  for (size_t i = 0; i < g_goods.size(); ++i)
    if (g_goods[i].type->name == name) return g_goods[i].stock;
  return 0;
}

// The placing rules the player meets on the placing screen: inside the map, no overlap, each
// cost in stock, the money in hand; then pay and insert in building order.
bool Place(int type, int x, int y, int direction) {
  const BuildingType& t = *g_buildingTypes[type];
  Footprint fp = FootprintAt(t, x, y, direction);
  if (fp.minX < 0 || fp.minY < 0 || fp.maxX >= kMapSize || fp.maxY >= kMapSize) return false;
  for (const auto& b : g_buildings)
    if (FootprintsOverlap(fp, FootprintOf(*b, *g_buildingTypes[b->type]))) return false;
  for (const ResourceRequirement& cost : t.resources)
    if (cost.amount > g_goods[cost.resource].stock) return false;
  if (t.buildMoney > g_money) return false;
  for (const ResourceRequirement& cost : t.resources) g_goods[cost.resource].stock -= cost.amount;
  g_money -= t.buildMoney;
  InsertSorted(g_buildings, std::make_shared<Building>(type, x, y, direction, t.images));
  return true;
}

// Hands out 3 x 3 lots in rows, so any footprint up to 3 x 2 fits without overlap; the
// direction cycles so every facing is in play.
struct Lots {
  int next = 0;
  bool Build(const char* utf8) {
    int lot = next;
    int x = 2 + (lot % 9) * 4 + 2, y = 2 + (lot / 9) * 4 + 2;
    if (!Place(TypeIndex(utf8), x, y, lot % 4)) return false;
    ++next;
    return true;
  }
};

struct Outcome {
  int stage3Tick = -1;  // first tick after which g_stage is 3, -1 when never
  int lowestMoney = 0;
  int finalMoney = 0;
  int placed = 0;       // buildings the player placed
  int standing = 0;     // buildings left at the end
};

void NewGame(std::uint64_t seed) {
  LoadShippedContent();
  SeedRandom(seed);
}

// Homes first, fed by fields, with wood and stone coming in; once a stage opens, the workshops
// its homes need next. More fields when food runs low.
Outcome PlainOrder(std::uint64_t seed, int ticks) {
  NewGame(seed);
  Lots lots;
  Outcome out;
  for (const char* first : {"畑", "畑", "木こり小屋", "石切り場", "小屋", "小屋", "小屋", "小屋"})
    out.placed += lots.Build(first);
  // stage-one workshops, each retried every tick until it can be paid for
  std::vector<const char*> shopsToBuild = {"牧場", "機織り小屋", "窯"};
  out.lowestMoney = g_money;
  for (int tick = 1; tick <= ticks; ++tick) {
    EconomyTick(g_town);
    out.lowestMoney = std::min(out.lowestMoney, g_money);
    if (g_stage >= 3 && out.stage3Tick < 0) out.stage3Tick = tick;
    if (g_stage >= 1) {
      for (auto shop = shopsToBuild.begin(); shop != shopsToBuild.end();) {
        if (lots.Build(*shop)) {
          ++out.placed;
          shop = shopsToBuild.erase(shop);
        } else {
          ++shop;
        }
      }
    }
    if (Stock("食糧") < 8) out.placed += lots.Build("畑");
  }
  out.finalMoney = g_money;
  out.standing = static_cast<int>(g_buildings.size());
  return out;
}

// Homes only: as many huts as the starting wood pays for, no fields.
Outcome CarelessOrder(std::uint64_t seed, int ticks) {
  NewGame(seed);
  Lots lots;
  Outcome out;
  while (lots.Build("小屋")) ++out.placed;
  out.lowestMoney = g_money;
  for (int tick = 1; tick <= ticks; ++tick) {
    EconomyTick(g_town);
    out.lowestMoney = std::min(out.lowestMoney, g_money);
  }
  out.finalMoney = g_money;
  out.standing = static_cast<int>(g_buildings.size());
  return out;
}

class Balance : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Balance, PlainOrderReachesStageThreeWithinFortyTicksWithoutDebt) {
  Outcome out = PlainOrder(GetParam(), 40);
  std::printf("seed %llu: stage 3 after tick %d, lowest money %d, money %d, %d placed, %d standing\n",
              static_cast<unsigned long long>(GetParam()), out.stage3Tick, out.lowestMoney,
              out.finalMoney, out.placed, out.standing);
  EXPECT_GE(out.stage3Tick, 1);
  EXPECT_LE(out.stage3Tick, 40);
  EXPECT_GE(out.lowestMoney, 0);
}

TEST_P(Balance, HomesWithoutFoodDecay) {
  Outcome out = CarelessOrder(GetParam(), 40);
  std::printf("seed %llu careless: %d huts placed, %d standing after 40 ticks, money %d\n",
              static_cast<unsigned long long>(GetParam()), out.placed, out.standing, out.finalMoney);
  EXPECT_GE(out.placed, 5);
  EXPECT_LE(out.standing, out.placed - 3) << "decay should have taken several huts";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Balance, testing::Values(1u, 2u, 3u, 7u, 42u, 1234u, 9001u, 65535u));

}  // namespace
