#include "data/catalogue_images.h"

std::string CatalogueImagePath(const std::string& dataDir, const std::string& name) {
  return dataDir + "/img/" + name;
}

int LoadCatalogueImage(const ImageLoader& images, const std::string& dataDir,
                       const std::string& name) {
  return images.loadImage(CatalogueImagePath(dataDir, name));
}

void LoadDirectionStrip(const ImageLoader& images, const std::string& dataDir,
                        const std::string& name, int handles[4]) {
  for (int i = 0; i < 4; ++i) handles[i] = -1;
  const std::string path = CatalogueImagePath(dataDir, name);
  // Measured from the file's header: the strip is decoded once, when it is cut.
  int width = 0, height = 0;
  if (!images.measureFile(path, &width, &height)) return;
  int cut[4] = {-1, -1, -1, -1};
  if (images.loadImageTiles(path, 4, 4, 1, width / 4, height, cut) != 0) return;
  for (int i = 0; i < 4; ++i) handles[i] = cut[i];
}
