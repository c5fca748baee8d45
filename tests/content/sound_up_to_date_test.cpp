// The committed sounds are what soundgen makes: nobody edits a generated WAV by hand and loses
// the recipe.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "support/test_paths.h"

namespace {

std::set<std::string> WavNames(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".wav") names.insert(entry.path().filename().string());
  return names;
}

TEST(SoundUpToDate, CommittedSoundsAreWhatTheGeneratorMakes) {
#ifndef MIRUTANA_SOUNDGEN
  GTEST_SKIP() << "configure with -DMIRUTANA_TOOLS=ON to build soundgen";
#else
  const std::string scratch = ScratchDir();
  const std::string committed = SourcePath("content/sound");
  ASSERT_EQ(std::system((std::string(MIRUTANA_SOUNDGEN) + " '" + scratch + "'").c_str()), 0);
  EXPECT_EQ(WavNames(scratch), WavNames(committed));
  std::vector<std::string> differing;
  for (const std::string& name : WavNames(scratch))
    if (ReadFile(scratch + "/" + name) != ReadFile(committed + "/" + name)) differing.push_back(name);
  std::filesystem::remove_all(scratch);
  if (!differing.empty()) {
    // Another libm may round a sine the other way; the generator allows one step per sample.
    EXPECT_EQ(std::system((std::string(MIRUTANA_SOUNDGEN) + " --verify '" + committed + "'").c_str()), 0)
        << "run: cmake --build <build> --target regenerate-sounds";
  }
#endif
}

}  // namespace
