#include "scenes/scene_option.h"

#include <filesystem>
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
#include "platform/sound.h"

std::string g_savePath;
std::string g_loadPath;

namespace {

int TabChipHeight() { return TabChipSize().height; }

void SaveFailed(const std::string& why) {
  ShowMessage(_("エラー"), _("セーブできませんでした"), why, &DrawOptionScreen);
}

void LoadFailed(const std::string& why, void (*drawBehind)() = &DrawOptionScreen) {
  ShowMessage(_("エラー"), _("ロードできませんでした"), why, drawBehind);
}

}  // namespace

OptionEntry OptionEntryAt(int x, int y, int chipHeight) {
  if (x < kSidePanelLeft) return OptionEntry::None;
  const int saveTop = 2 * chipHeight + 20, loadTop = 2 * chipHeight + 46;
  if (y >= saveTop && y <= saveTop + 16) return OptionEntry::Save;
  if (y >= loadTop && y <= loadTop + 16) return OptionEntry::Load;
  return OptionEntry::None;
}

OptionEntry PressedOptionEntry() {
  if (!LeftPress()) return OptionEntry::None;
  return OptionEntryAt(g_mouseX, g_mouseY, TabChipHeight());
}

void DrawOptionScreen() {
  DrawMap();
  DrawCellCursor();
  DrawSideFrame();
  const int h = TabChipHeight();
  DrawText(450, 2 * h + 20, _("セーブ"), g_white, 0);
  DrawText(450, 2 * h + 46, _("ロード"), g_white, 0);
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
  switch (PressedOptionEntry()) {
    case OptionEntry::Save: PlaySound(Sound::Button); SaveGame(); break;
    case OptionEntry::Load: PlaySound(Sound::Button); LoadGame(); break;
    case OptionEntry::None: break;
  }
  FinishFrame();
  return this;
}

void SaveGame() {
  std::error_code ignored;  // a folder that cannot be made shows as an empty list
  std::filesystem::create_directories(g_saveDir, ignored);
  const FileDialogResult chosen =
      RunFileDialog(ChooserMode::Save, g_saveDir, g_savePath, &DrawOptionScreen);
  if (chosen.state == ChooserState::Cancelled) return;
  if (chosen.state == ChooserState::Failed) return SaveFailed(_("このファイル名は使えません"));
  g_savePath = chosen.path;
  std::string error;
  if (!WriteSaveFile(chosen.path, &error)) return SaveFailed(error);
  MarkGameUnchanged();
  const std::string name = std::filesystem::path(chosen.path).filename().native();
  AddNote(Format(_("セーブしました: %s"), name.c_str()));
}

void LoadGame() {
  std::error_code ignored;
  std::filesystem::create_directories(g_saveDir, ignored);
  const FileDialogResult chosen =
      RunFileDialog(ChooserMode::Open, g_saveDir, g_loadPath, &DrawOptionScreen);
  if (chosen.state == ChooserState::Cancelled) return;
  if (chosen.state == ChooserState::Failed) return LoadFailed(_("このファイル名は使えません"));
  g_loadPath = chosen.path;
  std::string error;
  if (!LoadSaveFile(chosen.path, &error)) LoadFailed(chosen.path + ": " + error);
}

void LoadGameAtStart(const std::string& path) {
  std::error_code noPath;
  const std::filesystem::path whole = std::filesystem::absolute(path, noPath);
  g_loadPath = noPath ? path : whole.native();
  std::string error;
  // Start-up: nothing of the game is on the screen yet.
  if (!LoadSaveFile(path, &error)) LoadFailed(path + ": " + error, nullptr);
}
