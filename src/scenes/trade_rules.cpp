#include "scenes/trade_rules.h"

#include <cmath>
#include <cstdint>

#include "state/game_state.h"
#include "economy/checked.h"

namespace {

// Money is an int, so one trade never needs more units than this.
constexpr double kMostUnits = 2147483647.0;

bool KnownResource(int index) {
  return index >= 0 && index < static_cast<int>(g_goods.size()) && HasStock(index);
}

// Moves `units` (negative: the other way) into the stock for `unitPrice` each.
void Exchange(int resourceIndex, std::int64_t units, std::int64_t unitPrice) {
  double& stock = g_goods[resourceIndex].stock;
  stock = BoundedStock(stock + static_cast<double>(units));
  g_money = SaturateToInt(std::int64_t{g_money} - units * unitPrice);
}

}  // namespace

int SellPrice(int price) { return static_cast<int>(price * 0.5); }

void BuyResource(int resourceIndex, int quantity) {
  if (!KnownResource(resourceIndex)) return;
  const std::int64_t price = g_goods[resourceIndex].type->price;
  // Nothing for a free or negative price: the fallback would divide by it. Nothing either
  // without the money for one unit: with money below zero the fallback's count is negative,
  // and "buying" would sell at the full price.
  if (price <= 0 || g_money < price) return;
  if (g_money >= quantity * price) {
    Exchange(resourceIndex, quantity, price);
  } else if (quantity > 1) {
    Exchange(resourceIndex, g_money / price, price);  // as many as the money pays for
  }
}

void SellResource(int resourceIndex, int quantity) {
  if (!KnownResource(resourceIndex)) return;
  const std::int64_t price = SellPrice(g_goods[resourceIndex].type->price);
  const double stock = g_goods[resourceIndex].stock;
  if (stock >= quantity) {
    Exchange(resourceIndex, -quantity, price);
  } else if (quantity > 1 && stock >= 1) {
    // Every whole unit; the fraction stays. A stock under one unit sells nothing (a negative
    // one would otherwise be "sold" by buying at half price).
    // Capped, so a huge loaded stock neither overflows the count nor the money it fetches.
    Exchange(resourceIndex, -static_cast<std::int64_t>(std::fmin(std::trunc(stock), kMostUnits)),
             price);
  }
}
