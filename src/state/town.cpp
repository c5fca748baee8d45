/*
 * Compares towns by value and moves goods between their combined form and the separate lists of
 * types and stocks. Position ties these forms together: entry i of either list belongs to
 * goods[i], so the order must survive each conversion.
 */
#include "state/town.h"

#include <algorithm>
#include <stdexcept>
#include <string>

bool Town::operator==(const Town& other) const {
  const auto sameBuilding = [](const std::shared_ptr<Building>& a,
                               const std::shared_ptr<Building>& b) {
    // Two null pointers count as equal; one null and one building do not, and neither is
    // dereferenced.
    return a == b || (a && b && *a == *b);
  };
  // std::equal gets both ends of both lists, so lists of different length are unequal and neither
  // is read past its end.
  return money == other.money && stage == other.stage && goods == other.goods &&
         std::equal(buildings.begin(), buildings.end(), other.buildings.begin(),
                    other.buildings.end(), sameBuilding) &&
         terrain == other.terrain && clock == other.clock && lastIncome == other.lastIncome &&
         figures == other.figures;
}

Good* Town::GoodAt(int index) {
  return index >= 0 && index < static_cast<int>(goods.size()) ? &goods[index] : nullptr;
}

const Good* Town::GoodAt(int index) const {
  return index >= 0 && index < static_cast<int>(goods.size()) ? &goods[index] : nullptr;
}

std::vector<Good> GoodsOf(const std::vector<std::shared_ptr<ResourceType>>& types) {
  std::vector<Good> goods;
  goods.reserve(types.size());
  // The type is shared with the catalogue, not cloned, which lets Good's pointer comparison match
  // goods made from the same catalogue.
  for (const auto& type : types) goods.push_back(Good{type, 0.0});
  return goods;
}

std::vector<std::shared_ptr<ResourceType>> GoodTypes(const std::vector<Good>& goods) {
  std::vector<std::shared_ptr<ResourceType>> types;
  types.reserve(goods.size());
  for (const Good& good : goods) types.push_back(good.type);
  return types;
}

std::vector<double> Stocks(const Town& town) {
  std::vector<double> stocks;
  stocks.reserve(town.goods.size());
  for (const Good& good : town.goods) stocks.push_back(good.stock);
  return stocks;
}

void SetStocks(Town& town, const std::vector<double>& stocks) {
  // Checked before the first write, so a list of the wrong length throws and leaves the town
  // unchanged.
  if (stocks.size() != town.goods.size())
    throw std::logic_error("SetStocks: " + std::to_string(stocks.size()) + " stocks for " +
                           std::to_string(town.goods.size()) + " goods");
  for (std::size_t i = 0; i < stocks.size(); ++i) town.goods[i].stock = stocks[i];
}
