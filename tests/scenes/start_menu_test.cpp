// The start menu on the shipped content: 続きから is offered only with a save in the folder and
// opens the newest one, autosave or not; the other entries are always there.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/succeeds.h"
#include "save/save_writer.h"
#include "scene_run.h"
#include "scenes/scene_select_building.h"
#include "scenes/scene_start_menu.h"
#include "state/game_state.h"
#include "support/script_events.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using StartMenu = SceneRun;

// A save of the running game with this much money, written `age` ago.
void SaveAged(const std::string& path, int money, std::chrono::hours age) {
  const int kept = g_money;
  g_money = money;
  std::string error;
  ASSERT_TRUE(Succeeds(WriteSaveFile(path), &error)) << error;
  g_money = kept;
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

TEST_F(StartMenu, ContinueIsOfferedOnlyWithASaveAndOpensTheNewest) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  g_saveDir = ScratchDir();
  {
    Scene_StartMenu empty;
    EXPECT_EQ(empty.Entries().front(), Scene_StartMenu::Entry::NewTown) << "nothing to continue";
    EXPECT_EQ(empty.Entries().size(), 4u);
  }
  SaveAged(g_saveDir + "/town.sav", 111, std::chrono::hours(3));
  SaveAged(g_saveDir + "/autosave-1.sav", 222, std::chrono::hours(2));
  SaveAged(g_saveDir + "/autosave.sav", 333, std::chrono::hours(1));
  WriteFile(g_saveDir + "/notes.txt", "newer, but no save");
  const NewestSave newest = FindNewestSave(g_saveDir);
  EXPECT_EQ(fs::path(newest.path).filename(), "autosave.sav");
  EXPECT_NE(newest.description.find("段階 0"), std::string::npos) << newest.description;
  TearDown();

  // The first row is 続きから: pointed at and pressed.
  Start({MouseAt(1, 320, 176, 0), MouseAt(2, 320, 176, 1)});
  ASSERT_FALSE(HasFatalFailure());
  Scene_StartMenu menu;
  ASSERT_EQ(menu.Entries().front(), Scene_StartMenu::Entry::Continue);
  ASSERT_EQ(menu.EntryAt(320, 176), 0);
  ASSERT_EQ(Frame(&menu), &menu);
  Scene_Base* next = Frame(&menu);
  ASSERT_NE(next, &menu);
  EXPECT_NE(dynamic_cast<Scene_SelectBuilding*>(next), nullptr);
  delete next;
  EXPECT_EQ(g_money, 333);
}

TEST_F(StartMenu, ANewTownStartsPlayAndQuitEnds) {
  for (const int row : {0, 3}) {
    SCOPED_TRACE(row);
    const int y = 166 + row * 34 + 10;
    Start({MouseAt(1, 320, y, 0), MouseAt(2, 320, y, 1)});
    ASSERT_FALSE(HasFatalFailure());
    g_saveDir = ScratchDir() + "/none";
    Scene_StartMenu menu;
    ASSERT_EQ(Frame(&menu), &menu);
    Scene_Base* next = Frame(&menu);
    if (row == 0) {
      EXPECT_NE(dynamic_cast<Scene_SelectBuilding*>(next), nullptr);
      EXPECT_EQ(g_money, 15000);
      delete next;
    } else {
      EXPECT_EQ(next, nullptr) << "終了";
    }
    TearDown();
  }
}

}  // namespace
