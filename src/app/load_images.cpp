/*
 * Cuts or loads each interface picture into the image globals, then decides whether the game can
 * go on. LoadImages runs through the pictures in a fixed order without stopping at a failure, and
 * looks at the results only at the end. LoadSheet and UsableSheet share one convention: a tile
 * still holding kFailedImage did not load. PictureProblem decodes the file again to find the
 * reason, so that cost falls only on a failure.
 */
#include "app/load_images.h"

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "state/game_state.h"

void LoadSheet(const char* relativePath, int count, std::vector<int>* tiles) {
  // Every tile starts as failed, so the vector has its full length whatever the load does. A count
  // of zero or less leaves it empty and keeps the division below from dividing by zero.
  tiles->assign(count > 0 ? count : 0, kFailedImage);
  if (count <= 0) return;
  const std::string path = DataPath(relativePath);
  // Measured from the file's header: the sheet is decoded once, when it is cut.
  int width = 0, height = 0;
  ReadImageFileSize(path, &width, &height);
  LoadImageTiles(path, count, count, 1, width / count, height, tiles->data());
}

std::string PictureProblem(const std::string& path) {
  int width = 0, height = 0;
  std::string problem;
  if (!DecodeImageFile(path, &width, &height, &problem)) return problem;
  return _("描画に使えません");  // it decodes, but the renderer would not hold it
}

namespace {

// The sentence for a sheet without which the map or the tabs would draw nothing.
Done UsableSheet(const char* relativePath, const std::vector<int>& tiles) {
  // Only the first tile is tested, and an empty sheet counts as not loaded.
  if (!tiles.empty() && tiles[0] != kFailedImage) return {};
  return Problem{Format(_("%s を読み込めません: %s"), relativePath,
                        PictureProblem(DataPath(relativePath)).c_str())};
}

}  // namespace

Done LoadImages() {
  const int chipCount = g_config[kChipVariety] > 0 ? g_config[kChipVariety] : 0;
  g_chipImages.assign(chipCount, kFailedImage);
  if (chipCount > 0)
    LoadImageTiles(DataPath("img/Chip.png"), chipCount, chipCount, 1, g_config[kChipWidth],
                   g_config[kChipHeight] + g_config[kChipLength], g_chipImages.data());
  g_sideImage = LoadImage(DataPath("img/side.png"));
  g_resourceBackImage = LoadImage(DataPath(kResourceCardFile));
  LoadSheet(kTabSheetFile, g_config[kInfoVariety], &g_infoChipImages);
  g_moneyImage = LoadImage(DataPath("img/money.png"));
  LoadSheet(kRotateSheet.file, kRotateSheet.count, &g_rotateImages);
  LoadSheet(kNumberSheet.file, kNumberSheet.count, &g_numChipImages);
  LoadSheet(kEvolveSheet.file, kEvolveSheet.count, &g_permEvolveImages);
  g_eraseImage = LoadImage(DataPath("img/erase.png"));
  // Asked before the sheets are judged, so a refusal over the budget is reported as such and not
  // as a sheet that failed.
  if (std::string refusal = PictureBudgetRefusal(); !refusal.empty()) return Problem{refusal};
  if (Done chips = UsableSheet("img/Chip.png", g_chipImages); !chips) return chips;
  return UsableSheet("img/infochip.png", g_infoChipImages);
}
