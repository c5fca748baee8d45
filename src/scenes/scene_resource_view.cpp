#include "scenes/scene_resource_view.h"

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

double StockOf(size_t index) {
  return index < g_goods.size() ? g_goods[index].stock : 0.0;
}

}  // namespace

Rect ResourceCardRect(int index, int chipHeight, int cardWidth, int cardHeight) {
  const int left = 450 + (index % 4) * (cardWidth + 10);
  const int top = 2 * chipHeight + 20 + (index / 4) * (cardHeight + 10);
  return {left, top, left + cardWidth, top + cardHeight};
}

int ResourceCardAt(int x, int y) {
  const CardSizes sizes = MeasureCards();
  for (int i = 0; i < static_cast<int>(g_goods.size()); ++i)
    if (ResourceCardRect(i, sizes.chipHeight, sizes.width, sizes.height).Contains(x, y)) return i;
  return -1;
}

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
  for (size_t i = 0; i < g_goods.size(); ++i) {
    const Rect card = ResourceCardRect(static_cast<int>(i), sizes.chipHeight, sizes.width, sizes.height);
    DrawImage(card.left, card.top, g_resourceBackImage, true);
    DrawImage(card.left, card.top, g_goods[i].type->img, true);
    // The box includes both corners: the bar covers the card image's last two columns and the
    // rows from the gauge top down to the image's last row, none at all for an empty gauge.
    const int top = GaugeTop(StockOf(i), card.top, sizes.height);
    if (top < card.bottom) DrawBox(card.right - 2, top, card.right - 1, card.bottom - 1, g_red, true);
  }
  if (PointerOverPanel()) {
    const int hovered = ResourceCardAt(g_mouseX, g_mouseY);
    if (hovered >= 0)
      DrawFormattedText(450, 454, g_white, "%s:%d", ContentName(g_goods[hovered].type->name),
                        ShownStock(StockOf(hovered)));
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
  if (CleanLeftClick() && PointerOverPanel()) {
    const int card = ResourceCardAt(g_mouseX, g_mouseY);
    if (card >= 0) return SwitchScene(new Scene_ResourceTrade(card));
  }
  HandleRotateButtons();
  FinishFrame();
  return this;
}
