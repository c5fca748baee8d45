// The shipped catalogues load completely and make a game: every picture has the size the map
// and the panel need, every resource is made somewhere, and the homes evolve stage by stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/config_reader.h"
#include "state/game_state.h"
#include "state/goods_names.h"
#include "support/language.h"
#include "i18n/translate.h"
#include "shipped_content.h"

namespace {

// Returns -1 when no good has that name. The comparison is by exact bytes, in the encoding the
// loaded catalogue uses.
int ResourceIndex(const char* name) {
  for (size_t i = 0; i < g_goods.size(); ++i)
    if (g_goods[i].type->name == name) return static_cast<int>(i);
  return -1;
}

class ShippedCatalogue : public testing::Test {
 protected:
  // The tests index straight into the loaded catalogues. A fatal failure here keeps the test body
  // from running on goods and types that were not loaded.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(LoadShippedContent()); }
};

TEST_F(ShippedCatalogue, ConfigurationMatchesTheTerrainSheet) {
  EXPECT_EQ(CheckConfigValues(g_config).problem(), "");
  EXPECT_EQ(g_config[kChipWidth], 64);
  EXPECT_EQ(g_config[kChipLength], 32);
  EXPECT_EQ(g_config[kChipHeight], 16);
  EXPECT_GE(g_config[kChipVariety], 2);  // every map cell shows chip 1
  EXPECT_EQ(g_config[kInfoVariety], 3);  // home, goods, options
  int chips = SizeOnlyImageLoader().loadImage(ContentDir() + "/img/Chip.png");
  int w, h;
  ImageSize(chips, &w, &h);
  // The sheet is one row of terrain chips: with a variety of 2 it would be 128 pixels wide, and
  // its height is 32 + 16 = 48.
  EXPECT_EQ(w, g_config[kChipVariety] * g_config[kChipWidth]);
  EXPECT_EQ(h, g_config[kChipLength] + g_config[kChipHeight]);
}

TEST_F(ShippedCatalogue, ResourcesIncludeTheNamedFourWithPricesAndIcons) {
  EXPECT_GE(g_goods.size(), 8u);
  for (const char* name : {kGoodWood, kGoodStone, kGoodTools, kGoodFood}) {
    int found = 0;
    // Counting finds both faults, a name that is missing and one that is defined twice.
    for (const auto& r : GoodTypes(g_goods)) found += r->name == name;
    EXPECT_EQ(found, 1) << name;
  }
  // The card picture sets the size: each icon must match it exactly, not merely fit.
  int back = SizeOnlyImageLoader().loadImage(ContentDir() + "/img/resourceback.png");
  int bw, bh;
  ImageSize(back, &bw, &bh);
  std::set<std::string> names;
  for (const auto& r : GoodTypes(g_goods)) {
    EXPECT_TRUE(names.insert(r->name).second) << "two resources named " << r->name;
    EXPECT_GT(r->price, 1) << r->name << " must sell for something (half the price)";
    int w, h;
    ImageSize(r->img, &w, &h);
    EXPECT_EQ(w, bw) << r->name << " icon " << ImagePath(r->img);
    EXPECT_EQ(h, bh) << r->name;
  }
  EXPECT_EQ(g_goods[ResourceIndex(kGoodWood)].stock, 50.0);
}

TEST_F(ShippedCatalogue, EveryBuildingHasFourEqualFramesAndACatalogueThumbnail) {
  ASSERT_GE(g_buildingTypes.size(), 16u);
  int tw0, th0;
  // The first type's thumbnail is the measure for all the others, since the catalogue lays them
  // out in one grid.
  ImageSize(g_buildingTypes[0]->GetImage(4), &tw0, &th0);
  std::set<std::string> names;
  for (const auto& t : g_buildingTypes) {
    SCOPED_TRACE(t->name);
    EXPECT_TRUE(names.insert(t->name).second) << "duplicate name";
    // Entries 0 to 3 are the four directions and entry 4 is the thumbnail. The count must be right
    // before the lines below index into the list.
    ASSERT_EQ(t->images.size(), 5u);
    int w0, h0;
    ImageSize(t->images[0], &w0, &h0);
    EXPECT_GT(w0, 0) << ImagePath(t->images[0]);
    for (int d = 1; d < 4; ++d) {
      int w, h;
      ImageSize(t->images[d], &w, &h);
      EXPECT_EQ(w, w0);
      EXPECT_EQ(h, h0);
    }
    // The frame is bottom-centred on the anchor's bottom corner: it must be wide enough for the
    // longer extent on either side, and tall enough for the footprint's diamond.
    int longer = std::max(t->x, t->y);
    // An even width can be halved around the anchor without losing a pixel. For a 2 x 3 building
    // the longer side is 3, so the frame must be 176 to 192 pixels wide and at least 16 * 5 = 80
    // high.
    EXPECT_EQ(w0 % 2, 0);
    EXPECT_GE(w0, 64 * longer - 16);
    EXPECT_LE(w0, 64 * longer);
    EXPECT_GE(h0, 16 * (t->x + t->y));
    int tw, th;
    ImageSize(t->GetImage(4), &tw, &th);
    EXPECT_EQ(tw, tw0);
    EXPECT_EQ(th, th0);
  }
}

TEST_F(ShippedCatalogue, FootprintsAndStagesCoverTheGame) {
  std::set<std::pair<int, int>> footprints;
  std::set<int> stages;
  int evolutionOnly = 0;
  for (const auto& t : g_buildingTypes) {
    // The shorter side goes first, so 3 x 2 and 2 x 3 count as the same footprint.
    footprints.insert({std::min(t->x, t->y), std::max(t->x, t->y)});
    stages.insert(t->stage);
    if (!t->buildable) ++evolutionOnly;
  }
  for (auto fp : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 2}, std::pair{2, 3}})
    EXPECT_TRUE(footprints.count(fp)) << fp.first << " x " << fp.second;
  for (int stage = 0; stage <= 5; ++stage) EXPECT_TRUE(stages.count(stage)) << stage;
  // The set is sorted, so its last entry is the highest stage; nothing may lie beyond the fifth.
  EXPECT_EQ(*stages.rbegin(), 5);
  EXPECT_GE(evolutionOnly, 2);
}

// The stage rises only when a building evolves into a type of a higher stage, so every stage
// needs such a successor; and each stage after the third opens buildings that need a good no
// earlier stage than the one before makes, so the town has to grow through every stage.
TEST_F(ShippedCatalogue, EveryStageIsReachedByEvolutionAndNeedsTheGoodsOfTheOneBefore) {
  // Holds the lowest stage at which some building makes each good; one made at stages 2 and 4
  // keeps 2. The starting 99 lies above the stages in play, so a good that nobody makes never
  // passes for one of the stage before.
  std::vector<int> firstMadeAt(g_goods.size(), 99);
  for (const auto& t : g_buildingTypes)
    for (const ResourceIncome& income : t->incomeResources)
      if (income.amount > 0)
        firstMadeAt[income.resource] = std::min(firstMadeAt[income.resource], t->stage);
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    bool reached = false, needsTheStageBefore = false;
    for (const auto& t : g_buildingTypes) {
      // The successor must have exactly this stage and come from a lower one, since evolving
      // within a stage does not raise it.
      if (t->evolve >= 0 && g_buildingTypes[t->evolve]->stage == stage && t->stage < stage)
        reached = true;
      if (t->stage != stage) continue;
      // One building of the stage is enough, and the good may be part of its cost or something it
      // uses up each tick. For stage 4 it has to be a good first made at stage 3, not one known
      // earlier.
      for (const ResourceRequirement& cost : t->resources)
        needsTheStageBefore |= firstMadeAt[cost.resource] == stage - 1;
      for (const ResourceIncome& income : t->incomeResources)
        needsTheStageBefore |= income.amount < 0 && firstMadeAt[income.resource] == stage - 1;
    }
    EXPECT_TRUE(reached) << "no building evolves into this stage";
    // For stages 1 to 3 the dependence is worked out but not demanded; only the evolution into
    // them is.
    if (stage >= 4) {
      EXPECT_TRUE(needsTheStageBefore);
    }
  }
}

TEST_F(ShippedCatalogue, EveryTypeCanBeHadAndEveryShortageBites) {
  // Collects every type that some other one evolves into, the second way to get a building besides
  // placing it.
  std::set<int> successors;
  for (const auto& t : g_buildingTypes)
    if (t->evolve >= 0) successors.insert(t->evolve);
  for (size_t i = 0; i < g_buildingTypes.size(); ++i) {
    const BuildingType& t = *g_buildingTypes[i];
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(t.buildable || successors.count(static_cast<int>(i))) << "no way to get it";
    EXPECT_FALSE(t.requiredResources.empty()) << "nothing it lacks can hurt it";
    if (t.evolve >= 0) {
      const BuildingType& next = *g_buildingTypes[t.evolve];
      // Evolution keeps the anchor and does not look at the neighbours: a larger successor
      // would grow over them, so successors keep the footprint.
      EXPECT_EQ(next.x, t.x);
      EXPECT_EQ(next.y, t.y);
      EXPECT_GE(next.stage, t.stage);
      EXPECT_FALSE(next.resources.empty()) << "evolving must need goods in stock";
    }
  }
}

TEST_F(ShippedCatalogue, EveryResourceIsProducedByABuildingWithUpkeep) {
  for (size_t r = 0; r < g_goods.size(); ++r) {
    bool produced = false;
    for (const auto& t : g_buildingTypes)
      for (const ResourceIncome& income : t->incomeResources)
        if (income.resource == static_cast<int>(r) && income.amount > 0 && t->incomeMoney < 0)
          produced = true;
    EXPECT_TRUE(produced) << g_goods[r].type->name;
  }
}

TEST_F(ShippedCatalogue, HomesEvolveStageByStageToStageThree) {
  const int food = ResourceIndex(kGoodFood);
  // The search ends at the first match, so the chain starts from the earliest home in the
  // catalogue that can be built at stage 0.
  int home = -1;
  for (size_t i = 0; i < g_buildingTypes.size() && home < 0; ++i)
    if (g_buildingTypes[i]->residence && g_buildingTypes[i]->buildable &&
        g_buildingTypes[i]->stage == 0)
      home = static_cast<int>(i);
  ASSERT_GE(home, 0) << "no home to build at the start";
  int steps = 0;
  for (int at = home; g_buildingTypes[at]->evolve >= 0; at = g_buildingTypes[at]->evolve) {
    const BuildingType& t = *g_buildingTypes[at];
    const BuildingType& next = *g_buildingTypes[t.evolve];
    SCOPED_TRACE(t.name + " -> " + next.name);
    EXPECT_EQ(next.stage, t.stage + 1);
    EXPECT_TRUE(next.residence);
    EXPECT_GT(next.incomeMoney, t.incomeMoney) << "a better home pays more";
    bool eatsFood = false;
    for (const ResourceIncome& income : next.incomeResources)
      eatsFood |= income.resource == food && income.amount < 0;
    EXPECT_TRUE(eatsFood);
    // Evolve links that ran in a circle would never reach -1. The bound ends the walk at the tenth
    // step with a failure instead of a hang.
    ASSERT_LT(++steps, 10);
  }
  // Each step raises the stage by exactly one from 0, so three steps arrive at stage 3.
  EXPECT_GE(steps, 3);
}

TEST_F(ShippedCatalogue, EveryGoodAndBuildingHasItsOwnEnglishName) {
  ScopedLanguage english("en");
  std::vector<std::string> names;
  // Goods and buildings share one list, so a good and a building shown under the same English name
  // fail as well.
  for (const auto& r : GoodTypes(g_goods)) names.push_back(r->name);
  for (const auto& t : g_buildingTypes) names.push_back(t->name);
  std::set<std::string> shownNames;
  for (const std::string& name : names) {
    const std::string shown = ContentName(name);
    // A name that comes back unchanged is taken as having no translation.
    EXPECT_NE(shown, name) << name << " has no English name in po/content/en.po";
    EXPECT_TRUE(shownNames.insert(shown).second) << "two things are called " << shown;
  }
}

}  // namespace
