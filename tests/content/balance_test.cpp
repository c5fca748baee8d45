// Balance of the shipped catalogues, played by a script through the real economy tick with a
// seeded random stream: a plain build order reaches stage 3 within 40 ticks and the last stage
// in 240 to 480, never goes into debt and always keeps a home; building homes without food loses
// buildings to decay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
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

constexpr int kLastStage = 5;
// A tick every ten seconds at x1: the game should take 40 to 80 minutes.
constexpr int kShortestGame = 240, kLongestGame = 480;

struct Outcome {
  int stageTick[kLastStage + 1] = {0, -1, -1, -1, -1, -1};  // first tick with g_stage >= s
  int lowestMoney = 0;
  int finalMoney = 0;
  int placed = 0;       // buildings the player placed
  int standing = 0;     // buildings left at the end
  int fewestHomes = 0;  // residences standing, fewest after any tick
};

void NewGame(std::uint64_t seed) {
  LoadShippedContent();
  SeedRandom(seed);
}

int Count(const char* utf8) {
  const int type = TypeIndex(utf8);
  return static_cast<int>(std::count_if(g_buildings.begin(), g_buildings.end(),
                                        [type](const auto& b) { return b->type == type; }));
}

// The change of a good's stock per tick that the standing buildings make.
double NetPerTick(const char* utf8) {
  const std::string name = utf8;
  double net = 0;
  for (const auto& b : g_buildings)
    for (const ResourceIncome& income : g_buildingTypes[b->type]->incomeResources)
      if (g_goods[income.resource].type->name == name) net += income.amount;
  return net;
}

int Homes() {
  return static_cast<int>(std::count_if(g_buildings.begin(), g_buildings.end(), [](const auto& b) {
    return g_buildingTypes[b->type]->residence;
  }));
}

// What a player builds once a stage opens: homes fed by fields, wood and stone coming in; the
// workshops the next homes need; at stage 3 the merchants' houses with the brewery and the paper
// mill their manors want, at stage 4 the silk farm and the lacquer workshop the lords' manors
// want, and a teahouse. Each is retried every tick until it can be paid for.
struct Step {
  int stage;
  const char* type;
};
const Step kBuildOrder[] = {
    {1, "牧場"},   {1, "機織り小屋"}, {1, "窯"},
    {3, "酒蔵"},   {3, "紙漉き場"},   {3, "商家"},     {3, "商家"},
    {4, "養蚕農家"}, {4, "漆器工房"}, {4, "茶屋"},
    {5, "呉服屋"}, {5, "五重塔"},
};

// Plays the build order for up to `ticks` ticks; besides it, more fields when food runs low, a
// mine and a smithy once the tools run low, and another brewery or paper mill when the town
// uses up what they make.
Outcome PlainOrder(std::uint64_t seed, int ticks) {
  NewGame(seed);
  Lots lots;
  Outcome out;
  for (const char* first : {"畑", "畑", "木こり小屋", "石切り場", "小屋", "小屋", "小屋", "小屋"})
    out.placed += lots.Build(first);
  std::vector<Step> toBuild(std::begin(kBuildOrder), std::end(kBuildOrder));
  out.lowestMoney = g_money;
  out.fewestHomes = Homes();
  for (int tick = 1; tick <= ticks; ++tick) {
    EconomyTick(g_town);
    out.lowestMoney = std::min(out.lowestMoney, g_money);
    out.fewestHomes = std::min(out.fewestHomes, Homes());
    for (int stage = 1; stage <= kLastStage; ++stage)
      if (g_stage >= stage && out.stageTick[stage] < 0) out.stageTick[stage] = tick;
    for (auto step = toBuild.begin(); step != toBuild.end();) {
      if (g_stage >= step->stage && lots.Build(step->type)) {
        ++out.placed;
        step = toBuild.erase(step);
      } else {
        ++step;
      }
    }
    if (Stock("道具") < 15) {
      if (Count("鉱山") == 0) out.placed += lots.Build("鉱山");
      else if (Count("鍛冶屋") == 0) out.placed += lots.Build("鍛冶屋");
    }
    if (Stock("食糧") < 8) out.placed += lots.Build("畑");
    if (g_stage >= 3 && Count("酒蔵") > 0 && NetPerTick("酒") < 0.2) out.placed += lots.Build("酒蔵");
    if (g_stage >= 3 && Count("紙漉き場") > 0 && NetPerTick("紙") < 0.2)
      out.placed += lots.Build("紙漉き場");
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

// The town is played for the longest game; it stays out of debt and keeps a home all along.
TEST_P(Balance, PlainOrderReachesTheLastStageInAnHourWithoutDebt) {
  Outcome out = PlainOrder(GetParam(), kLongestGame);
  std::printf("seed %llu: stages 1-5 after ticks %d %d %d %d %d, lowest money %d, money %d, "
              "%d placed, %d standing after %d ticks, at least %d homes\n",
              static_cast<unsigned long long>(GetParam()), out.stageTick[1], out.stageTick[2],
              out.stageTick[3], out.stageTick[4], out.stageTick[5], out.lowestMoney,
              out.finalMoney, out.placed, out.standing, kLongestGame, out.fewestHomes);
  for (int stage = 1; stage <= kLastStage; ++stage) {
    EXPECT_GE(out.stageTick[stage], out.stageTick[stage - 1]) << "stage " << stage;
  }
  EXPECT_GE(out.stageTick[3], 1);
  EXPECT_LE(out.stageTick[3], 40);
  EXPECT_GE(out.stageTick[kLastStage], kShortestGame);
  EXPECT_LE(out.stageTick[kLastStage], kLongestGame);
  EXPECT_GE(out.lowestMoney, 0);
  EXPECT_GE(out.fewestHomes, 1);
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
