#include "data/resource_loader.h"

#include "data/catalogue_images.h"
#include "data/count_caps.h"
#include "data/number_text.h"
#include "data/xml_file.h"

std::vector<std::shared_ptr<ResourceType>> ResourceTypesFromTree(const XMLNodes& root,
                                                                 const std::string& dataDir,
                                                                 const ImageLoader& images,
                                                                 std::string* refused) {
  std::vector<std::shared_ptr<ResourceType>> result;
  if (root.Children().size() > kMostGoodTypes) {
    if (refused) *refused = TooManyEntriesText(root.Name(), root.Children().size(), kMostGoodTypes);
    return result;
  }
  // A definition without "img" or "price" keeps the value of the one before it.
  int img = -1;
  int price = 0;
  for (const auto& definition : root.GetChildren()) {
    std::string name;
    for (const auto& key : definition->Children()) {
      const std::string value = ElementValue(*key);
      if (key->Name() == "name")
        name = value;
      else if (key->Name() == "img") {
        img = LoadCatalogueImage(images, dataDir, value);
        if (refused && refused->empty() && !PictureNameStaysInside(value))
          *refused = OutsidePictureNameText(value);
      }
      else if (key->Name() == "price")
        price = CatalogueInt(value);
    }
    result.push_back(std::make_shared<ResourceType>(name, img, price));
  }
  return result;
}

Result<std::vector<std::shared_ptr<ResourceType>>> LoadResourceTypes(const std::string& dataDir,
                                                                     const ImageLoader& images) {
  const Result<std::shared_ptr<XMLNodes>> root = LoadXMLFile(dataDir + "/resource.xml");
  if (!root) return Problem{dataDir + "/resource.xml: " + root.problem()};
  std::string refused;
  auto types = ResourceTypesFromTree(**root, dataDir, images, &refused);
  if (!refused.empty()) return Problem{dataDir + "/resource.xml: " + refused};
  return types;
}
