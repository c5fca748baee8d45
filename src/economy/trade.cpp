#include "economy/trade.h"

#include <cmath>
#include <cstdint>

#include "economy/checked.h"

namespace {

// Money is an int, so one trade never needs more units than this.
constexpr double kMostUnits = 2147483647.0;

// Moves `units` (negative: the other way) into the stock for `unitPrice` each.
void Exchange(Town& town, Good& good, std::int64_t units, std::int64_t unitPrice) {
  good.stock = BoundedStock(good.stock + static_cast<double>(units));
  town.money = SaturateToInt(std::int64_t{town.money} - units * unitPrice);
}

}  // namespace

int SellPrice(int price) { return static_cast<int>(price * 0.5); }

void BuyResource(Town& town, int resourceIndex, int quantity) {
  Good* good = town.GoodAt(resourceIndex);
  if (good == nullptr || !good->type) return;
  const std::int64_t price = good->type->price;
  // Nothing for a free or negative price: the fallback would divide by it. Nothing either
  // without the money for one unit: with money below zero the fallback's count is negative,
  // and "buying" would sell at the full price.
  if (price <= 0 || town.money < price) return;
  if (town.money >= quantity * price) {
    Exchange(town, *good, quantity, price);
  } else if (quantity > 1) {
    Exchange(town, *good, town.money / price, price);  // as many as the money pays for
  }
}

void SellResource(Town& town, int resourceIndex, int quantity) {
  Good* good = town.GoodAt(resourceIndex);
  if (good == nullptr || !good->type) return;
  const std::int64_t price = SellPrice(good->type->price);
  const double stock = good->stock;
  if (stock >= quantity) {
    Exchange(town, *good, -quantity, price);
  } else if (quantity > 1 && stock >= 1) {
    // Every whole unit; the fraction stays. A stock under one unit sells nothing (a negative
    // one would otherwise be "sold" by buying at half price).
    // Capped, so a huge loaded stock neither overflows the count nor the money it fetches.
    Exchange(town, *good, -static_cast<std::int64_t>(std::fmin(std::trunc(stock), kMostUnits)),
             price);
  }
}
