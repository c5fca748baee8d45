// The frame loop: PumpMessages before and after start-up, frame limits, the end of a script,
// closing the window, the virtual clock, screenshots and the message box text.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless_support.h"
#include "platform/platform.h"
#include "platform/png_decode.h"
#include "platform/script_parser.h"
#include "platform/test_hooks.h"
#include "support/language.h"
#include "support/test_paths.h"

namespace {

using LoopTest = Headless;

TEST_F(LoopTest, PumpMessagesGoesOnBeforeStartUp) { EXPECT_EQ(PumpMessages(), 0); }

TEST_F(LoopTest, FrameLimitEndsTheRunAfterThatManyFrames) {
  PlatformOptions options;
  options.maxFrames = 3;
  Start(options);
  int frames = 0;
  while (PumpMessages() == 0 && frames < 100) {
    FlipScreen();
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(PresentedFrameCount(), 3);
}

TEST_F(LoopTest, AScriptThatEndsTheRunStopsAfterItsLastFrame) {
  PlatformOptions options;
  options.script = ParseScript("2 mouse 1 1 1\n6 key Tab\n").events;
  options.scriptEndsRun = true;
  Start(options);
  int frames = 0;
  while (PumpMessages() == 0 && frames < 100) {
    FlipScreen();
    ++frames;
  }
  EXPECT_EQ(frames, 6);
}

TEST_F(LoopTest, AnEmptyScriptThatEndsTheRunStillShowsOneFrame) {
  PlatformOptions options;
  options.scriptEndsRun = true;
  Start(options);
  EXPECT_EQ(PumpMessages(), 0);
  FlipScreen();
  EXPECT_EQ(PumpMessages(), -1);
}

TEST_F(LoopTest, ClosingTheWindowEndsTheRun) {
  Start();
  EXPECT_EQ(PumpMessages(), 0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_EQ(PumpMessages(), -1);
  EXPECT_EQ(PumpMessages(), -1);  // and stays ended
}

TEST_F(LoopTest, TheHeadlessClockIsVirtual) {
  Start();
  int start = GetTimeMs();
  EXPECT_GE(start, 0);
  WaitMilliseconds(15);
  EXPECT_EQ(GetTimeMs(), start + 15);
  WaitMilliseconds(0);
  WaitMilliseconds(-4);
  EXPECT_EQ(GetTimeMs(), start + 15);
  // Presenting takes a millisecond, so a paced frame lasts 16 ms of virtual time.
  FlipScreen();
  EXPECT_EQ(GetTimeMs(), start + 16);
}

TEST_F(LoopTest, ScreenshotHoldsTheLastPresentedFrame) {
  std::string path = ScratchDir() + "/shot.png";
  PlatformOptions options;
  options.screenshotPath = path;
  Start(options);
  DrawBox(0, 0, 9, 9, MakeColor(255, 0, 0), true);
  FlipScreen();
  // Drawn after the last present: must not appear in the picture.
  DrawBox(0, 0, 9, 9, MakeColor(0, 255, 0), true);
  EndPlatform();
  EXPECT_FALSE(ScreenshotFailed());

  const PngDecodeResult shot = DecodePngFile(path, nullptr);
  ASSERT_EQ(shot.fault, PngFault::kNone) << shot.libpngReason;
  EXPECT_EQ(shot.picture.width, 640);
  EXPECT_EQ(shot.picture.height, 480);
  EXPECT_TRUE(shot.picture.opaque);
  auto pixel = [&shot](int x, int y) {
    const std::uint8_t* rgba = &shot.picture.rgba[(static_cast<std::size_t>(y) * 640 + x) * 4];
    return std::uint32_t{rgba[0]} << 16 | std::uint32_t{rgba[1]} << 8 | rgba[2];
  };
  EXPECT_EQ(pixel(5, 5), 0xFF0000u);
  EXPECT_EQ(pixel(10, 10), 0u);
}

TEST_F(LoopTest, AScreenshotThatCannotBeWrittenIsReported) {
  PlatformOptions options;
  options.screenshotPath = ScratchDir() + "/no-such-folder/shot.png";
  Start(options);
  FlipScreen();
  testing::internal::CaptureStderr();
  EndPlatform();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ScreenshotFailed());
  EXPECT_NE(err.find("no-such-folder"), std::string::npos) << err;
}

TEST_F(LoopTest, SaveScreenshotWritesTheBackBuffer) {
  Start();
  std::string dir = ScratchDir();
  EXPECT_TRUE(SaveScreenshot(dir + "/back.png"));
  EXPECT_GT(std::filesystem::file_size(dir + "/back.png"), 0u);
  EXPECT_FALSE(SaveScreenshot(dir + "/missing/back.png"));
}

TEST_F(LoopTest, HeadlessMessageBoxesGoToStderrAsUtf8) {
  Start();
  testing::internal::CaptureStderr();
  ShowMessageBox("コンフィグファイルの読み込みに失敗しました", "エラー");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("エラー"), std::string::npos) << err;
  EXPECT_NE(err.find("失敗"), std::string::npos) << err;
}

TEST_F(LoopTest, WithoutAJapaneseFontStartUpFailsNamingThePackage) {
  // DejaVu is installed but has no Japanese: it must be refused, not drawn as empty boxes.
  setenv("MIRUTANA_FONT", "DejaVu Sans", 1);
  PlatformOptions options;
  options.headless = true;
  SetPlatformOptions(options);
  testing::internal::CaptureStderr();
  int result = InitPlatform();
  std::string err = testing::internal::GetCapturedStderr();
  unsetenv("MIRUTANA_FONT");
  EXPECT_EQ(result, -1);
  EXPECT_NE(err.find("fonts-ipafont-gothic"), std::string::npos) << err;
  EXPECT_EQ(PumpMessages(), 0);  // the platform is not up
  // And with the font back, start-up works again in the same process.
  EXPECT_EQ(InitPlatform(), 0);
}

// On a machine with no Japanese font at all the message box could show only empty boxes: the
// message comes in English whatever the language, naming the package.
TEST_F(LoopTest, WithNoJapaneseFontAnywhereTheMessageIsEnglish) {
  ScopedLanguage language("ja");
  const std::string config = ScratchDir() + "/fonts.conf";
  WriteFile(config, "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");  // no fonts at all
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  PlatformOptions options;
  options.headless = true;
  SetPlatformOptions(options);
  testing::internal::CaptureStderr();
  const int result = InitPlatform();
  const std::string err = testing::internal::GetCapturedStderr();
  unsetenv("FONTCONFIG_FILE");
  EXPECT_EQ(result, -1);
  EXPECT_NE(err.find("No Japanese font was found"), std::string::npos) << err;
  EXPECT_NE(err.find("fonts-ipafont-gothic"), std::string::npos) << err;
  // With a Japanese font elsewhere on the machine the message stays in the player's language.
  setenv("MIRUTANA_FONT", "DejaVu Sans", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(InitPlatform(), -1);
  const std::string japanese = testing::internal::GetCapturedStderr();
  unsetenv("MIRUTANA_FONT");
  EXPECT_EQ(japanese.find("No Japanese font"), std::string::npos) << japanese;
  EXPECT_NE(japanese.find("fonts-ipafont-gothic"), std::string::npos) << japanese;
}

}  // namespace
