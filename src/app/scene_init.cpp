#include "app/scene_init.h"

#include <cstdio>
#include <string>

#include "app/config_reader.h"
#include "state/game_state.h"
#include "app/load_images.h"
#include "app/run_settings.h"
#include "state/starting_state.h"
#include "data/building_loader.h"
#include "data/image_loader.h"
#include "data/resource_loader.h"
#include "i18n/translate.h"
#include "save/autosave.h"
#include "platform/platform.h"
#include "scenes/scene_option.h"
#include "scenes/scene_select_building.h"
#include "scenes/scene_start_menu.h"
#include "view/message_dialog.h"
#include "view/view_centre.h"
#include "platform/sound.h"
#include "state/settings.h"
#include "i18n/format.h"
#include "save/settings_file.h"

namespace {

// The game's name, the same in every language.
constexpr char kWindowTitle[] = "ミルタナ(仮)";

// Ends start-up; `text` says what failed and `reason` why (nothing when the platform has said).
Scene_Base* Fail(const std::string& text = "", const std::string& reason = "") {
  if (!text.empty()) ShowMessage(_("エラー"), text, reason);
  g_exitCode = 1;
  return nullptr;
}

// What SDL's renderer turned out to be is kept in the settings, so later starts need not look
// again; a start that passed it over says so once.
void KeepFoundRenderer() {
  const std::string found = FoundRenderer();
  if (found.empty() || found == g_settings.foundRenderer || g_settingsPath.empty()) return;
  if (found == "software")
    std::fprintf(stderr, "mirutana: %s\n",
                 Format(_("描画: %s (%s)"), RendererInUse().c_str(), RendererReason().c_str()).c_str());
  g_settings.foundRenderer = found;
  if (!WriteSettingsFile(g_settingsPath, g_settings))
    std::fprintf(stderr, "mirutana: %s\n", SettingsWriteFailedText().c_str());
}

}  // namespace

Scene_Base* Scene_Init::Update() {
  SetWindowTitle(kWindowTitle);
  SetWindowedMode(g_settings.fullScreen ? 0 : 1);
  if (InitPlatform() == -1) return Fail();  // the platform has said why on stderr
  KeepFoundRenderer();
  SetDrawTarget(kBackBuffer);
  SetSoundVolume(g_settings.volume);
  SetSoundMuted(g_settings.muted);
  SetMusicOn(g_settings.music);
  OpenSound(DataPath("sound"));
  SetFontType(1);

  Result<ConfigReading> config = ReadConfigReport(DataPath("config.txt"));
  if (!config) return Fail(_("コンフィグファイルの読み込みに失敗しました"), config.problem());
  g_config = config->values;
  std::string problem = CheckConfigValues(g_config).problem();
  // Sheets too small for the values would cut into nothing: a black map, tabs out of reach.
  if (problem.empty())
    if (auto sheets = SheetProblems(g_config, g_dataDir); !sheets.empty()) problem = sheets[0];
  if (!problem.empty()) {
    // The lines read past and the keys never set are most often why a value is unusable.
    for (const std::string& note : ConfigReadingNotes(*config)) problem += "\n" + note;
    return Fail(_("コンフィグファイルの読み込みに失敗しました"), problem);
  }

  // Without the chips the map is black, without the tabs the goods and options (saving and
  // loading with them) are out of reach.
  if (const Done loaded = LoadImages(); !loaded)
    return Fail(_("画像を読み込めませんでした"), loaded.problem());
  // Building strips are decoded when first drawn: the first frame seldom shows them all.
  const ImageLoader images{&LoadImage, &GetImageSize, &LoadImageTilesWhenDrawn, &MeasurePictureFile};
  const auto resourceTypes = LoadResourceTypes(g_dataDir, images);
  if (!resourceTypes) return Fail(_("資源の定義を読み込めませんでした"), resourceTypes.problem());
  // Building definitions name resources, so they come second.
  auto buildingTypes = LoadBuildingTypes(g_dataDir, *resourceTypes, images);
  if (!buildingTypes) return Fail(_("建物の定義を読み込めませんでした"), buildingTypes.problem());
  g_buildingTypes = std::move(*buildingTypes);
  // Pictures each within their bound may still take too much together: refused, not half drawn.
  if (std::string refusal = PictureBudgetRefusal(); !refusal.empty())
    return Fail(_("画像を読み込めませんでした"), refusal);

  g_goods = GoodsOf(*resourceTypes);
  SetStartingState();
  g_economySpeed = g_startSpeed;
  MarkGameUnchanged();
  // A save named on the command line; one that cannot be loaded is reported and play starts fresh.
  if (!g_startSavePath.empty()) LoadGameAtStart(g_startSavePath);
  CentreViewOnTown();
  if (g_showStartMenu) return new Scene_StartMenu;
  return new Scene_SelectBuilding;
}
