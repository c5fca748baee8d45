/*
 * Trades one resource in fixed quantities from two rows of buttons. Picture sizes are measured on
 * each use and passed through LayOutTrade and TradeButtonRect, which serve drawing, tooltips and
 * presses alike, so what is seen and what reacts stay together. Update draws, tests the ways out,
 * and then offers a clean click to the buying row and the selling row.
 */
#include "scenes/scene_resource_trade.h"

#include "state/game_state.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_resource_view.h"
#include "scenes/tab_scenes.h"
#include "economy/trade.h"
#include "view/tooltips.h"
#include "view/picture_size.h"
#include "view/side_frame.h"
#include "view/frame.h"
#include "view/map_cursor.h"
#include "view/status_line.h"
#include "platform/sound.h"

namespace {

// Sizes taken from the loaded pictures; the layout is worked out from these instead of fixed
// numbers.
struct TradeSizes {
  int chipHeight = 0;
  int cardWidth = 0;
  int cardHeight = 0;
  int buttonWidth = 0;
  int buttonHeight = 0;
};

TradeSizes MeasureTrade() {
  TradeSizes sizes;
  sizes.chipHeight = TabChipSize().height;
  const PictureSize card = SizeOfPicture(g_resourceBackImage);
  sizes.cardWidth = card.width;
  sizes.cardHeight = card.height;
  const PictureSize button = SizeOfFirst(g_numChipImages);
  sizes.buttonWidth = button.width;
  sizes.buttonHeight = button.height;
  return sizes;
}

// Applies `trade` for the button of the row under the mouse, if any.
void TradeOnRow(int rowTop, const TradeSizes& sizes, int resourceIndex,
                void (*trade)(Town& town, int resourceIndex, int quantity)) {
  // Leaves early when the mouse is above or below this row; the bottom line counts as inside.
  if (g_mouseY < rowTop || g_mouseY > rowTop + sizes.buttonHeight) return;
  for (int j = 0; j < static_cast<int>(g_numChipImages.size()); ++j) {
    const int quantity = TradeQuantity(j);
    // Button pictures beyond the third have quantity 0 and are passed over, so adding pictures
    // alone adds no trades.
    if (quantity == 0) continue;
    Rect button = TradeButtonRect(rowTop, j, sizes.cardWidth, sizes.buttonWidth, sizes.buttonHeight);
    if (!button.Contains(g_mouseX, g_mouseY)) continue;
    // The trade's outcome is read from the money: if the sum is the same afterwards, the refusal
    // sound plays.
    const int moneyBefore = g_money;
    trade(g_town, resourceIndex, quantity);
    PlaySound(g_money != moneyBefore ? Sound::Trade : Sound::Refuse);
  }
}

}  // namespace

// For a chip height of 30 this gives card 70, stock 110, buying price 136, buying row 162, selling
// price 202 and selling row 218. The values fill TradeLayout by position, so they must keep the
// order of its fields.
TradeLayout LayOutTrade(int chipHeight) {
  const int h = chipHeight;
  return {2 * h + 10, 3 * h + 20, 3 * h + 46, 3 * h + 72, 4 * h + 82, 4 * h + 98};
}

// The step between buttons comes from the card's width, not the button's: a card 32 wide puts them
// at 450, 492 and 534. Draw repeats this formula for the pictures, so the two must change
// together.
Rect TradeButtonRect(int rowTop, int j, int cardWidth, int buttonWidth, int buttonHeight) {
  const int left = 450 + j * (cardWidth + 10);
  return {left, rowTop, left + buttonWidth, rowTop + buttonHeight};
}

// Out of range numbers on either side give 0, which callers take as no trade.
int TradeQuantity(int button) {
  constexpr int kQuantities[] = {1, 5, 10};
  return button >= 0 && button < 3 ? kQuantities[button] : 0;
}

void Scene_ResourceTrade::Draw() {
  ClearScreen();
  DrawMap();
  DrawBuildingCursor(false);
  DrawSideFrame();
  const TradeSizes sizes = MeasureTrade();
  const TradeLayout layout = LayOutTrade(sizes.chipHeight);
  // Guards the lookups in g_goods. With an index outside it the card, name, stock and prices are
  // left out, while the button rows are still drawn.
  const bool known = resourceIndex >= 0 && resourceIndex < static_cast<int>(g_goods.size());
  if (known) {
    const ResourceType& type = *g_goods[resourceIndex].type;
    const double stock =
        resourceIndex < static_cast<int>(g_goods.size()) ? g_goods[resourceIndex].stock : 0.0;
    DrawImage(450, layout.cardTop, g_resourceBackImage, true);
    DrawImage(450, layout.cardTop, type.img, true);
    // The name right of the card, on its middle line.
    DrawText(450 + sizes.cardWidth + 10, layout.cardTop + (sizes.cardHeight - 16) / 2,
             ContentName(type.name), g_white, 0);
    DrawFormattedText(450, layout.stockY, g_white, _("保有量:%d"), ShownStock(stock));
    DrawFormattedText(450, layout.buyPriceY, g_white, _("購入:%d"), type.price);
    DrawFormattedText(450, layout.sellPriceY, g_white, _("売却:%d"), SellPrice(type.price));
  }
  for (int j = 0; j < static_cast<int>(g_numChipImages.size()); ++j) {
    const int left = 450 + j * (sizes.cardWidth + 10);
    DrawImage(left, layout.buyRowTop, g_numChipImages[j], true);
    DrawImage(left, layout.sellRowTop, g_numChipImages[j], true);
    if (const int quantity = TradeQuantity(j); quantity > 0) {
      // Uses the same rectangle as TradeOnRow, so the tip appears exactly where a click trades.
      AddScreenTooltip(TradeButtonRect(layout.buyRowTop, j, sizes.cardWidth, sizes.buttonWidth,
                                       sizes.buttonHeight),
                       N_("%d 個買います"), quantity);
      AddScreenTooltip(TradeButtonRect(layout.sellRowTop, j, sizes.cardWidth, sizes.buttonWidth,
                                       sizes.buttonHeight),
                       N_("%d 個売ります"), quantity);
    }
  }
  DrawStatusLine();
  FlipScreen();
}

Scene_Base* Scene_ResourceTrade::Update() {
  Cell cell;
  StartFrame(&cell);
  Draw();
  if (RightPress()) return SwitchScene(new Scene_ResourceView);
  if (Scene_Base* next = SideFrameSwitch(kTabNone)) return next;
  if (Scene_Base* next = PickBuilding(cell)) return next;
  if (CleanLeftClick()) {
    const TradeSizes sizes = MeasureTrade();
    const TradeLayout layout = LayOutTrade(sizes.chipHeight);
    // Both rows are tried in turn; the height test in TradeOnRow drops the one the mouse is not
    // on. That holds while buttons are shorter than the distance between the row tops, chip height
    // + 26.
    TradeOnRow(layout.buyRowTop, sizes, resourceIndex, BuyResource);
    TradeOnRow(layout.sellRowTop, sizes, resourceIndex, SellResource);
  }
  FinishFrame();
  return this;
}
