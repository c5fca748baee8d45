#include "app/scene_init.h"

#include "app/config_reader.h"
#include "state/game_state.h"
#include "app/load_images.h"
#include "app/run_settings.h"
#include "app/starting_state.h"
#include "data/building_loader.h"
#include "data/image_loader.h"
#include "data/resource_loader.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "scenes/scene_option.h"
#include "scenes/scene_select_building.h"

namespace {

// The game's name, the same in every language.
constexpr char kWindowTitle[] = "ミルタナ(仮)";

Scene_Base* Fail(const std::string& message) {
  if (!message.empty()) ShowMessageBox(message, _("エラー"));
  g_exitCode = 1;
  return nullptr;
}

}  // namespace

Scene_Base* Scene_Init::Update() {
  SetWindowTitle(kWindowTitle);
  SetWindowedMode(1);
  if (InitPlatform() == -1) return Fail("");  // the platform has said why on stderr
  SetDrawTarget(kBackBuffer);
  SetFontType(1);

  g_config = ReadConfig(DataPath("config.txt"));
  if (g_config.empty()) return Fail(_("コンフィグファイルの読み込みに失敗しました"));
  const std::string problem = ConfigProblem(g_config);
  if (!problem.empty()) return Fail(problem);

  LoadImages();
  const ImageLoader images{&LoadImage, &GetImageSize, &LoadImageTiles};
  std::string error;
  g_resourceTypes = LoadResourceTypes(g_dataDir, images, &error);
  if (!error.empty()) return Fail(error);
  // Building definitions name resources, so they come second.
  g_buildingTypes = LoadBuildingTypes(g_dataDir, g_resourceTypes, images, &error);
  if (!error.empty()) return Fail(error);

  SetStartingState();
  // A save named on the command line; one that cannot be loaded is reported and play starts fresh.
  if (!g_startSavePath.empty()) LoadGameAtStart(g_startSavePath);
  return new Scene_SelectBuilding;
}
