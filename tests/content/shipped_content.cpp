/*
 * Stands in for the game's image loading with PNG headers alone, so the catalogues can be read
 * without a display. Each successful load appends a path and size to one shared table and returns
 * the new entry count as the handle, which the size and path lookups later turn back into an
 * entry. Loading the content goes config, goods, then buildings, because the building loader takes
 * the goods as input, and it stops at the first failure. The table is not emptied between loads,
 * so earlier handles stay valid and new ones keep counting up.
 */
#include "support/succeeds.h"
#include "shipped_content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/config_reader.h"
#include "state/game_state.h"
#include "state/starting_state.h"
#include "data/building_loader.h"
#include "data/resource_loader.h"
#include "support/test_paths.h"

namespace {

struct KnownImage {
  std::string path;
  int width, height;
};
std::vector<KnownImage> g_images;  // handle h is entry h - 1

// Width and height from the PNG's IHDR chunk; false when the file is not a PNG.
bool PngSize(const std::string& path, int* width, int* height) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24];
  // The 24 bytes end exactly where the height does: 8 of signature, 4 of chunk length, 4 of chunk
  // type, then width at 16 and height at 20, both big-endian. A shorter file fails here.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, header)) return false;
  auto be32 = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  *width = be32(16);
  *height = be32(20);
  return true;
}

int Load(const std::string& path) {
  int w, h;
  if (!PngSize(path, &w, &h)) return -1;
  g_images.push_back({path, w, h});
  return static_cast<int>(g_images.size());
}

int LoadTiles(const std::string& path, int total, int across, int down, int tileWidth,
              int tileHeight, int* handles) {
  int w, h;
  // Four tiles of 32 across need 128 pixels, so a sheet 130 wide fits. An unreadable or too small
  // sheet sets all the handles to -1.
  bool fits = PngSize(path, &w, &h) && across * tileWidth <= w && down * tileHeight <= h;
  for (int i = 0; i < total; ++i) {
    if (fits) {
      g_images.push_back({path + "#" + std::to_string(i), tileWidth, tileHeight});
      handles[i] = static_cast<int>(g_images.size());
    } else {
      handles[i] = -1;
    }
  }
  return fits ? 0 : -1;
}

}  // namespace

std::string ContentDir() { return SourcePath("content"); }

ImageLoader SizeOnlyImageLoader() { return {Load, ImageSize, LoadTiles, PngSize}; }

void ImageSize(int handle, int* width, int* height) {
  bool known = handle >= 1 && handle <= static_cast<int>(g_images.size());
  *width = known ? g_images[handle - 1].width : 0;
  *height = known ? g_images[handle - 1].height : 0;
}

std::string ImagePath(int handle) {
  return handle >= 1 && handle <= static_cast<int>(g_images.size()) ? g_images[handle - 1].path
                                                                      : "(no image)";
}

void LoadShippedContent() {
  const Result<std::vector<int>> config = ReadConfig(ContentDir() + "/config.txt");
  // A failed ASSERT returns from this function only; the calling test runs on unless it checks for
  // a fatal failure.
  ASSERT_TRUE(config) << "content/config.txt cannot be read: " << config.problem();
  g_config = *config;
  ASSERT_EQ(g_config.size(), 6u);
  std::string error;
  const auto resourceTypes = ValueOr(LoadResourceTypes(ContentDir(), SizeOnlyImageLoader()), &error);
  ASSERT_EQ(error, "");
  g_goods = GoodsOf(resourceTypes);
  g_buildingTypes = ValueOr(LoadBuildingTypes(ContentDir(), resourceTypes, SizeOnlyImageLoader()), &error);
  ASSERT_EQ(error, "");
  g_buildings.clear();
  SetStartingState();
}
