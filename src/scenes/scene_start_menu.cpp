/*
 * Offers the newest save, when there is one, ahead of four fixed entries, over a dimmed map. The
 * constructor scans the save folder once and builds the list of entries, which drawing, hit
 * testing and the keys then index by row. Choose turns an entry into the scene to run next, and
 * returns this scene again when a load fails or the file dialog ends without a choice.
 */
#include "scenes/scene_start_menu.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "save/save_loader.h"
#include "save/save_reader.h"
#include "scenes/scene_option.h"
#include "scenes/scene_select_building.h"
#include "scenes/scene_settings.h"
#include "state/game_state.h"
#include "view/dialog_look.h"
#include "view/file_dialog.h"
#include "view/frame.h"
#include "view/map_view.h"
#include "view/message_dialog.h"
#include "view/view_centre.h"

namespace {

constexpr int kPanelLeft = 130, kPanelRight = 509, kPanelTop = 110;
constexpr int kFirstRowTop = kPanelTop + 56, kRowStep = 34, kRowHeight = 28;

namespace fs = std::filesystem;

std::string Label(Scene_StartMenu::Entry entry) {
  switch (entry) {
    case Scene_StartMenu::Entry::Continue: return _("続きから");
    case Scene_StartMenu::Entry::NewTown: return _("新しい町");
    case Scene_StartMenu::Entry::Load: return _("ロード…");
    case Scene_StartMenu::Entry::Settings: return _("設定");
    case Scene_StartMenu::Entry::Quit: return _("終了");
  }
  return "";
}

// Shared by Draw and EntryAt, so what is painted is what can be pressed. Row 0 starts at y 166 and
// row 1 at 200, with a gap between them that belongs to neither.
Rect RowRect(int row) {
  const int top = kFirstRowTop + row * kRowStep;
  return {kPanelLeft + 20, top, kPanelRight - 20, top + kRowHeight - 1};
}

// Also handed to the dialogs as a callback, so the same map stands behind them.
void DrawMenuBehind() { DrawMap(); }

}  // namespace

NewestSave FindNewestSave(const std::string& folder) {
  NewestSave newest;
  std::error_code error;
  fs::file_time_type newestTime;
  // With the error code passed in, a folder that can't be opened gives an empty loop and so no
  // newest save.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::error_code ignored;
    const fs::path& path = entry.path();
    std::string extension = path.extension().native();
    // Lower-cased so that .SAV matches too. The cast is needed because tolower is undefined for
    // negative char values.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".sav" || !entry.is_regular_file(ignored)) continue;
    const fs::file_time_type written = entry.last_write_time(ignored);
    // A file whose time can't be read is skipped, and of two equal times the first one met stays.
    // newestTime means nothing until a path is held, hence the test for an empty path.
    if (ignored || (!newest.path.empty() && written <= newestTime)) continue;
    newest.path = path.native();
    newestTime = written;
  }
  if (newest.path.empty()) return newest;
  // File times run on their own clock, so the file's age is carried over to the system clock:
  // written 60 seconds ago becomes the system's now less 60 seconds.
  const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(
      newestTime - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
  const std::time_t when = std::chrono::system_clock::to_time_t(seconds);
  std::tm local{};
  localtime_r(&when, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
  // A save that can't be read is still offered, with its date alone; choosing it then shows the
  // error.
  if (const Result<SaveData> data = ReadSaveFile(newest.path, g_buildingTypes, GoodTypes(g_goods)))
    newest.description = Format(_("%s 段階 %d"), date, data->stage);
  else
    newest.description = date;
  return newest;
}

Scene_StartMenu::Scene_StartMenu() : newest(FindNewestSave(g_saveDir)) {
  // Without a save NewTown is row 0, so a row number is not an Entry value and must be looked up
  // in entries.
  if (!newest.path.empty()) entries.push_back(Entry::Continue);
  for (Entry entry : {Entry::NewTown, Entry::Load, Entry::Settings, Entry::Quit})
    entries.push_back(entry);
}

int Scene_StartMenu::EntryAt(int x, int y) const {
  for (int row = 0; row < static_cast<int>(entries.size()); ++row)
    if (RowRect(row).Contains(x, y)) return row;
  return -1;
}

void Scene_StartMenu::Draw() {
  const DialogColors colors = MakeDialogColors();
  ClearScreen();
  DrawMenuBehind();
  DimScreen(colors);
  // The panel ends 20 pixels below the last row: at y 349 with five entries, at 315 with four.
  const int bottom = RowRect(static_cast<int>(entries.size()) - 1).bottom + 20;
  DrawDialogPanel({kPanelLeft, kPanelTop, kPanelRight, bottom}, colors);
  DrawText(kPanelLeft + 20, kPanelTop + 16, "ミルタナ(仮)", g_white, 0);
  for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
    const Rect at = RowRect(row);
    if (row == selected) DrawBox(at.left, at.top, at.right, at.bottom, colors.selectedRow, true);
    DrawText(at.left + 10, at.top + 6, Label(entries[row]), g_white, 0);
    if (entries[row] == Entry::Continue)
      DrawText(at.left + 110, at.top + 6, newest.description, colors.dim, 0);
  }
  FlipScreen();
}

Scene_Base* Scene_StartMenu::Choose(Entry entry) {
  PlaySound(Sound::Button);
  switch (entry) {
    case Entry::Continue:
      if (const Done loaded = LoadSaveFile(newest.path); !loaded) {
        ShowMessage(_("エラー"), _("ロードできませんでした"), newest.path + ": " + loaded.problem(),
                    &DrawMenuBehind);
        return this;
      }
      // Set only once the load has succeeded, unlike under Load, where the chosen path is kept
      // even if loading fails and is passed to the next file dialog.
      g_loadPath = newest.path;
      CentreViewOnTown();
      return SwitchScene(new Scene_SelectBuilding);
    case Entry::NewTown:
      // Loads nothing and leaves the view where it is; the home screen opens on the town already
      // in memory.
      return SwitchScene(new Scene_SelectBuilding);
    case Entry::Load: {
      std::error_code ignored;
      // Creates the folder before the dialog is given it, since it may not exist before the first
      // save.
      fs::create_directories(g_saveDir, ignored);
      const FileDialogResult chosen =
          RunFileDialog(ChooserMode::Open, g_saveDir, g_loadPath, &DrawMenuBehind);
      if (chosen.state != ChooserState::Chosen) return this;
      g_loadPath = chosen.path;
      if (const Done loaded = LoadSaveFile(chosen.path); !loaded) {
        ShowMessage(_("エラー"), _("ロードできませんでした"), chosen.path + ": " + loaded.problem(),
                    &DrawMenuBehind);
        return this;
      }
      CentreViewOnTown();
      return SwitchScene(new Scene_SelectBuilding);
    }
    case Entry::Settings:
      return SwitchScene(new Scene_Settings(/*fromStartMenu=*/true));
    case Entry::Quit:
      // The only entry that yields no scene.
      return nullptr;
  }
  return this;
}

Scene_Base* Scene_StartMenu::Update() {
  std::vector<std::string> keys;
  // Taken before StartFrame and put back before Draw, so a scroll made in between is never drawn.
  const int scrollX = g_scrollX, scrollY = g_scrollY;
  StartFrame(nullptr, &keys);
  g_scrollX = scrollX;  // the map behind the menu stays put
  g_scrollY = scrollY;
  Draw();
  const int count = static_cast<int>(entries.size());
  for (const std::string& key : keys) {
    if (key == "Up") selected = (selected + count - 1) % count;
    if (key == "Down") selected = (selected + 1) % count;
    if (key == "Return") return Choose(entries[selected]);
  }
  const int pointed = g_mouseKnown ? EntryAt(g_mouseX, g_mouseY) : -1;
  // Runs after the keys, so while the pointer rests on a row it overrides Up and Down.
  if (pointed >= 0) selected = pointed;
  if (LeftPress() && pointed >= 0) return Choose(entries[pointed]);
  FinishMenuFrame();
  return this;
}
