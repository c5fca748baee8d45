#include "save/autosave.h"

#include <filesystem>
#include <system_error>

#include "save/save_writer.h"
#include "state/game_state.h"

std::string AutosavePath() { return g_saveDir + "/autosave.sav"; }

bool WriteAutosave(std::string* error) {
  std::error_code ignored;  // a folder that cannot be made fails the write, which says so
  std::filesystem::create_directories(g_saveDir, ignored);
  return WriteSaveFile(AutosavePath(), error);
}
