// One resource definition of the resource catalogue. Its position in the catalogue (and in a town's goods) is its
// resource index; files refer to it by name.
#pragma once
#include <string>

struct ResourceType {
  std::string name;  // as the catalogue spells it; files refer to the resource by it
  int img = -1;      // image handle of the resource's picture, -1 when it failed to load
  int price = 0;     // money for one unit bought; sold at half

  ResourceType(std::string catalogueName, int image, int unitPrice)
      : name(std::move(catalogueName)), img(image), price(unitPrice) {}
  std::string GetName() const { return name; }
};
