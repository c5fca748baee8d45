// The autosave every ten economy ticks: written by a worker through the same atomic write as any
// save, keeping the two before it, told in the notes once written; never written while the game
// is as it was started, loaded or saved, and a failed one leaves the previous autosave whole.
// Also a saved anchor far outside the map, which must not be drawn on the map at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/succeeds.h"
#include "economy/building_order.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/test_hooks.h"
#include "save/autosave.h"
#include "save/save_loader.h"
#include "save/save_writer.h"
#include "scene_run.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "support/test_paths.h"
#include "view/notes.h"

namespace {

class Autosave : public SceneRun {
 protected:
  void TearDown() override {
    WaitForAutosave();
    TakeAutosaveOutcome();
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
  // The tenth tick since the last autosave, then a frame once the worker is done, which tells
  // its outcome in the notes.
  void RunAutosaveTick() {
    g_autosave = true;
    g_ticksSinceAutosave = g_ticksPerAutosave - 1;
    RunTickFrame();
    WaitForAutosave();
    g_frameCount = 601;
    Scene_SelectBuilding home;
    Frame(&home);
  }
  // A change of the player's own; with no building placed the ticks change nothing.
  void Spend(int money) { g_money -= money; }
};

TEST_F(Autosave, EveryTenthTickOfAChangedGameWritesAutosaveAndSaysSo) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  g_saveDir = ScratchDir() + "/saves";  // made when missing
  Spend(100);
  g_autosave = true;
  g_ticksSinceAutosave = g_ticksPerAutosave - 2;
  RunTickFrame();
  WaitForAutosave();
  EXPECT_FALSE(std::filesystem::exists(AutosavePath())) << "the ninth tick";
  RunAutosaveTick();
  EXPECT_TRUE(std::filesystem::exists(AutosavePath()));
  EXPECT_EQ(ShownNotes(), std::vector<std::string>{_("自動セーブしました")});
  EXPECT_EQ(g_ticksSinceAutosave, 0);
}

// The player's town in autosave.sav must outlive a fresh game, or a loaded one, left alone.
TEST_F(Autosave, AGameUnchangedSinceStartOrLoadNeverReplacesTheAutosave) {
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "loaded" : "started");
    Start({});
    ASSERT_FALSE(HasFatalFailure());
    g_saveDir = ScratchDir();
    if (loaded) {
      Spend(1234);
      std::string error;
      ASSERT_TRUE(Succeeds(WriteSaveFile(g_saveDir + "/town.sav"), &error)) << error;
      g_money = 0;
      ASSERT_TRUE(Succeeds(LoadSaveFile(g_saveDir + "/town.sav"), &error)) << error;
    }
    WriteFile(AutosavePath(), "the player's town");
    for (int round = 0; round < 3; ++round) RunAutosaveTick();
    EXPECT_EQ(ReadFile(AutosavePath()), "the player's town");
    EXPECT_FALSE(std::filesystem::exists(AutosavePath(1)));
    EXPECT_EQ(ShownNotes(), std::vector<std::string>{});
    TearDown();
  }
}

TEST_F(Autosave, AChangedGameKeepsTheTwoAutosavesBeforeIt) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  g_saveDir = ScratchDir();
  WriteFile(AutosavePath(0), "newest");
  WriteFile(AutosavePath(1), "older");
  WriteFile(AutosavePath(2), "oldest");
  Spend(100);
  RunAutosaveTick();
  const std::string first = ReadFile(AutosavePath(0));
  EXPECT_EQ(first.rfind("<?xml", 0), 0u) << first;
  EXPECT_EQ(ReadFile(AutosavePath(1)), "newest");
  EXPECT_EQ(ReadFile(AutosavePath(2)), "older");
  // Nothing changed since: no write, nothing moves.
  RunAutosaveTick();
  EXPECT_EQ(ReadFile(AutosavePath(1)), "newest");
  Spend(100);
  RunAutosaveTick();
  EXPECT_NE(ReadFile(AutosavePath(0)), first);
  EXPECT_EQ(ReadFile(AutosavePath(1)), first);
  EXPECT_EQ(ReadFile(AutosavePath(2)), "newest");
  EXPECT_FALSE(std::filesystem::exists(AutosavePath(3)));
  std::string error;
  const int money = g_money;
  g_money = 0;
  EXPECT_TRUE(Succeeds(LoadSaveFile(AutosavePath(0)), &error)) << error;
  EXPECT_EQ(g_money, money);
}

TEST_F(Autosave, AWriteThatFailsOnTheWorkerIsToldInTheNotes) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  // A file where the save folder should be: no folder can be made there.
  g_saveDir = ScratchDir() + "/not-a-folder";
  WriteFile(g_saveDir, "");
  Spend(100);
  RunAutosaveTick();
  const std::vector<std::string> notes = ShownNotes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].rfind(Format(_("自動セーブできませんでした: %s"), ""), 0), 0u) << notes[0];
}

TEST_F(Autosave, AFailedAutosaveLeavesThePreviousOneWholeAndTellsInTheNotes) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  g_saveDir = ScratchDir();
  WriteFile(AutosavePath(), "the previous autosave");
  // A name a Shift-JIS save cannot hold: the write fails before anything is replaced.
  g_buildingTypes[0]->name = "\U0001F3E0";
  InsertSorted(g_buildings, std::make_shared<Building>(0, 5, 5, 0, g_buildingTypes[0]->images));
  RunAutosaveTick();
  EXPECT_EQ(ReadFile(AutosavePath()), "the previous autosave");
  // The newest note, which may still wait behind the tick's notes for a row.
  const std::vector<Note>& notes = NoteHistory();
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back().text.rfind(Format(_("自動セーブできませんでした: %s"), ""), 0), 0u)
      << notes.back().text;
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
