// Saying why before it happens: a building whose required good is out of stock carries a sign
// on the map, and its panel marks the good and says what may happen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/building_order.h"
#include "i18n/translate.h"
#include "platform/test_hooks.h"
#include "scene_run.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "view/map_view.h"
#include "view/shortage_signs.h"
#include "view/utf8_text.h"

namespace {

using RiskMarks = SceneRun;

// Packs red into bits 16 to 23, so (220, 40, 40) gives 0xDC2828, for comparison with what Pixel
// returns.
int Rgb(int red, int green, int blue) { return (red << 16) | (green << 8) | blue; }

TEST_F(RiskMarks, ABuildingOutOfARequiredGoodIsMarkedOnTheMapAndInItsPanel) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  int type = -1;
  // The type < 0 condition ends the search at the first match; -1 is left if there is none.
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()) && type < 0; ++i)
    if (!g_buildingTypes[i]->requiredResources.empty()) type = i;
  ASSERT_GE(type, 0) << "the shipped content has a type that requires a good";
  const int good = g_buildingTypes[type]->requiredResources[0];
  auto building = std::make_shared<Building>(type, 20, 21, 0, g_buildingTypes[type]->images);
  InsertSorted(g_buildings, building);
  BuildingPicture picture;
  ASSERT_TRUE(PictureOf(*building, g_scrollX, g_scrollY, &picture));
  // The sampled point is relative to the drawn picture: for one 64 wide and 48 high it lies 27
  // right and 20 down from its corner.
  const int signX = picture.at.x + picture.width / 2 - 6 + 1;
  const int signY = picture.at.y + picture.height / 3 - 8 + 12;
  // Texts are compared whole below, so this wrapping must end in the same line as the panel's.
  const std::vector<std::string> risk = WrapText(_("足りないと なくなることがあります"), 180, 2);
  ASSERT_FALSE(risk.empty());

  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "out of stock" : "in stock");
    // Refilling every good first undoes the zero left by the previous pass, so only the required
    // good differs.
    for (Good& held : g_goods) held.stock = 50.0;
    if (missing) g_goods[good].stock = 0.0;
    EXPECT_EQ(MissingRequiredGood(g_town, *g_buildingTypes[type]) >= 0, missing);

    Scene_SelectBuilding home;
    ASSERT_EQ(Frame(&home), &home);
    // Comparing the two booleans also fails if the sign stays when the good is in stock.
    EXPECT_EQ(Pixel(signX, signY) == Rgb(220, 40, 40), missing) << "the sign on the map";

    // Recording starts after the home frame, so its texts cannot count as the panel's.
    RecordDrawnTexts(true);
    Scene_BuildingInfo info(type, 0);
    ASSERT_EQ(Frame(&info), &info);
    bool saysRisk = false;
    for (const DrawnText& text : TakeDrawnTexts()) saysRisk = saysRisk || text.text == risk.back();
    RecordDrawnTexts(false);
    EXPECT_EQ(saysRisk, missing) << "the risk in the panel";
  }
}

}  // namespace
