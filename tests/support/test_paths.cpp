#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string SourcePath(const std::string& relative) {
  return std::string(MIRUTANA_SOURCE_DIR) + "/" + relative;
}

std::string MirutanaBinary() { return MIRUTANA_BINARY; }

namespace {

// One folder under $TMPDIR for the whole test program, named by mkdtemp so that two runs at once
// never share one, and removed when the program ends: a run leaves $TMPDIR as it found it.
class ScratchRoot {
 public:
  const std::filesystem::path& Path() {
    if (path_.empty()) {
      std::string pattern = (std::filesystem::temp_directory_path() / "mirutana-test-XXXXXX").string();
      if (!mkdtemp(pattern.data())) {
        std::perror("no scratch folder under $TMPDIR");
        std::abort();
      }
      path_ = pattern;
      owner_ = getpid();
    }
    return path_;
  }
  ~ScratchRoot() {
    // A death test's child ends through here too: only the program that made it removes it.
    if (path_.empty() || getpid() != owner_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
  pid_t owner_ = 0;
};

ScratchRoot g_scratchRoot;

}  // namespace

std::string ScratchDir() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
  for (char& c : name)
    if (c == '/') c = '_';
  auto dir = g_scratchRoot.Path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}
