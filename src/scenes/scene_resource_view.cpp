/*
 * Draws a grid of resource cards with gauge, stock and change per tick, and opens trading for a
 * clicked one. ResourceCardRect places the cards for both drawing and hit testing, so the two
 * agree. Draw refills g_perTick every frame and reads it under a size check. Update draws first,
 * then tests tab chips, building pick and card click in that order; the rotate buttons get their
 * turn when none of these left the screen.
 */
#include "scenes/scene_resource_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "economy/net_income.h"
#include "state/game_state.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_resource_trade.h"
#include "scenes/tab_scenes.h"
#include "view/picture_size.h"
#include "view/side_frame.h"
#include "view/frame.h"
#include "view/map_cursor.h"
#include "view/status_line.h"

namespace {

struct CardSizes {
  int chipHeight = 0;
  int width = 0;
  int height = 0;
};

CardSizes MeasureCards() {
  CardSizes sizes;
  sizes.chipHeight = TabChipSize().height;
  const PictureSize card = SizeOfPicture(g_resourceBackImage);
  sizes.width = card.width;
  sizes.height = card.height;
  return sizes;
}

// An index past the end counts as a stock of 0.
double StockOf(size_t index) {
  return index < g_goods.size() ? g_goods[index].stock : 0.0;
}

// The buildings' change per good, kept between frames so that a frame allocates nothing.
std::vector<double> g_perTick;

}  // namespace

// The size of the number picks the form: 0.5 stays "0.5", 150.7 becomes "150", and 3400000 becomes
// "3M". With signedFigure a zero reads "+0". The sign is printed apart from the magnitude, so
// flooring works toward zero for negative values too.
void ShortFigure(double value, bool signedFigure, char* out, int size) {
  const char* sign = signedFigure ? (value < 0 ? "-" : "+") : (value < 0 ? "-" : "");
  const double magnitude = std::fabs(value);
  // Tested first because infinity would otherwise reach the last branch and be capped to "999M".
  if (!std::isfinite(value)) {
    std::snprintf(out, size, "?");
  } else if (magnitude < 10000) {
    // Whole where whole, else one decimal (a consumption of 0.5 stays visible).
    if (magnitude == std::floor(magnitude) || magnitude >= 100)
      std::snprintf(out, size, "%s%.0f", sign, std::floor(magnitude));
    else
      std::snprintf(out, size, "%s%.1f", sign, std::floor(magnitude * 10) / 10);
  } else if (magnitude < 1e6) {
    // Dividing by 100, flooring and dividing by 10 cuts to one decimal of a thousand: 12345 gives
    // 123, then "12.3k". From 100000 up the decimal is dropped to save width.
    std::snprintf(out, size, magnitude < 1e5 ? "%s%.1fk" : "%s%.0fk", sign,
                  std::floor(magnitude / 100) / 10);
  } else {
    // The cap at 999 keeps the figure to three digits however large the value.
    std::snprintf(out, size, "%s%.0fM", sign, std::min(std::floor(magnitude / 1e6), 999.0));
  }
}

// Index 5 is column 1 of row 1. With a chip height of 30 and cards of 32 by 32 its left is 450 +
// 42 = 492 and its top 80 + 76 = 156, the row step being 32 + 34 + 10.
Rect ResourceCardRect(int index, int chipHeight, int cardWidth, int cardHeight) {
  const int left = 450 + (index % 4) * (cardWidth + 10);
  const int top = 2 * chipHeight + 20 + (index / 4) * (cardHeight + kCardFiguresHeight + 10);
  return {left, top, left + cardWidth, top + cardHeight};
}

// Tests the card rectangles alone, so a point on the figures beneath a card or in a gap finds
// nothing.
int ResourceCardAt(int x, int y) {
  const CardSizes sizes = MeasureCards();
  for (int i = 0; i < static_cast<int>(g_goods.size()); ++i)
    if (ResourceCardRect(i, sizes.chipHeight, sizes.width, sizes.height).Contains(x, y)) return i;
  return -1;
}

// A stock of 25 on a card at top 80 with height 32 gives 80 + 0.75 * 32 = 104, leaving the lower
// quarter filled. Stocks above 100 look the same as 100.
int GaugeTop(double amount, int cardTop, int cardHeight) {
  if (amount >= 100) return cardTop;
  if (!(amount > 0)) return cardTop + cardHeight;  // also a negative stock or NaN: no gauge
  return static_cast<int>(cardTop + (100 - amount) / 100 * cardHeight);
}

void Scene_ResourceView::Draw() {
  ClearScreen();
  DrawMap();
  DrawBuildingCursor(false);
  DrawSideFrame();
  const CardSizes sizes = MeasureCards();
  NetIncomePerTick(g_town, &g_perTick);
  for (size_t i = 0; i < g_goods.size(); ++i) {
    const Rect card = ResourceCardRect(static_cast<int>(i), sizes.chipHeight, sizes.width, sizes.height);
    DrawImage(card.left, card.top, g_resourceBackImage, true);
    DrawImage(card.left, card.top, g_goods[i].type->img, true);
    // The box includes both corners: the bar covers the card image's last two columns and the
    // rows from the gauge top down to the image's last row, none at all for an empty gauge.
    const int top = GaugeTop(StockOf(i), card.top, sizes.height);
    // An empty gauge has its top at card.bottom; without this test the box would be drawn with its
    // corners swapped.
    if (top < card.bottom) DrawBox(card.right - 2, top, card.right - 1, card.bottom - 1, g_red, true);
    char figure[16];
    // The one buffer serves both figures, so the stock has to be drawn before the change
    // overwrites it.
    ShortFigure(ShownStock(StockOf(i)), false, figure, sizeof figure);
    DrawText(card.left, card.bottom + 1, figure, g_white, 0);
    const double change = i < g_perTick.size() ? g_perTick[i] : 0.0;
    ShortFigure(change, true, figure, sizeof figure);
    DrawText(card.left, card.bottom + 17, figure,
             change < 0 ? MakeColor(255, 110, 110) : change > 0 ? MakeColor(150, 230, 150) : g_white, 0);
  }
  if (PointerOverPanel()) {
    const int hovered = ResourceCardAt(g_mouseX, g_mouseY);
    if (hovered >= 0) {
      // The lines at the foot give the hovered card's stock unshortened, since the figure under
      // the card may be cut to thousands or millions.
      DrawFormattedText(450, 434, g_white, "%s: %d", ContentName(g_goods[hovered].type->name),
                        ShownStock(StockOf(hovered)));
      DrawFormattedText(450, 454, g_white, _("決算ごとに %+.1f"),
                        static_cast<std::size_t>(hovered) < g_perTick.size() ? g_perTick[hovered] : 0.0);
    }
  }
  DrawStatusLine();
  FlipScreen();
}

Scene_Base* Scene_ResourceView::Update() {
  Cell cell;
  StartFrame(&cell);
  Draw();
  if (Scene_Base* next = TabChipSwitch(kTabResources)) return next;
  if (Scene_Base* next = PickBuilding(cell)) return next;
  // Comes after PickBuilding, which answers presses over the map; here the pointer must be over
  // the panel. The card's index is passed on as the index in g_goods.
  if (CleanLeftClick() && PointerOverPanel()) {
    const int card = ResourceCardAt(g_mouseX, g_mouseY);
    if (card >= 0) return SwitchScene(new Scene_ResourceTrade(card));
  }
  HandleRotateButtons();
  FinishFrame();
  return this;
}
