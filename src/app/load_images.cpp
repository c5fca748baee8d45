#include "app/load_images.h"

#include "state/game_state.h"
#include "platform/platform.h"

void LoadSheet(const char* relativePath, int count, std::vector<int>* tiles) {
  tiles->assign(count > 0 ? count : 0, kFailedImage);
  if (count <= 0) return;
  const std::string path = DataPath(relativePath);
  // Measured from the file's header: the sheet is decoded once, when it is cut.
  int width = 0, height = 0;
  ReadImageFileSize(path, &width, &height);
  LoadImageTiles(path, count, count, 1, width / count, height, tiles->data());
}

void LoadImages() {
  const int chipCount = g_config[kChipVariety] > 0 ? g_config[kChipVariety] : 0;
  g_chipImages.assign(chipCount, kFailedImage);
  if (chipCount > 0)
    LoadImageTiles(DataPath("img/Chip.png"), chipCount, chipCount, 1, g_config[kChipWidth],
                   g_config[kChipHeight] + g_config[kChipLength], g_chipImages.data());
  g_sideImage = LoadImage(DataPath("img/side.png"));
  g_resourceBackImage = LoadImage(DataPath("img/resourceback.png"));
  LoadSheet("img/infochip.png", g_config[kInfoVariety], &g_infoChipImages);
  g_moneyImage = LoadImage(DataPath("img/money.png"));
  LoadSheet("img/rotate.png", 2, &g_rotateImages);
  LoadSheet("img/numchip.png", 3, &g_numChipImages);
  LoadSheet("img/permevolve.png", 2, &g_permEvolveImages);
  g_eraseImage = LoadImage(DataPath("img/erase.png"));
}
