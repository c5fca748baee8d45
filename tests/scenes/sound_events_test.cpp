// The game's own events heard through SDL's disk audio driver: a building placed on the
// placing screen writes non-silent samples; muted, the same press writes silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/sound.h"
#include "platform/sound_test_hooks.h"
#include "scene_run.h"
#include "scenes/scene_build_building.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "support/test_paths.h"

namespace {

class SoundEvents : public SceneRun {
 protected:
  void SetUp() override {
    scratch_ = ScratchDir();
    mixFile_ = scratch_ + "/mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mixFile_.c_str(), 1);
    OpenSoundDeviceWhenHeadless(true);
  }
  void TearDown() override {
    SceneRun::TearDown();
    OpenSoundDeviceWhenHeadless(false);
    SetSoundMuted(false);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove_all(scratch_);
  }
  // The loudest sample the device wrote; ends the platform, which flushes the file.
  int LoudestMixed() {
    SceneRun::TearDown();
    const std::string bytes = ReadFile(mixFile_);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    int loudest = 0;
    for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
  }

  std::string scratch_;
  std::string mixFile_;
};

TEST_F(SoundEvents, PlacingABuildingIsHeardUnlessMuted) {
  for (const bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "muted" : "heard");
    Start(PressAt(200, 300));
    ASSERT_FALSE(HasFatalFailure());
    SetSoundMuted(muted);
    Scene_BuildBuilding build(CatalogueTypeAt(460, 100));
    ASSERT_EQ(Frame(&build), &build);
    ASSERT_EQ(Frame(&build), &build);
    ASSERT_EQ(g_buildings.size(), 1u) << "the press placed the hut";
    ASSERT_TRUE(WaitUntilEffectsEnd(1000));
    const int loudest = LoudestMixed();
    if (muted)
      EXPECT_EQ(loudest, 0);
    else
      EXPECT_GT(loudest, 1000);
  }
}

}  // namespace
