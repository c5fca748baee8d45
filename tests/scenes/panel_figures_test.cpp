// Figures where the player looks, run headless on the shipped content: each consumed and
// produced amount on its icon in the information panel, upkeep in red, the cost of the pointed
// catalogue entry above the home screen's buttons, and the good's name on the trade screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "i18n/translate.h"
#include "platform/test_hooks.h"
#include "scene_run.h"
#include "scenes/building_info_panel.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_resource_trade.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"

namespace {

using PanelFigures = SceneRun;

int Hut() { return CatalogueTypeAt(460, 100); }  // 300 money, 5 wood, income 6

// The texts of one Draw, in drawing order.
std::vector<DrawnText> TextsOf(Scene_Base& scene) {
  RecordDrawnTexts(true);
  scene.Draw();
  std::vector<DrawnText> texts = TakeDrawnTexts();
  RecordDrawnTexts(false);
  return texts;
}

const DrawnText* Find(const std::vector<DrawnText>& texts, const std::string& text) {
  for (const DrawnText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

bool HasRedLetters(const DrawnText& t) {
  for (int y = t.top; y < t.bottom; ++y)
    for (int x = t.left; x < t.right; ++x)
      if (Pixel(x, y) == g_red) return true;
  return false;
}

TEST(FormatPerTick, SignedWithoutTrailingZeros) {
  struct AmountCase {
    double amount;
    const char* text;
  };
  const AmountCase cases[] = {{-0.5, "-0.5"}, {2, "+2"},     {4.5, "+4.5"}, {-0.05, "-0.05"},
                              {-1.0, "-1"},   {100, "+100"}, {0.001, "+0.001"}, {-0.3, "-0.3"}};
  for (const AmountCase& c : cases) {
    char out[32];
    FormatPerTick(c.amount, out, sizeof out);
    EXPECT_STREQ(out, c.text) << c.amount;
  }
}

TEST_F(PanelFigures, EachAmountStandsInItsIconsSlot) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  // A hut consuming wood, stone and tools and producing food, with upkeep.
  BuildingType type = *g_buildingTypes[Hut()];
  type.incomeResources = {{0, -0.5}, {1, -0.05}, {2, -2}, {3, 4.5}};
  type.incomeMoney = -8;
  g_buildingTypes.push_back(std::make_shared<BuildingType>(type));
  Scene_BuildingInfo info(static_cast<int>(g_buildingTypes.size()) - 1, 0);
  ASSERT_EQ(Frame(&info), &info);
  const std::vector<DrawnText> texts = TextsOf(info);

  int pw = 0, ph = 0, sw = 0, sh = 0;
  GetImageSize(type.GetImage(0), &pw, &ph);
  GetImageSize(g_resourceBackImage, &sw, &sh);
  const InfoPanelLayout layout = LayOutBuildingInfo(type, 62, ph, sh);
  struct FigureCase {
    const char* text;
    ScreenPoint slot;
  };
  const FigureCase figures[] = {
      {"-0.5", InfoIconPosition(layout.consumptionTop, 0, sw, sh)},
      {"-0.05", InfoIconPosition(layout.consumptionTop, 1, sw, sh)},
      {"-2", InfoIconPosition(layout.consumptionTop, 2, sw, sh)},
      {"+4.5", InfoIconPosition(layout.productionTop, 0, sw, sh)},
  };
  for (const FigureCase& f : figures) {
    const DrawnText* t = Find(texts, f.text);
    ASSERT_NE(t, nullptr) << f.text;
    // In the slot's lower part (the outline ring may stand a pixel outside), before the next slot.
    EXPECT_GE(t->top, f.slot.y + sh / 2) << f.text;
    EXPECT_LE(t->bottom, f.slot.y + sh + 1) << f.text;
    EXPECT_GE(t->left, f.slot.x - 1) << f.text;
    EXPECT_LE(t->right, f.slot.x + sw + 10) << f.text << ": not into the next slot";
  }
  const DrawnText* income = Find(texts, "収入:-8");
  ASSERT_NE(income, nullptr);
  EXPECT_TRUE(HasRedLetters(*income)) << "upkeep is red";
}

TEST_F(PanelFigures, AnIncomeIsWhite) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  Scene_BuildingInfo info(Hut(), 0);
  ASSERT_EQ(Frame(&info), &info);
  const std::vector<DrawnText> texts = TextsOf(info);
  const DrawnText* income = Find(texts, "収入:6");
  ASSERT_NE(income, nullptr);
  EXPECT_FALSE(HasRedLetters(*income));
  const DrawnText* food = Find(texts, "-0.3");
  ASSERT_NE(food, nullptr) << "the hut eats 0.3 food a tick";
}

TEST_F(PanelFigures, ThePointedCatalogueEntryShowsItsCostAboveTheButtons) {
  struct CostCase {
    int money;
    double wood;
    bool moneyRed, woodRed;
  };
  const CostCase cases[] = {{15000, 50, false, false}, {299, 50, true, false}, {300, 4, false, true}};
  for (const CostCase& c : cases) {
    Start({MouseAt(1, 460, 100, 0)});
    ASSERT_FALSE(HasFatalFailure());
    g_money = c.money;
    g_goods[0].stock = c.wood;  // wood
    Scene_SelectBuilding home;
    ASSERT_EQ(Frame(&home), &home);
    const std::vector<DrawnText> texts = TextsOf(home);
    const DrawnText* money = Find(texts, "300");
    const DrawnText* wood = Find(texts, "5");
    ASSERT_NE(money, nullptr);
    ASSERT_NE(wood, nullptr);
    const DrawnText* name = Find(texts, ContentName(g_buildingTypes[Hut()]->name));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->top, 454) << "the name stays where it was";
    // One line, after the money icon, above the panel's divider (y 425) and the buttons (430).
    EXPECT_EQ(money->top, wood->top);
    EXPECT_LE(money->bottom, 425);
    EXPECT_GE(money->left, 450 + 16);
    EXPECT_GE(wood->left, money->right + 16) << "the wood icon between them";
    EXPECT_EQ(HasRedLetters(*money), c.moneyRed) << c.money;
    EXPECT_EQ(HasRedLetters(*wood), c.woodRed) << c.wood;
    TearDown();
  }
}

TEST_F(PanelFigures, TheTradeScreenNamesItsGood) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  Scene_ResourceTrade trade(1);
  ASSERT_EQ(Frame(&trade), &trade);
  const std::vector<DrawnText> texts = TextsOf(trade);
  const DrawnText* name = Find(texts, ContentName(g_goods[1].type->name));
  ASSERT_NE(name, nullptr);
  // Right of the card (x 450 .. 486, y 62 .. 98), on its middle.
  EXPECT_GE(name->left, 487);
  EXPECT_GT(name->top, 62);
  EXPECT_LT(name->bottom, 98);
}

}  // namespace
