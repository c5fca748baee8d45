#include "view/status_line.h"

#include <climits>
#include <cstring>

#include "state/game_state.h"
#include "state/goods_names.h"
#include "platform/platform.h"

namespace {

struct StockSlot {
  const char* name;  // matched to resource names byte for byte
  int left;          // x of the icon; the number follows 16 pixels to the right
};
constexpr StockSlot kStockSlots[] = {{kGoodWood, 150}, {kGoodStone, 250}, {kGoodTools, 350}};

}  // namespace

int ShownStock(double amount) {
  if (!(amount > INT_MIN)) return amount < 0 ? INT_MIN : 0;  // also NaN
  if (amount >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(amount);
}

void DrawStatusStrip() {}

void DrawStatusOverlays() {}

void DrawStatusLine() {
  DrawStatusStrip();
  DrawImageStretched(0, 0, 16, 16, g_moneyImage, true);
  DrawFormattedText(16, 0, g_white, "%d", g_money);
  for (const StockSlot& slot : kStockSlots) {
    const size_t nameLength = std::strlen(slot.name);
    // Walks the whole catalogue: a second resource of the same name is drawn over the first.
    for (size_t i = 0; i < g_resourceTypes.size(); ++i) {
      const ResourceType& type = *g_resourceTypes[i];
      if (type.name.size() != nameLength || type.name != slot.name) continue;
      DrawImageStretched(slot.left, 0, slot.left + 16, 16, type.img, true);
      const double amount = i < g_resourceAmounts.size() ? g_resourceAmounts[i] : 0.0;
      DrawFormattedText(slot.left + 16, 0, g_white, "%d", ShownStock(amount));
    }
  }
  DrawStatusOverlays();
}
