// Sound heard through SDL's disk audio driver: the mix goes to a file of 16-bit stereo samples,
// read once the device is closed. Placing plays, volume scales, mute and volume 0 write silence,
// the loop plays only while on; a missing folder or device leaves the game running and says so
// once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/headless_support.h"
#include "platform/sound.h"
#include "platform/sound_test_hooks.h"
#include "support/test_paths.h"

namespace {

constexpr int kMaxPasses = 1000;  // mixing passes; an effect of the game lasts about thirty

class SoundTest : public Headless {
 protected:
  void SetUp() override {
    scratch_ = ScratchDir();
    mixFile_ = scratch_ + "/mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mixFile_.c_str(), 1);
    OpenSoundDeviceWhenHeadless(true);
  }
  void TearDown() override {
    Headless::TearDown();
    OpenSoundDeviceWhenHeadless(false);
    SetSoundMuted(false);
    SetSoundVolume(100);
    SetMusicOn(false);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove_all(scratch_);
  }
  // The samples the device wrote; call after CloseSound, which flushes and closes the file.
  std::vector<std::int16_t> Mixed() const {
    const std::string bytes = ReadFile(mixFile_);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }
  static int Loudest(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
  }

  std::string scratch_;
  std::string mixFile_;
};

TEST_F(SoundTest, PlacingIsHeardAtTheVolumeAndMuteWritesSilence) {
  struct Case {
    const char* what;
    int volume;
    bool muted;
    int quietest, loudest;  // the mix's peak; place.wav peaks at 60 % of full scale
  };
  const Case cases[] = {
      {"full volume", 100, false, 17000, 22000},
      {"half volume", 50, false, 8500, 11000},
      {"muted", 100, true, 0, 0},
      {"volume 0", 0, false, 0, 0},
  };
  // Place lasts 0.16 s: at least that much of the mix is in the file, stereo at 44100 Hz.
  constexpr std::size_t kPlaceSamples = 2 * 44100 * 16 / 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    SetSoundVolume(c.volume);
    SetSoundMuted(c.muted);
    ASSERT_TRUE(OpenSound(SourcePath("content/sound")));
    PlaySound(Sound::Place);
    ASSERT_TRUE(WaitUntilEffectsEnd(kMaxPasses));
    CloseSound();
    const std::vector<std::int16_t> mixed = Mixed();
    EXPECT_GE(mixed.size(), kPlaceSamples);
    EXPECT_GE(Loudest(mixed), c.quietest);
    EXPECT_LE(Loudest(mixed), c.loudest);
    Headless::TearDown();
  }
}

// Mute set before the device opens holds, and unmuting brings the effects back.
TEST_F(SoundTest, MuteHoldsUntilUnmuted) {
  Start();
  SetSoundMuted(true);
  ASSERT_TRUE(OpenSound(SourcePath("content/sound")));
  EXPECT_TRUE(SoundMuted());
  SetSoundMuted(false);
  PlaySound(Sound::StageRise);
  ASSERT_TRUE(WaitUntilEffectsEnd(kMaxPasses));
  CloseSound();
  EXPECT_GT(Loudest(Mixed()), 10000);
}

// The loop plays while it is on, from the moment the device opens if it was on before.
TEST_F(SoundTest, TheLoopPlaysOnlyWhileOn) {
  struct Case {
    const char* what;
    bool onBeforeOpening, onAfter;
    bool heard;
  };
  const Case cases[] = {
      {"off, as at start", false, false, false},
      {"turned on before the device opens", true, true, true},
      {"turned on while open", false, true, true},
      {"turned on, then off", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    SetMusicOn(c.onBeforeOpening);
    ASSERT_TRUE(OpenSound(SourcePath("content/sound")));
    SetMusicOn(c.onAfter);
    ASSERT_TRUE(WaitMixPasses(10));
    CloseSound();
    const std::vector<std::int16_t> mixed = Mixed();
    EXPECT_GE(mixed.size(), 10u * 2 * 1024);
    if (c.heard) {
      EXPECT_GT(Loudest(mixed), 2000);
    } else {
      EXPECT_EQ(Loudest(mixed), 0);
    }
    SetMusicOn(false);
    Headless::TearDown();
  }
}

TEST_F(SoundTest, WithoutFilesOrDeviceTheGameGoesOnSilentlyAndSaysSoOnce) {
  struct Case {
    const char* what;
    const char* driver;
    bool headlessDevice;
    std::string folder;
    bool opens;
    int lines;  // the game's lines on stderr
  };
  const Case cases[] = {
      {"a missing folder", "disk", true, scratch_ + "/none", true, 1},
      {"no audio device", "no-such-driver", true, SourcePath("content/sound"), false, 1},
      {"headless, as the game runs it", "disk", false, SourcePath("content/sound"), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    OpenSoundDeviceWhenHeadless(c.headlessDevice);
    Start();
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenSound(c.folder), c.opens);
    for (int i = 0; i < kSoundCount; ++i) PlaySound(static_cast<Sound>(i));
    SetMusicOn(true);
    EXPECT_EQ(WaitUntilEffectsEnd(kMaxPasses), c.opens) << "nothing to wait for";
    SetMusicOn(false);
    CloseSound();
    const std::string said = testing::internal::GetCapturedStderr();
    // SDL's disk driver warns about itself on stderr too: only the game's own lines count.
    int lines = 0;
    for (std::size_t at = said.find("mirutana: "); at != std::string::npos;
         at = said.find("mirutana: ", at + 1))
      ++lines;
    EXPECT_EQ(lines, c.lines) << said;
    if (c.opens) {
      EXPECT_EQ(Loudest(Mixed()), 0);
    }
    Headless::TearDown();
  }
}

}  // namespace
