// Buying and selling: full steps, the fallback to as many whole units as possible, refusals,
// negative money and prices of 0 or less.
#include <gtest/gtest.h>

#include "economy/trade.h"
#include "town_fixture.h"

namespace {

using Trade = SmallTown;

TEST_F(Trade, BuysAndSellsByTheRules) {
  struct TradeCase {
    const char* what;
    bool buy;
    int quantity, price, money;
    double stock;
    int moneyAfter;
    double stockAfter;
  };
  // Buying 5 at 20 with 75 would cost 100, so 75 / 20 gives 3 whole units for 60 and leaves 15.
  // Selling works at half the price: 5 of a stock of 3.6 at 15 become 3 units at 7, which bring 21
  // and leave 0.6.
  const TradeCase cases[] = {
      {"buy 1", true, 1, 20, 75, 0, 55, 1},
      {"buy 5 falls back to 3 units", true, 5, 20, 75, 0, 15, 3},
      {"buy 10 falls back the same way", true, 10, 20, 75, 0, 15, 3},
      {"buy 5 in full", true, 5, 20, 100, 0, 0, 5},
      {"buy 1 without the money", true, 1, 20, 19, 0, 19, 0},
      {"buy 5 without the money for one", true, 5, 20, 19, 0, 19, 0},
      {"buy 10 without the money for one", true, 10, 20, 19, 0, 19, 0},
      {"buy 1 with negative money", true, 1, 20, -45, 4, -45, 4},
      {"buy 5 with negative money buys nothing", true, 5, 20, -45, 4, -45, 4},
      // Once sold 5 units at the full price and brought the money up to 0.
      {"buy 10 with -100 money buys nothing", true, 10, 20, -100, 7, -100, 7},
      {"buy at price 0 does nothing", true, 1, 0, 50, 2, 50, 2},
      {"buy 5 at price 0 does nothing", true, 5, 0, 50, 2, 50, 2},
      {"buy 10 at a negative price does nothing", true, 10, -5, 50, 2, 50, 2},
      {"sell 1 at half of 15", false, 1, 15, 0, 3.6, 7, 2.6},
      {"sell 5 sells the 3 whole units", false, 5, 15, 0, 3.6, 21, 0.6},
      {"sell 1 below one unit", false, 1, 15, 0, 0.6, 0, 0.6},
      {"sell 10 below one unit", false, 10, 15, 0, 0.6, 0, 0.6},
      {"sell 5 of 4.5 sells 4", false, 5, 15, 0, 4.5, 28, 0.5},
      {"sell 10 in full", false, 10, 15, 0, 12, 70, 2},
      {"sell 5 of a negative stock sells nothing", false, 5, 15, 100, -3.2, 100, -3.2},
      {"sell 1 of a negative stock sells nothing", false, 1, 15, 100, -3.2, 100, -3.2},
  };
  for (const TradeCase& c : cases) {
    // Price, money and stock are set anew for each row, so no row depends on the one before it.
    g_goods[kWood].type->price = c.price;
    g_money = c.money;
    g_goods[kWood].stock = c.stock;
    if (c.buy)
      BuyResource(g_town, kWood, c.quantity);
    else
      SellResource(g_town, kWood, c.quantity);
    EXPECT_EQ(g_money, c.moneyAfter) << c.what;
    // Stock is a double, and 3.6 - 1 need not equal 2.6 to the last bit, hence the tolerance;
    // money is whole and compared exactly.
    EXPECT_NEAR(g_goods[kWood].stock, c.stockAfter, 1e-9) << c.what;
  }
}

// Half of 15 is 7.5 and is cut down to 7; by the same rule a price of 1 gives 0.
TEST_F(Trade, SellingPriceIsHalfCutDown) {
  EXPECT_EQ(SellPrice(15), 7);
  EXPECT_EQ(SellPrice(20), 10);
  EXPECT_EQ(SellPrice(1), 0);
  EXPECT_EQ(SellPrice(0), 0);
}

// SetUp makes two goods, with indexes 0 and 1, so 5 lies past the end and -1 before the start.
TEST_F(Trade, AnUnknownResourceTradesNothing) {
  g_money = 100;
  BuyResource(g_town, 5, 1);
  SellResource(g_town, -1, 1);
  EXPECT_EQ(g_money, 100);
}

}  // namespace
