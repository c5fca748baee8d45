/*
 * Adds up the income entries of all placed buildings per good, passing over unknown types, goods
 * the town lacks and non-finite amounts, as the tick does.
 */
#include "economy/net_income.h"

#include <cmath>

#include "economy/checked.h"

void NetIncomePerTick(const Town& town, std::vector<double>* perGood) {
  perGood->assign(town.goods.size(), 0.0);
  for (const auto& building : town.buildings) {
    const BuildingType* type = FindBuildingType(building->type);
    if (!type) continue;
    for (const ResourceIncome& income : type->incomeResources)
      if (HasStock(town, income.resource) && std::isfinite(income.amount))
        (*perGood)[income.resource] += income.amount;
  }
}
