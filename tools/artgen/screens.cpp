// screens: a headless picture of every screen of the game on the shipped content, in the
// language the environment chooses (LANGUAGE=en for English), for the README and for looking
// at a translation in its place.
//   screens CONTENT_DIR OUT_DIR
// Writes OUT_DIR/01-home.png ... 13-goal.png, and 02-placing-refused.png beside the placing
// screen. Each play screen is drawn once over a built-up
// town; the file chooser runs as in the game, with scripted keys, until a frame limit ends it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/scene_init.h"
#include "economy/economy_tick.h"
#include "platform/random.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "scenes/scene_build_building.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_erase_building.h"
#include "scenes/scene_history.h"
#include "scenes/scene_option.h"
#include "scenes/scene_resource_trade.h"
#include "scenes/scene_resource_view.h"
#include "scenes/scene_select_building.h"
#include "scenes/scene_statistics.h"
#include "state/game_state.h"
#include "town_layout.h"
#include "view/file_dialog.h"
#include "view/map_view.h"
#include "view/notes.h"

namespace fs = std::filesystem;

namespace {

// Where the chooser pictures show saves; a fixed path, so the pictures do not change by run.
const fs::path kSaveFolder = "/tmp/mirutana-screens/saves";

std::string g_outDir;

bool Write(const char* name) {
  const std::string path = g_outDir + "/" + name;
  if (!SaveScreenshot(path)) {
    std::fprintf(stderr, "screens: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

int TypeNamed(const char* name) {
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i)
    if (g_buildingTypes[i]->name == name) return i;
  return 0;
}

int GoodNamed(const char* name) {
  for (int i = 0; i < static_cast<int>(g_goods.size()); ++i)
    if (g_goods[i].type->name == name) return i;
  return 0;
}

void PointAt(int x, int y) {
  g_mouseX = x;
  g_mouseY = y;
}

ScriptEvent Key(int frame, const char* name) {
  ScriptEvent event;
  event.frame = frame;
  event.kind = ScriptEvent::Kind::Key;
  event.text = name;
  return event;
}

ScriptEvent Typed(int frame, const char* text) {
  ScriptEvent event = Key(frame, "");
  event.kind = ScriptEvent::Kind::Text;
  event.text = text;
  return event;
}

// Runs the chooser until the frame limit ends it, then writes its last frame.
bool Chooser(PlatformOptions& options, int lastFrame, ChooserMode mode, const std::string& last,
             const char* name) {
  options.maxFrames = lastFrame;
  SetPlatformOptions(options);
  RunFileDialog(mode, kSaveFolder.native(), last, &DrawOptionScreen);
  return Write(name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: screens CONTENT_DIR OUT_DIR\n");
    return 2;
  }
  SetUpLanguage(FindLocaleDir());
  g_outDir = argv[2];
  fs::create_directories(g_outDir);
  fs::remove_all(kSaveFolder);
  fs::create_directories(kSaveFolder);
  // A fixed time, so that the pictures do not change with the day they are drawn.
  using namespace std::chrono;
  const auto savedAt = fs::file_time_type::clock::from_sys(
      time_point_cast<system_clock::duration>(sys_days{2026y / December / 1} + 19h + 30min));
  for (const char* save : {"my town.sav", "harbour.sav", "autumn 2.sav"}) {
    std::ofstream(kSaveFolder / save) << "x";
    fs::last_write_time(kSaveFolder / save, savedAt);
  }

  // The play screens take one frame each (1 to 7); the choosers follow, their keys by frame.
  PlatformOptions options;
  options.headless = true;
  options.script = {Key(11, "Return"), Typed(15, "old town"), Key(16, "Return")};
  SetPlatformOptions(options);
  g_dataDir = argv[1];
  g_white = MakeColor(255, 255, 255);  // as the game sets them
  g_red = MakeColor(255, 0, 0);
  Scene_Init init;
  Scene_Base* home = init.Update();
  if (!home) return 1;
  delete home;
  BuildTown();
  g_stage = LastStage();  // the full catalogue
  CentreOnTown();

  bool ok = true;
  const Rect slot = CatalogueSlotRect(1, 36, 36);
  PointAt(slot.left + 10, slot.top + 10);
  // The notes of a tick in which a hut became a cottage and some huts went hungry.
  TickReport tick;
  tick.evolutions = {{TypeNamed("小屋"), TypeNamed("民家")}};
  tick.decays = {{TypeNamed("小屋"), GoodNamed("食糧")}, {TypeNamed("小屋"), GoodNamed("食糧")}};
  tick.stageBefore = tick.stageAfter = g_stage;
  AddTickNotes(tick);
  Scene_SelectBuilding().Draw();
  ok = Write("01-home.png") && ok;
  ClearNotes();

  // A free place, then the same type where the money runs short: a press there is refused.
  Scene_BuildBuilding placing(TypeNamed("民家"));
  PointAt(300, 130);
  Cell cell = CellUnderMouse();
  placing.cellX = cell.x;
  placing.cellY = cell.y;
  placing.Draw();
  ok = Write("02-placing.png") && ok;
  const int money = g_money;
  g_money = 500;
  PointAt(380, 160);
  cell = CellUnderMouse();
  placing.cellX = cell.x;
  placing.cellY = cell.y;
  placing.PlaceBuilding();
  placing.Draw();
  ok = Write("02-placing-refused.png") && ok;
  g_money = money;

  PointAt(300, 300);
  Scene_BuildingInfo(TypeNamed("製材所"), 0).Draw();
  ok = Write("03-information.png") && ok;
  Scene_EraseBuilding().Draw();
  ok = Write("04-demolition.png") && ok;

  int cardWidth = 0, cardHeight = 0, chipWidth = 0, chipHeight = 0;
  GetImageSize(g_resourceBackImage, &cardWidth, &cardHeight);
  GetImageSize(g_infoChipImages.empty() ? kFailedImage : g_infoChipImages[0], &chipWidth, &chipHeight);
  const Rect card = ResourceCardRect(1, chipHeight, cardWidth, cardHeight);
  PointAt(card.left + 5, card.top + 5);
  Scene_ResourceView().Draw();
  ok = Write("05-goods.png") && ok;
  PointAt(300, 300);
  Scene_ResourceTrade(1).Draw();
  ok = Write("06-trade.png") && ok;
  Scene_Option().Draw();
  ok = Write("07-options.png") && ok;
  // The choosers open from a press on the panel; the map behind them shows no cursor.
  PointAt(500, 300);

  ok = Chooser(options, 9, ChooserMode::Save, (kSaveFolder / "my town.sav").native(), "08-save.png") && ok;
  ok = Chooser(options, 13, ChooserMode::Save, (kSaveFolder / "my town.sav").native(),
               "09-replace.png") && ok;
  ok = Chooser(options, 18, ChooserMode::Open, "", "10-open.png") && ok;

  // Half an hour of the town at x1: the history of its notes and the graph of its money, then
  // the goal line of a town a stage short of the top. Seeded, so the pictures stay the same.
  SeedRandom(7);
  PointAt(300, 300);
  for (int round = 0; round < 180; ++round) AddTickNotes(EconomyTick(g_town));
  Scene_History().Draw();
  ok = Write("11-history.png") && ok;
  Scene_Statistics().Draw();
  ok = Write("12-statistics.png") && ok;
  ClearNotes();
  g_stage = LastStage() - 1;
  Scene_SelectBuilding().Draw();
  ok = Write("13-goal.png") && ok;

  EndPlatform();
  fs::remove_all(kSaveFolder.parent_path());
  if (ok) std::printf("screens: wrote %s\n", g_outDir.c_str());
  return ok ? 0 : 1;
}
