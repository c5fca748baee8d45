// Where the screens put their side-panel parts: the building information panel, the resource
// cards and their gauges, and the trade screen's lines and buttons.
#include <gtest/gtest.h>

#include "scenes/building_info_panel.h"
#include "scenes/scene_resource_trade.h"
#include "scenes/scene_resource_view.h"
#include "town_fixture.h"

namespace {

using PanelLayout = SmallTown;

// An amount's sign picks its group: below zero is consumption, above zero production. Entries
// count one by one even when they name the same resource, so the wood entries -1 and -2 and the
// stone entry -0.5 make three consumed icons.
TEST_F(PanelLayout, InfoPanelPutsThreeConsumedInOneRowAndProductionTwoRowsDown) {
  const int type = AddType(1, 1, 0, {},
                           {{kWood, -1}, {kStone, -0.5}, {kWood, -2}, {kStone, 3}, {kWood, 0}});
  // Top 62, a 50-pixel picture, 36 x 36 slots.
  const InfoPanelLayout layout = LayOutBuildingInfo(*g_buildingTypes[type], 62, 50, 36);
  EXPECT_EQ(layout.nameY, 62);
  EXPECT_EQ(layout.pictureY, 78);
  // Each part starts where the one above ends: the picture 16 below the name at 78, then 78 + 50
  // picture pixels gives 128.
  EXPECT_EQ(layout.incomeY, 128);
  EXPECT_EQ(layout.consumptionCount, 3);
  EXPECT_EQ(layout.consumptionTop, 62 + 50 + 42);
  EXPECT_EQ(layout.productionCount, 1) << "an amount of 0 is in neither group";
  // Rows are 46 apart, a 36-pixel slot and a gap of 10. Three icons exactly fill one row, yet the
  // next row stays reserved, so production starts at 154 + 92 = 246.
  EXPECT_EQ(layout.productionTop, 154 + 2 * 46) << "three icons still move on by two rows";
  const ScreenPoint icons[] = {InfoIconPosition(154, 0, 36, 36), InfoIconPosition(154, 1, 36, 36),
                               InfoIconPosition(154, 2, 36, 36), InfoIconPosition(154, 3, 36, 36)};
  EXPECT_EQ(icons[0].x, 498);
  EXPECT_EQ(icons[1].x, 544);
  EXPECT_EQ(icons[2].x, 590);
  EXPECT_EQ(icons[2].y, 154);
  EXPECT_EQ(icons[3].x, 498) << "a fourth icon opens a second row";
  EXPECT_EQ(icons[3].y, 200);
}

TEST_F(PanelLayout, InfoPanelWithoutIncomeResourcesHasNoGroups) {
  const int type = AddType(1, 1, 0);
  const InfoPanelLayout layout = LayOutBuildingInfo(*g_buildingTypes[type], 62, 0, 36);
  EXPECT_EQ(layout.incomeY, 78) << "a missing picture measures 0 x 0";
  EXPECT_EQ(layout.consumptionCount, 0);
  EXPECT_EQ(layout.productionCount, 0);
}

// Columns are 46 apart and rows 80. Index 7 is column 3 of the second row: left 450 + 3 * 46 =
// 588, top 72 + 80 = 152.
TEST_F(PanelLayout, ResourceCardsWrapAfterFourAndIncludeTheirFarEdges) {
  struct CardCase {
    int index, left, top;
  };
  // Tab chips 26 high, cards 36 x 36.
  // Tab chips 26 high, cards 36 x 36 with their figures under them.
  const CardCase cases[] = {{0, 450, 72}, {1, 496, 72}, {3, 588, 72}, {4, 450, 152}, {7, 588, 152}};
  for (const CardCase& c : cases) {
    const Rect card = ResourceCardRect(c.index, 26, 36, 36);
    EXPECT_EQ(card.left, c.left) << c.index;
    EXPECT_EQ(card.top, c.top) << c.index;
    EXPECT_EQ(card.right, c.left + 36) << c.index;
    EXPECT_EQ(card.bottom, c.top + 36) << c.index;
  }
  const Rect first = ResourceCardRect(0, 26, 36, 36);
  // Both far edges count as inside, so a card 36 wide answers to x 450 .. 486. The next begins at
  // 496, leaving 487 .. 495 to neither.
  EXPECT_TRUE(first.Contains(486, 108));
  EXPECT_FALSE(first.Contains(487, 90)) << "the gap belongs to no card";
  EXPECT_FALSE(ResourceCardRect(1, 26, 36, 36).Contains(495, 90));
}

// The stock is held to 0 .. 100 and the top edge is rounded down to a whole pixel. For 12.9 the
// empty part is 36 * 87.1 / 100 = 31.36, so the gauge starts 31 below the card's top.
TEST_F(PanelLayout, GaugeGrowsWithTheStockUpToOneHundred) {
  struct GaugeCase {
    double stock;
    int top;
  };
  // A card from y 72, 36 high: the bottom is 108.
  const GaugeCase cases[] = {{0, 108}, {50, 90}, {100, 72}, {250, 72}, {12.9, 72 + 31},
                             {99.9, 72}, {-5, 108}};
  for (const GaugeCase& c : cases) EXPECT_EQ(GaugeTop(c.stock, 72, 36), c.top) << c.stock;
}

// The lines stack downwards from the chip height, so a change in one distance moves all the later
// ones: the card starts 36 below the chips, and the stock line another 36 below that.
TEST_F(PanelLayout, TradeLinesAndButtonsFollowTheChipHeight) {
  const TradeLayout layout = LayOutTrade(26);
  EXPECT_EQ(layout.cardTop, 62);
  EXPECT_EQ(layout.stockY, 98);
  EXPECT_EQ(layout.buyPriceY, 124);
  EXPECT_EQ(layout.buyRowTop, 150);
  EXPECT_EQ(layout.sellPriceY, 186);
  EXPECT_EQ(layout.sellRowTop, 202);
  const Rect second = TradeButtonRect(150, 1, 36, 36, 28);
  EXPECT_EQ(second.left, 496);
  EXPECT_EQ(second.right, 532);
  // The button's height is the last argument: 150 + 28 = 178.
  EXPECT_EQ(second.bottom, 178);
  EXPECT_EQ(TradeQuantity(0), 1);
  EXPECT_EQ(TradeQuantity(1), 5);
  EXPECT_EQ(TradeQuantity(2), 10);
  EXPECT_EQ(TradeQuantity(3), 0) << "further buttons are drawn but do nothing";
}

}  // namespace

namespace {

// Figures are cut, not rounded: 150.75 shows as +150, where rounding would give +151. Four digits
// still stand in full, 12345 is shortened to thousands with one decimal, and a signed zero carries
// a plus.
TEST(CardFigures, StayShortEnoughForACard) {
  struct FigureCase {
    double value;
    bool signedFigure;
    const char* shown;
  };
  const FigureCase cases[] = {
      {0, false, "0"},        {50, false, "50"},       {9999, false, "9999"},
      {12345, false, "12.3k"}, {123456, false, "123k"}, {2.5e6, false, "2M"},
      {-30, false, "-30"},    {0, true, "+0"},         {0.5, true, "+0.5"},
      {-0.25, true, "-0.2"},  {-12, true, "-12"},      {150.75, true, "+150"},
  };
  for (const FigureCase& c : cases) {
    char out[16];
    ShortFigure(c.value, c.signedFigure, out, sizeof out);
    EXPECT_STREQ(out, c.shown) << c.value;
  }
}

}  // namespace
