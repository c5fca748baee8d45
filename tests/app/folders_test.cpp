// Where the game finds its content without --data, for an executable in a build folder, beside
// a copied content folder or in an installed tree that was moved; where saves go by default.
#include "app/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// The executable is in <root>/bin; content folders are made around it, with or without their
// config.txt.
TEST(Folders, ContentIsFoundBesideTheExecutableOrInTheTreeItWasInstalledWith) {
  struct Case {
    std::vector<std::string> withConfig;
    std::vector<std::string> withoutConfig;
    std::string expected;
  };
  const Case cases[] = {
      {{"bin/content"}, {}, "bin/content"},        // content copied beside the game
      {{"content"}, {}, "content"},                // a build folder inside the source tree
      {{"share/mirutana"}, {}, "share/mirutana"},  // an installed tree, wherever it is now
      {{"bin/content", "share/mirutana"}, {}, "bin/content"},
      {{"share/mirutana"}, {"bin/content", "content"}, "share/mirutana"},
  };
  const std::string scratch = ScratchDir();
  int index = 0;
  for (const Case& c : cases) {
    const std::string root = scratch + "/" + std::to_string(index++);
    SCOPED_TRACE(c.expected);
    fs::create_directories(root + "/bin");
    for (const std::string& dir : c.withoutConfig) fs::create_directories(root + "/" + dir);
    for (const std::string& dir : c.withConfig) {
      fs::create_directories(root + "/" + dir);
      WriteFile(root + "/" + dir + "/config.txt", "Chip_Width=64\n");
    }
    EXPECT_EQ(ContentFolderNear(root + "/bin"), root + "/" + c.expected);
  }
}

// A build that nothing was copied beside still finds the content it was built with.
TEST(Folders, AnExecutableFarFromAnyContentFallsBackToTheBuiltInFolders) {
  const std::string root = ScratchDir();
  fs::create_directories(root + "/bin");
  const std::string found = ContentFolderNear(root + "/bin");
  ASSERT_FALSE(found.empty());
  EXPECT_NE(found.rfind(root, 0), 0u) << found;
  EXPECT_TRUE(fs::is_regular_file(found + "/config.txt")) << found;
}

// Sets environment variables for one test and puts them back afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedVariable() {
    if (previous_) setenv(name_, previous_->c_str(), 1); else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(Folders, SavesGoUnderTheUsersDataFolder) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/mirutana/saves"},
      // A relative XDG_DATA_HOME is invalid and ignored.
      {"data", "/home/p", "/home/p/.local/share/mirutana/saves"},
      {nullptr, "/home/p", "/home/p/.local/share/mirutana/saves"},
      {nullptr, nullptr, "saves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(DefaultSaveDir(), c.expected);
  }
}

}  // namespace
