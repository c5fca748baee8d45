#include "app/folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool HoldsConfig(const fs::path& dir) {
  std::error_code ignored;
  return fs::is_regular_file(dir / "config.txt", ignored);
}

// The folders looked in after the current one; those beside the executable only when its
// place is known.
std::string FirstContentFolder(const fs::path* exeDir) {
  std::vector<fs::path> candidates;
  if (exeDir) {
    candidates = {*exeDir / "content", exeDir->parent_path() / "content"};
#ifdef MIRUTANA_DATA_DIR_FROM_BIN
    // Relative to the executable, so that an installed tree still works once moved.
    candidates.push_back(*exeDir / MIRUTANA_DATA_DIR_FROM_BIN);
#endif
  }
#ifdef MIRUTANA_INSTALL_DATA_DIR
  candidates.push_back(MIRUTANA_INSTALL_DATA_DIR);
#endif
#ifdef MIRUTANA_SOURCE_DATA_DIR
  // A build that was never installed, in a folder outside the source tree.
  candidates.push_back(MIRUTANA_SOURCE_DATA_DIR);
#endif
  for (const fs::path& dir : candidates)
    if (HoldsConfig(dir)) return dir.lexically_normal().string();
  return "";
}

// A folder someone meant as content: it holds one of the content's files under its own name,
// as a file or not (a folder called config.txt is a mistake to report, not to pass over).
bool LooksLikeContent(const fs::path& dir) {
  for (const char* name : {"config.txt", "resource.xml", "building.xml"}) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(dir / name, ignored))) return true;
  }
  return false;
}

}  // namespace

std::string ContentFolderNear(const std::string& exeDir) {
  const fs::path dir(exeDir);
  return FirstContentFolder(&dir);
}

std::string DefaultDataDir() {
  std::error_code failed;
  // Content being made here is read from here, so start-up says what it lacks instead of
  // quietly playing the shipped content.
  if (LooksLikeContent(fs::current_path(failed))) return ".";
  const fs::path exe = fs::read_symlink("/proc/self/exe", failed);
  const fs::path exeDir = exe.parent_path();
  std::string found = FirstContentFolder(failed ? nullptr : &exeDir);
  return found.empty() ? "." : found;
}

std::string DefaultSaveDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/mirutana/saves";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/mirutana/saves";
  return "saves";
}
