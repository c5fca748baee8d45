// Stocks on the status line are whole numbers, truncated toward zero.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "view/status_line.h"

namespace {

TEST(StatusLine, ShowsStocksTruncatedTowardZero) {
  struct StockCase {
    double amount;
    int shown;
  };
  const StockCase cases[] = {
      {2.9, 2}, {-0.5, 0}, {-1.5, -1}, {50.0, 50}, {0.0, 0},
      {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, 0},  // never undefined, whatever the economy did
  };
  for (const StockCase& c : cases) EXPECT_EQ(ShownStock(c.amount), c.shown) << c.amount;
}

}  // namespace
