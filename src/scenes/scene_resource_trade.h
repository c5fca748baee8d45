// The trade screen for one resource: its card and name, stock, buying price with buttons for 1, 5 and 10
// units, and selling price with the same three buttons. A right press anywhere returns to the
// resource list.
#pragma once
#include "scenes/scene_base.h"
#include "view/rect.h"

class Scene_ResourceTrade : public Scene_Base {
 public:
  explicit Scene_ResourceTrade(int traded) : resourceIndex(traded) {}
  void Draw() override;
  Scene_Base* Update() override;

  int resourceIndex;  // index in g_goods
};

// Where the screen's parts go for tab chip height h, card width cw and button size nw x nh.
struct TradeLayout {
  int cardTop = 0;
  int stockY = 0;
  int buyPriceY = 0;
  int buyRowTop = 0;
  int sellPriceY = 0;
  int sellRowTop = 0;
};
TradeLayout LayOutTrade(int chipHeight);
// Quantity button j of a row (inclusive): 10 pixels apart at the card's width.
Rect TradeButtonRect(int rowTop, int j, int cardWidth, int buttonWidth, int buttonHeight);
// Units a quantity button trades: 1, 5, 10; 0 for further buttons, which do nothing.
int TradeQuantity(int button);
