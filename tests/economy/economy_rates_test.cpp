// Decay and evolution happen at their documented chances with the game's own seeded generator.
#include "economy/economy_tick.h"
#include "economy_fixture.h"

namespace {

using RatesTest = EconomyTest;

constexpr int kTrials = 20000;  // one building per trial, all in a single tick
constexpr double kTolerance = 0.012;  // about eight standard deviations at these rates

TEST_F(RatesTest, DecayHitsFiveTimesInAHundredAndOne) {
  SeedRandom(20240601);
  const int hut = AddType(1, 1, 0, 0, 0, {}, {}, {kFood});
  SetStocks(g_town, {0.0, 0.0, -1.0});
  for (int i = 0; i < kTrials; ++i) Place(hut, i, 0);
  EconomyTick(g_town);
  const double rate = static_cast<double>(kTrials - g_buildings.size()) / kTrials;
  EXPECT_NEAR(rate, 5.0 / 101.0, kTolerance);
}

TEST_F(RatesTest, EvolutionHitsTenTimesInAHundredAndOne) {
  SeedRandom(20240602);
  const int house = AddType(1, 1);
  const int tent = AddType(1, 1, 0, 0, 0, {}, {}, {}, house);
  for (int i = 0; i < kTrials; ++i) Place(tent, i, 0);
  EconomyTick(g_town);
  int evolved = 0;
  for (const auto& building : g_buildings) evolved += building->type == house ? 1 : 0;
  EXPECT_EQ(g_buildings.size(), static_cast<size_t>(kTrials));
  EXPECT_NEAR(static_cast<double>(evolved) / kTrials, 10.0 / 101.0, kTolerance);
}

}  // namespace
