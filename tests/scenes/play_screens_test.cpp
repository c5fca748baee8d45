// The screens' own input and drawing, run headless on the shipped content: placing (the side
// panel edge, held buttons, the map's edge, refusals shown, turning), demolition, the
// information panel's icons, the resource gauges and trading by button.
#include <gtest/gtest.h>

#include <memory>

#include "i18n/translate.h"
#include "scene_run.h"
#include "scenes/building_info_panel.h"
#include "scenes/scene_build_building.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_erase_building.h"
#include "scenes/scene_resource_trade.h"
#include "scenes/scene_resource_view.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"

namespace {

using PlayScreens = SceneRun;

// The hut: the first type the catalogue offers at the start (1 x 1, 300 money, 5 wood).
int Hut() { return CatalogueTypeAt(460, 100); }


TEST_F(PlayScreens, PlacingStopsAtTheSidePanelEdgeAndOutsideTheMap) {
  // With the view at (0, 0), x 440 and 439 at y 300 are over cell (3, 15); (300, 20) is
  // beyond the map's top-right edge. Every screen counts x 440 as the map's and 441 as the
  // side panel's.
  struct EdgeCase {
    int x, y;
    size_t placed;
  };
  const EdgeCase cases[] = {{439, 300, 1}, {440, 300, 1}, {441, 300, 0}, {300, 20, 0}};
  for (const EdgeCase& c : cases) {
    StartAtViewOrigin(PressAt(c.x, c.y));
    ASSERT_FALSE(HasFatalFailure());
    Scene_BuildBuilding build(Hut());
    ASSERT_EQ(Frame(&build), &build);
    ASSERT_EQ(Frame(&build), &build);
    EXPECT_EQ(g_buildings.size(), c.placed) << c.x << "," << c.y;
    if (c.placed == 1) {
      EXPECT_EQ(g_buildings[0]->x, 3);
      EXPECT_EQ(g_buildings[0]->y, 15);
      EXPECT_EQ(g_money, 15000 - 300);
    }
    TearDown();
  }
}

TEST_F(PlayScreens, HoldingTheButtonPlacesOnce) {
  // Pressed over cell (5, 5), then dragged to cell (4, 6) and released, then pressed again.
  StartAtViewOrigin({MouseAt(1, 32, 176, 0), MouseAt(2, 32, 176, 1), MouseAt(3, 96, 176, 1),
         MouseAt(5, 96, 176, 0), MouseAt(6, 96, 176, 1)});
  ASSERT_FALSE(HasFatalFailure());
  Scene_BuildBuilding build(Hut());
  for (int frame = 1; frame <= 5; ++frame) ASSERT_EQ(Frame(&build), &build);
  ASSERT_EQ(g_buildings.size(), 1u);
  EXPECT_EQ(g_buildings[0]->x, 5);
  EXPECT_EQ(g_buildings[0]->y, 5);
  ASSERT_EQ(Frame(&build), &build);
  ASSERT_EQ(g_buildings.size(), 2u);
  EXPECT_EQ(g_buildings[0]->x, 4) << "sorted: x 4 before x 5";
}

TEST_F(PlayScreens, ARefusedPlacementSaysWhyForAMoment) {
  StartAtViewOrigin({MouseAt(1, 32, 176, 0), MouseAt(2, 32, 176, 1), MouseAt(3, 32, 176, 0)});
  ASSERT_FALSE(HasFatalFailure());
  g_money = 299;
  Scene_BuildBuilding build(Hut());
  ASSERT_EQ(Frame(&build), &build);
  ASSERT_EQ(Frame(&build), &build);
  EXPECT_TRUE(g_buildings.empty());
  EXPECT_EQ(g_money, 299);
  EXPECT_STREQ(build.refusal, _("お金が足りません"));
  EXPECT_EQ(build.refusalFrames, kRefusalFrames);
  for (int i = 0; i < kRefusalFrames; ++i) ASSERT_EQ(Frame(&build), &build);
  EXPECT_EQ(build.refusalFrames, 0) << "gone after about a second";
}

TEST_F(PlayScreens, TheLowerButtonsTurnTheBuildingAndPlaceNothing) {
  // Tab chips are 26 high: the turn buttons span y 444 .. 470, x 450 .. 500 and 580 .. 630.
  Start({MouseAt(1, 455, 450, 0), MouseAt(2, 455, 450, 1), MouseAt(3, 455, 450, 0),
         MouseAt(4, 625, 468, 1), MouseAt(5, 625, 468, 0), MouseAt(6, 625, 468, 1)});
  ASSERT_FALSE(HasFatalFailure());
  Scene_BuildBuilding build(Hut());
  ASSERT_EQ(Frame(&build), &build);
  ASSERT_EQ(Frame(&build), &build);
  EXPECT_EQ(build.direction, 3) << "turn back from 0 wraps to 3";
  for (int frame = 3; frame <= 6; ++frame) ASSERT_EQ(Frame(&build), &build);
  EXPECT_EQ(build.direction, 1) << "turned on twice: 3 -> 0 -> 1";
  EXPECT_TRUE(g_buildings.empty());
}

TEST_F(PlayScreens, DemolitionRemovesOnAPressOnlyAndCountsX440AsMap) {
  // (440, 300) is over cell (3, 15); (32, 176) over (5, 5); (96, 176) over (4, 6).
  StartAtViewOrigin({MouseAt(1, 440, 300, 0), MouseAt(2, 440, 300, 1), MouseAt(3, 32, 176, 1),
         MouseAt(4, 96, 176, 1), MouseAt(5, 96, 176, 0), MouseAt(6, 96, 176, 1)});
  ASSERT_FALSE(HasFatalFailure());
  const int hut = Hut();
  for (auto [x, y] : {std::pair{3, 15}, std::pair{5, 5}, std::pair{4, 6}})
    g_buildings.push_back(std::make_shared<Building>(hut, x, y, 0, g_buildingTypes[hut]->images));
  const int money = g_money;
  Scene_EraseBuilding erase;
  ASSERT_EQ(Frame(&erase), &erase);
  ASSERT_EQ(Frame(&erase), &erase);
  EXPECT_EQ(g_buildings.size(), 2u) << "x 440 is a press on the map";
  ASSERT_EQ(Frame(&erase), &erase);
  ASSERT_EQ(Frame(&erase), &erase);
  EXPECT_EQ(g_buildings.size(), 2u) << "dragging with the button held removes nothing";
  ASSERT_EQ(Frame(&erase), &erase);
  ASSERT_EQ(Frame(&erase), &erase);
  ASSERT_EQ(g_buildings.size(), 1u);
  EXPECT_EQ(g_buildings[0]->x, 5);
  EXPECT_EQ(g_money, money) << "demolition is free and gives nothing back";
}

TEST_F(PlayScreens, InformationPanelDrawsIconsWhereTheLayoutSays) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  // A copy of the hut consuming wood, stone and tools and producing food.
  BuildingType type = *g_buildingTypes[Hut()];
  type.incomeResources.clear();
  g_buildingTypes.push_back(std::make_shared<BuildingType>(type));
  const int plain = static_cast<int>(g_buildingTypes.size()) - 1;
  type.incomeResources = {{0, -1}, {1, -0.5}, {2, -2}, {3, 3}};
  g_buildingTypes.push_back(std::make_shared<BuildingType>(type));
  const int busy = plain + 1;

  int pw, ph;
  GetImageSize(type.GetImage(0), &pw, &ph);
  const InfoPanelLayout layout = LayOutBuildingInfo(type, 62, ph, 36);
  const ScreenPoint icons[] = {InfoIconPosition(layout.consumptionTop, 0, 36, 36),
                               InfoIconPosition(layout.consumptionTop, 2, 36, 36),
                               InfoIconPosition(layout.productionTop, 0, 36, 36)};
  const ScreenPoint empty = InfoIconPosition(layout.productionTop, 1, 36, 36);
  Scene_BuildingInfo plainInfo(plain, 0), busyInfo(busy, 0);
  ASSERT_EQ(Frame(&plainInfo), &plainInfo);
  int before[3], emptyBefore = Pixel(empty.x + 18, empty.y + 18);
  for (int i = 0; i < 3; ++i) before[i] = Pixel(icons[i].x + 18, icons[i].y + 18);
  ASSERT_EQ(Frame(&busyInfo), &busyInfo);
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(Pixel(icons[i].x + 18, icons[i].y + 18), before[i]) << "icon " << i;
  EXPECT_EQ(Pixel(empty.x + 18, empty.y + 18), emptyBefore) << "one food icon only";
  EXPECT_EQ(layout.productionTop - layout.consumptionTop, 2 * 46);
}

TEST_F(PlayScreens, GaugesFillTheCardsRightEdgeWithTheStock) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  // Card 0 (wood) lies at x 450 .. 486, y 72 .. 108; card 1 (stone) from x 496.
  g_goods[0].stock = 50;
  g_goods[1].stock = 0;
  g_goods[2].stock = 100;
  Scene_ResourceView view;
  ASSERT_EQ(Frame(&view), &view);
  const int red = MakeColor(255, 0, 0);
  EXPECT_EQ(Pixel(485, 107), red) << "bottom of the wood gauge";
  EXPECT_EQ(Pixel(484, 90), red) << "top of a half gauge: 72 + 18";
  EXPECT_NE(Pixel(485, 89), red);
  EXPECT_NE(Pixel(486, 100), red) << "two pixels wide, inside the card image";
  EXPECT_NE(Pixel(531, 107), red) << "an empty stock has no gauge";
  EXPECT_EQ(Pixel(577, 72), red) << "a full gauge from the card's top";
}

TEST_F(PlayScreens, TradeButtonsTradeOncePerClick) {
  // Wood costs 10 and sells for 5. Buy row y 150 .. 178, sell row y 202 .. 230; buttons at
  // x 450, 496, 542, 36 wide.
  Start({MouseAt(1, 510, 160, 0), MouseAt(2, 510, 160, 1), MouseAt(3, 510, 160, 0),
         MouseAt(4, 560, 210, 1), MouseAt(5, 560, 210, 0), MouseAt(6, 490, 210, 1)});
  ASSERT_FALSE(HasFatalFailure());
  g_money = 1000;
  g_goods[0].stock = 0;
  Scene_ResourceTrade trade(0);
  ASSERT_EQ(Frame(&trade), &trade);
  ASSERT_EQ(Frame(&trade), &trade);
  EXPECT_EQ(g_money, 950) << "bought 5";
  EXPECT_DOUBLE_EQ(g_goods[0].stock, 5);
  ASSERT_EQ(Frame(&trade), &trade);
  ASSERT_EQ(Frame(&trade), &trade);
  EXPECT_EQ(g_money, 975) << "the 10 button sells all 5 whole units";
  EXPECT_DOUBLE_EQ(g_goods[0].stock, 0);
  ASSERT_EQ(Frame(&trade), &trade);
  ASSERT_EQ(Frame(&trade), &trade);
  EXPECT_EQ(g_money, 975) << "x 490 is between two buttons";
}

}  // namespace
