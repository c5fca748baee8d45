/*
 * Runs the option menu and the save, load and new town actions behind it. One table, kEntryRows,
 * gives both the drawn labels and the rows that take presses. Update maps a press to an entry and
 * either switches scene or runs the action to its end inside the frame, dialogs included, with
 * DrawOptionScreen as their backdrop. Saving and starting a town both mark the game unchanged,
 * which is what StartNewTown later checks before it asks.
 */
#include "scenes/scene_option.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "state/game_state.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "save/autosave.h"
#include "save/save_loader.h"
#include "save/save_writer.h"
#include "scenes/tab_scenes.h"
#include "view/picture_size.h"
#include "view/file_dialog.h"
#include "view/frame.h"
#include "view/map_cursor.h"
#include "view/message_dialog.h"
#include "view/notes.h"
#include "view/map_view.h"
#include "view/side_frame.h"
#include "view/status_line.h"
#include "view/view_centre.h"
#include "platform/sound.h"
#include "scenes/scene_select_building.h"
#include "scenes/scene_history.h"
#include "scenes/scene_settings.h"
#include "scenes/scene_statistics.h"
#include "state/settings.h"
#include "state/starting_state.h"

std::string g_savePath;
std::string g_loadPath;

namespace {

// The autosave first, as when the window is closed; then the scene loop ends.
Scene_Base* QuitGame() {
  // An autosave that cannot start is reported on stderr and does not hold up quitting; both ways
  // return nullptr.
  if (!g_autosave) return nullptr;
  if (const Result<AutosaveStart> started = StartAutosave(); !started)
    std::fprintf(stderr, "mirutana: %s\n", started.problem().c_str());
  return nullptr;
}

int TabChipHeight() { return TabChipSize().height; }

void SaveFailed(const std::string& why) {
  ShowMessage(_("エラー"), _("セーブできませんでした"), why, &DrawOptionScreen);
}

// drawBehind paints what stands behind the error box. The menu is the default; the start-up load
// passes nullptr instead.
void LoadFailed(const std::string& why, void (*drawBehind)() = &DrawOptionScreen) {
  ShowMessage(_("エラー"), _("ロードできませんでした"), why, drawBehind);
}

}  // namespace

namespace {

struct EntryRow {
  OptionEntry entry;
  const char* label;
};
// The order here is the order on screen. N_ just marks a label for translation; the lookup happens
// through _ when the row is drawn.
constexpr EntryRow kEntryRows[] = {{OptionEntry::Save, N_("セーブ")},
                                   {OptionEntry::Load, N_("ロード")},
                                   {OptionEntry::NewTown, N_("新しい町")},
                                   {OptionEntry::History, N_("記録")},
                                   {OptionEntry::Statistics, N_("統計")},
                                   {OptionEntry::Settings, N_("設定")},
                                   {OptionEntry::Quit, N_("終了")}};
constexpr int kRowStep = 26;

// With a chip height of 30 the rows start at 80, 106, 132 and so on.
int RowTop(int chipHeight, int row) { return 2 * chipHeight + 20 + row * kRowStep; }

}  // namespace

// Each row takes 17 pixel lines, both ends included, out of a step of 26. With a chip height of 30
// the first covers 80 to 96 and the second starts at 106, so a press at 97 to 105 falls between
// them and gives None.
OptionEntry OptionEntryAt(int x, int y, int chipHeight) {
  if (x < kSidePanelLeft) return OptionEntry::None;
  for (int row = 0; row < static_cast<int>(std::size(kEntryRows)); ++row) {
    const int top = RowTop(chipHeight, row);
    if (y >= top && y <= top + 16) return kEntryRows[row].entry;
  }
  return OptionEntry::None;
}

OptionEntry PressedOptionEntry() {
  if (!LeftPress()) return OptionEntry::None;
  return OptionEntryAt(g_mouseX, g_mouseY, TabChipHeight());
}

// Neither clears nor flips the screen, so that the scene and the dialogs can each draw it as part
// of their own picture.
void DrawOptionScreen() {
  DrawMap();
  DrawCellCursor();
  DrawSideFrame();
  const int h = TabChipHeight();
  for (int row = 0; row < static_cast<int>(std::size(kEntryRows)); ++row)
    DrawText(450, RowTop(h, row), _(kEntryRows[row].label), g_white, 0);
  DrawStatusLine();
}

void Scene_Option::Draw() {
  ClearScreen();
  DrawOptionScreen();
  FlipScreen();
}

Scene_Base* Scene_Option::Update() {
  StartFrame();
  Draw();
  if (Scene_Base* next = SideFrameSwitch(kTabOptions)) return next;
  // The dialogs run inside this frame; the buttons of this frame are remembered after them, so
  // a button still held when a dialog closes does not press the entry again.
  const OptionEntry entry = PressedOptionEntry();
  // Played before the switch below, because saving and loading do not return until their dialogs
  // are closed.
  if (entry != OptionEntry::None) PlaySound(Sound::Button);
  switch (entry) {
    case OptionEntry::Save: SaveGame(); break;
    case OptionEntry::Load: LoadGame(); break;
    case OptionEntry::NewTown:
      // A refusal returns false and falls through to the break, leaving the menu open on the
      // running town.
      if (StartNewTown(&DrawOptionScreen)) return SwitchScene(new Scene_SelectBuilding);
      break;
    case OptionEntry::History: return SwitchScene(new Scene_History);
    case OptionEntry::Statistics: return SwitchScene(new Scene_Statistics);
    case OptionEntry::Settings: return SwitchScene(new Scene_Settings);
    case OptionEntry::Quit: return QuitGame();
    case OptionEntry::None: break;
  }
  FinishFrame();
  return this;
}

// The question comes before anything is touched, so answering no leaves the town as it was. The &&
// skips the question when there is nothing to lose. MarkGameUnchanged follows the reset, so that
// the new town itself does not count as unsaved changes.
bool StartNewTown(void (*drawBehind)()) {
  if (GameChangedSinceMarked() &&
      !AskToConfirm(_("新しい町"), _("今の町はセーブされていません。捨てて新しい町を始めますか?"),
                    drawBehind))
    return false;
  SetStartingState();
  CentreViewOnTown();
  g_economySpeed = g_startSpeed;
  // Counting starts afresh, so ticks of the abandoned town do not bring the new one's autosave
  // forward.
  g_ticksSinceAutosave = 0;
  MarkGameUnchanged();
  AddNote(_("新しい町を始めました"));
  return true;
}

void SaveGame() {
  std::error_code ignored;  // a folder that cannot be made shows as an empty list
  std::filesystem::create_directories(g_saveDir, ignored);
  const FileDialogResult chosen =
      RunFileDialog(ChooserMode::Save, g_saveDir, g_savePath, &DrawOptionScreen);
  if (chosen.state == ChooserState::Cancelled) return;
  if (chosen.state == ChooserState::Failed) return SaveFailed(_("このファイル名は使えません"));
  // Remembered before the write, so after a failed write the next save dialog still opens on this
  // path.
  g_savePath = chosen.path;
  if (const Done written = WriteSaveFile(chosen.path); !written)
    return SaveFailed(written.problem());
  // Reached after a successful write alone; marking earlier would let a failed save suppress the
  // warning about losing the town.
  MarkGameUnchanged();
  const std::string name = std::filesystem::path(chosen.path).filename().native();
  AddNote(Format(_("セーブしました: %s"), name.c_str()));
}

// Follows the same steps as SaveGame but keeps its own remembered path. The path is stored before
// loading, so a file that fails is still the one offered next time. The view is centred just when
// the load succeeded.
void LoadGame() {
  std::error_code ignored;
  std::filesystem::create_directories(g_saveDir, ignored);
  const FileDialogResult chosen =
      RunFileDialog(ChooserMode::Open, g_saveDir, g_loadPath, &DrawOptionScreen);
  if (chosen.state == ChooserState::Cancelled) return;
  if (chosen.state == ChooserState::Failed) return LoadFailed(_("このファイル名は使えません"));
  g_loadPath = chosen.path;
  if (const Done loaded = LoadSaveFile(chosen.path); !loaded)
    return LoadFailed(chosen.path + ": " + loaded.problem());
  CentreViewOnTown();
}

void LoadGameAtStart(const std::string& path) {
  std::error_code noPath;
  const std::filesystem::path whole = std::filesystem::absolute(path, noPath);
  // The dialog gets the absolute path, or the path as given when that cannot be worked out. The
  // load below uses the path as given, and a failure still leaves the dialog pointing at the file.
  g_loadPath = noPath ? path : whole.native();
  // Start-up: nothing of the game is on the screen yet.
  if (const Done loaded = LoadSaveFile(path); !loaded)
    LoadFailed(path + ": " + loaded.problem(), nullptr);
}
