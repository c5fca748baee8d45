// The option menu run headless on the shipped content: a dialog runs its own presented frames
// inside one menu frame, without stepping the game's frame count, and cancelling changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "state/game_state.h"
#include "platform/platform.h"
#include "app/scene_init.h"
#include "scenes/scene_option.h"
#include "support/script_events.h"
#include "support/test_paths.h"

namespace {


class OptionDialogFrame : public testing::Test {
 protected:
  void Start(std::vector<ScriptEvent> script) {
    PlatformOptions options;
    options.headless = true;
    options.script = std::move(script);
    SetPlatformOptions(options);
    g_dataDir = SourcePath("content");
    g_saveDir = ScratchDir() + "/saves";
    g_white = MakeColor(255, 255, 255);
    Scene_Init init;
    delete init.Update();
    g_prevMouseButtons = 0;
  }
  void TearDown() override {
    EndPlatform();
    g_town = Town{};
  }
};

TEST_F(OptionDialogFrame, ACancelledDialogRunsInsideOneFrameAndChangesNothing) {
  // The shipped tab chips are 26 high: the save entry's rows are 72..88.
  Start({MouseAt(1, 600, 80, 1), MouseAt(2, 600, 80, 0), KeyAt(6, "Escape")});
  g_frameCount = 599;
  const int money = g_money;
  const std::vector<double> amounts = Stocks(g_town);
  Scene_Option option;
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(option.Update(), &option) << "the menu stays after the dialog";
  EXPECT_EQ(PresentedFrameCount(), 6) << "the menu's frame, then five of the dialog";
  EXPECT_EQ(g_frameCount, 600) << "only the menu's own frame was counted";
  EXPECT_EQ(g_money, money);
  EXPECT_EQ(Stocks(g_town), amounts);
  EXPECT_TRUE(std::filesystem::is_directory(g_saveDir)) << "the save folder is made";
  EXPECT_TRUE(std::filesystem::is_empty(g_saveDir));
  EXPECT_EQ(g_savePath, "");
}

}  // namespace
