/*
 * Turns a picture name from a catalogue into image handles. Both loading functions test the name
 * first, then build the path, and only then ask the image loader for anything; a failure at any of
 * these steps leaves the caller with -1.
 */
#include "data/catalogue_images.h"

#include "i18n/format.h"
#include "i18n/translate.h"

bool PictureNameStaysInside(const std::string& name) {
  if (!name.empty() && name[0] == '/') return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = name.find('/', start);
    // Whole parts between slashes are compared, so "a/../b" is refused while "a..b" passes.
    if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
      return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

std::string OutsidePictureNameText(const std::string& name) {
  return Format(_("画像の名前 \"%s\" は img フォルダの外を指しています"), name.c_str());
}

std::string CatalogueImagePath(const std::string& dataDir, const std::string& name) {
  return dataDir + "/img/" + name;
}

int LoadCatalogueImage(const ImageLoader& images, const std::string& dataDir,
                       const std::string& name) {
  if (!PictureNameStaysInside(name)) return -1;
  return images.loadImage(CatalogueImagePath(dataDir, name));
}

void LoadDirectionStrip(const ImageLoader& images, const std::string& dataDir,
                        const std::string& name, int handles[4]) {
  for (int i = 0; i < 4; ++i) handles[i] = -1;
  if (!PictureNameStaysInside(name)) return;
  const std::string path = CatalogueImagePath(dataDir, name);
  // Measured from the file's header: the strip is decoded once, when it is cut.
  int width = 0, height = 0;
  if (!images.measureFile(path, &width, &height)) return;
  // The cut goes into a local array first, so a call that fails after writing some handles still
  // leaves the caller's four at -1.
  int cut[4] = {-1, -1, -1, -1};
  if (images.loadImageTiles(path, 4, 4, 1, width / 4, height, cut) != 0) return;
  for (int i = 0; i < 4; ++i) handles[i] = cut[i];
}
