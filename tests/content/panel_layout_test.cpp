// Every element of the side panel fits between x 450 and 630 and above the bottom line with the
// shipped pictures: tabs, rotate buttons, the catalogue at its fullest, the resource cards, the
// trade rows, the toggle and erase button, and the information panel of every building type.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "shipped_content.h"

namespace {

constexpr int kPanelLeft = 450, kPanelRight = 630, kBottomLine = 454, kWindowHeight = 480;

struct Size {
  int w = 0, h = 0;
};

Size SheetTile(const std::string& file, int tiles) {
  int handle = SizeOnlyImageLoader().loadImage(ContentDir() + "/img/" + file);
  Size s;
  ImageSize(handle, &s.w, &s.h);
  s.w /= tiles;
  return s;
}

class PanelLayout : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LoadShippedContent());
    tab = SheetTile("infochip.png", 3);
    rotate = SheetTile("rotate.png", 2);
    number = SheetTile("numchip.png", 3);
    toggle = SheetTile("permevolve.png", 2);
    erase = SheetTile("erase.png", 1);
    card = SheetTile("resourceback.png", 1);
    side = SheetTile("side.png", 1);
    ImageSize(g_buildingTypes[0]->GetImage(4), &thumb.w, &thumb.h);
  }
  Size tab, rotate, number, toggle, erase, card, side, thumb;
};

TEST_F(PanelLayout, FrameOfEveryScreen) {
  EXPECT_EQ(side.w, 200);
  EXPECT_EQ(side.h, 480);
  EXPECT_LE(kPanelLeft + 2 * (tab.w + 10) + tab.w, kPanelRight) << "three tabs in a row";
  EXPECT_LT(10 + rotate.h, tab.h + 10) << "rotate buttons stop above the tabs";
  EXPECT_LT(kPanelLeft + rotate.w, kPanelRight - rotate.w) << "rotate buttons apart";
}

TEST_F(PanelLayout, CatalogueAtItsFullestStaysAboveTheToggle) {
  int shown = 0;
  for (const auto& t : g_buildingTypes) shown += t->buildable;
  int rows = (shown + 3) / 4;
  EXPECT_LE(kPanelLeft + 3 * (thumb.w + 10) + thumb.w, kPanelRight) << "four columns";
  EXPECT_GT(2 * (thumb.h + 10), 2 * tab.h + 10) << "first row below the tabs";
  int lastBottom = (rows - 1 + 2) * (thumb.h + 10) + thumb.h;
  EXPECT_LT(lastBottom, kBottomLine - toggle.h) << shown << " types in " << rows << " rows";
  EXPECT_LT(kPanelLeft + toggle.w, kPanelRight - erase.w) << "toggle and erase apart";
  EXPECT_EQ(erase.h, toggle.h);
  EXPECT_LE(kBottomLine + 16, kWindowHeight) << "hovered name inside the window";
}

TEST_F(PanelLayout, ResourceCardsAndTradeRows) {
  int h = tab.h, cw = card.w, ch = card.h;
  int rows = (static_cast<int>(g_goods.size()) + 3) / 4;
  EXPECT_LE(kPanelLeft + 3 * (cw + 10) + cw, kPanelRight) << "four cards a row";
  EXPECT_LT(2 * h + 20 + (rows - 1) * (ch + 10) + ch, kBottomLine);
  // trade screen, top to bottom: card, stock line, buying price, buy row, selling price, sell row
  EXPECT_LE(2 * h + 10 + ch, 3 * h + 20) << "card above the stock line";
  EXPECT_LE(3 * h + 46 + 16, 3 * h + 72) << "price line above the buy row";
  EXPECT_LE(3 * h + 72 + number.h, 4 * h + 82) << "buy row above the selling price";
  EXPECT_LE(4 * h + 98 + number.h, kBottomLine);
  EXPECT_LE(number.w, cw) << "quantity buttons do not touch";
  EXPECT_LE(kPanelLeft + 2 * (cw + 10) + number.w, kPanelRight);
  EXPECT_LE(2 * h + 46 + 16, kBottomLine) << "option entries";
}

// The information panel as the placing screen draws it, above its turn buttons.
TEST_F(PanelLayout, InformationPanelOfEveryBuildingType) {
  const int top = 2 * tab.h + 10;
  const int turnButtonsTop = 470 - tab.h;
  EXPECT_LE(498 + 2 * (card.w + 10) + card.w, kPanelRight) << "three icons a row";
  for (const auto& t : g_buildingTypes) {
    SCOPED_TRACE(t->name);
    Size picture;
    ImageSize(t->GetImage(0), &picture.w, &picture.h);
    EXPECT_LE(kPanelLeft + picture.w, kPanelRight);
    int y2 = top + picture.h + 42;
    int consumed = 0, produced = 0;
    for (const ResourceIncome& income : t->incomeResources) {
      consumed += income.amount < 0;
      produced += income.amount > 0;
    }
    if (consumed > 0) y2 += (consumed / 3 + 1) * (card.h + 10);
    int bottom = produced > 0 ? y2 + (produced - 1) / 3 * (card.h + 10) + card.h : y2 - 10;
    EXPECT_LE(bottom, turnButtonsTop);
  }
}

}  // namespace
