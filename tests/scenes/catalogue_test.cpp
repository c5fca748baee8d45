// The home screen's catalogue: which types are offered at the current stage, and where each
// slot lies (slots count shown types only, sized by the first type's thumbnail).
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "scenes/scene_select_building.h"

namespace {

std::shared_ptr<BuildingType> Type(const char* name, bool buildable, int stage) {
  return std::make_shared<BuildingType>(name, 1, 1, buildable, false, stage, 0, 0,
                                        std::vector<ResourceRequirement>{},
                                        std::vector<ResourceIncome>{},
                                        std::vector<int>{-1, -1, -1, -1, -1});
}

TEST(Catalogue, SlotRectanglesIncludeTheirFarEdgesButNotTheGaps) {
  struct SlotCase {
    int slot, left, top;
  };
  const SlotCase cases[] = {{0, 450, 84}, {1, 492, 84}, {3, 576, 84}, {4, 450, 126}, {9, 492, 168}};
  for (const SlotCase& c : cases) {
    Rect r = CatalogueSlotRect(c.slot, 32, 32);
    EXPECT_EQ(r.left, c.left) << c.slot;
    EXPECT_EQ(r.top, c.top) << c.slot;
    EXPECT_EQ(r.right, c.left + 32) << c.slot;
    EXPECT_EQ(r.bottom, c.top + 32) << c.slot;
  }
  Rect first = CatalogueSlotRect(0, 32, 32);
  EXPECT_TRUE(first.Contains(482, 116)) << "the pixel at left + cw, top + ch belongs to the slot";
  EXPECT_FALSE(first.Contains(483, 100)) << "the gap belongs to no slot";
  EXPECT_FALSE(CatalogueSlotRect(1, 32, 32).Contains(491, 100));
}

TEST(Catalogue, ShowsBuildableTypesUpToTheStageWithoutGaps) {
  g_stage = 1;
  g_buildingTypes = {Type("later", true, 2), Type("a", true, 0), Type("never", false, 0),
                     Type("b", true, 1), Type("c", true, -1)};
  EXPECT_FALSE(ShownInCatalogue(*g_buildingTypes[0]));
  EXPECT_TRUE(ShownInCatalogue(*g_buildingTypes[1]));
  EXPECT_FALSE(ShownInCatalogue(*g_buildingTypes[2])) << "not buildable, whatever the stage";
  EXPECT_TRUE(ShownInCatalogue(*g_buildingTypes[3]));
  // Thumbnails that do not load measure 0 x 0: slot k is then the single pixel
  // (450 + (k mod 4) * 10, (k div 4 + 2) * 10).
  EXPECT_EQ(CatalogueTypeAt(450, 20), 1);
  EXPECT_EQ(CatalogueTypeAt(460, 20), 3);
  EXPECT_EQ(CatalogueTypeAt(470, 20), 4);
  EXPECT_EQ(CatalogueTypeAt(480, 20), -1);
  g_stage = 0;
  EXPECT_EQ(CatalogueTypeAt(460, 20), 4) << "b is hidden at stage 0, c moves up";
  g_buildingTypes.clear();
  EXPECT_EQ(CatalogueTypeAt(450, 20), -1) << "an empty catalogue has no slots";
}

}  // namespace
