// The autosave every ten economy ticks: written through the same atomic write as any save, told
// in the notes, and a failed one leaves the previous autosave whole. Also a saved anchor far
// outside the map, which must not be drawn on the map at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "economy/building_order.h"
#include "save/autosave.h"
#include "scene_run.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "support/test_paths.h"
#include "view/notes.h"

namespace {

class Autosave : public SceneRun {
 protected:
  void TearDown() override {
    g_autosave = false;
    g_ticksSinceAutosave = 0;
    ClearNotes();
    SceneRun::TearDown();
  }
  // Runs the home screen from frame 600 on, so that its first frame ends with a tick.
  void RunTickFrame() {
    g_frameCount = 600;
    Scene_SelectBuilding home;
    Frame(&home);
  }
};

TEST_F(Autosave, EveryTenthTickWritesAutosaveAndSaysSo) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  g_saveDir = ScratchDir() + "/saves";  // made when missing
  g_autosave = true;
  g_ticksSinceAutosave = kTicksPerAutosave - 2;
  RunTickFrame();
  EXPECT_FALSE(std::filesystem::exists(AutosavePath())) << "the ninth tick";
  RunTickFrame();
  EXPECT_TRUE(std::filesystem::exists(AutosavePath()));
  EXPECT_EQ(ShownNotes(), std::vector<std::string>{"自動セーブしました"});
  EXPECT_EQ(g_ticksSinceAutosave, 0);
}

TEST_F(Autosave, AFailedAutosaveLeavesThePreviousOneWholeAndTellsInTheNotes) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  g_saveDir = ScratchDir();
  WriteFile(AutosavePath(), "the previous autosave");
  // A name a Shift-JIS save cannot hold: the write fails before anything is replaced.
  g_buildingTypes[0]->name = "\U0001F3E0";
  InsertSorted(std::make_shared<Building>(0, 5, 5, 0, g_buildingTypes[0]->images));
  g_autosave = true;
  g_ticksSinceAutosave = kTicksPerAutosave - 1;
  RunTickFrame();
  EXPECT_EQ(ReadFile(AutosavePath()), "the previous autosave");
  const std::vector<std::string> notes = ShownNotes();
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back().rfind("自動セーブできませんでした: ", 0), 0u) << notes.back();
}

TEST_F(Autosave, AnAnchorFarOutsideTheMapDrawsNothingOnIt) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  const std::string dir = ScratchDir();
  g_mouseX = g_mouseY = -1;
  Scene_SelectBuilding home;
  home.Draw();
  ASSERT_TRUE(SaveScreenshot(dir + "/empty.png"));
  // 64 * (1 - 134217729 + 1) wraps a 32-bit int around to 64: once drawn near cell 1.
  g_buildings.push_back(std::make_shared<Building>(0, 134217729, 1, 0, g_buildingTypes[0]->images));
  g_buildings.push_back(std::make_shared<Building>(0, 1, -2147483647, 0, g_buildingTypes[0]->images));
  home.Draw();
  ASSERT_TRUE(SaveScreenshot(dir + "/far.png"));
  EXPECT_EQ(ReadFile(dir + "/far.png"), ReadFile(dir + "/empty.png"));
}

}  // namespace
