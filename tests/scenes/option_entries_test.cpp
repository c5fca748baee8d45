// The option menu's new town, settings and quit, and the settings screen, run headless on the
// shipped content: a changed town is not thrown away without the player's word, quitting
// autosaves a changed town, and a setting changed with the mouse takes effect and is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "economy/building_order.h"
#include "platform/sound.h"
#include "save/autosave.h"
#include "save/settings_file.h"
#include "scene_run.h"
#include "scenes/scene_option.h"
#include "scenes/scene_settings.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "support/script_events.h"
#include "support/test_paths.h"
#include "view/picture_size.h"

namespace {

class OptionEntries : public SceneRun {
 protected:
  void TearDown() override {
    WaitForAutosave();
    TakeAutosaveOutcome();
    g_autosave = false;
    g_settings = Settings{};
    g_settingsPath.clear();
    SetSoundVolume(100);
    SceneRun::TearDown();
  }
  // The middle of an option menu row, and of a settings row, on the shipped content (its tab
  // chips are 26 high).
  static int RowY(int row) { return 2 * 26 + 20 + row * 26 + 8; }
  static int SettingY(int row) { return 2 * 26 + 20 + row * 22 + 8; }
};

TEST_F(OptionEntries, ANewTownAsksFirstWhenTheTownHasChanged) {
  struct Case {
    const char* what;
    bool changed;
    const char* answer;  // the key that answers the question, "" when none is asked
    bool startsAfresh;
  };
  const Case cases[] = {{"unchanged: no question", false, "", true},
                        {"changed, kept", true, "Escape", false},
                        {"changed, thrown away", true, "Return", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ScriptEvent> script = {MouseAt(1, 500, RowY(2), 0), MouseAt(2, 500, RowY(2), 1)};
    if (c.answer[0] != '\0') script.push_back(KeyAt(4, c.answer));
    Start(script);
    ASSERT_FALSE(HasFatalFailure());
    if (c.changed) g_money -= 1000;
    const int money = g_money;
    Scene_Option option;
    ASSERT_EQ(Frame(&option), &option);
    Scene_Base* next = Frame(&option);
    EXPECT_EQ(next != &option, c.startsAfresh);
    if (next != &option) delete next;
    EXPECT_EQ(g_money, c.startsAfresh ? 15000 : money);
    TearDown();
  }
}

TEST_F(OptionEntries, QuitEndsTheGameAndAutosavesAChangedTown) {
  Start({MouseAt(1, 500, RowY(6), 0), MouseAt(2, 500, RowY(6), 1)});
  ASSERT_FALSE(HasFatalFailure());
  g_saveDir = ScratchDir();
  g_autosave = true;
  g_money -= 1000;
  Scene_Option option;
  ASSERT_EQ(Frame(&option), &option);
  EXPECT_EQ(Frame(&option), nullptr);
  WaitForAutosave();
  EXPECT_TRUE(std::filesystem::exists(AutosavePath()));
}

TEST_F(OptionEntries, ASettingChangedWithTheMouseTakesEffectAndIsKept) {
  // Volume's ">" on the settings screen (row 0), then autosave (row 6) switched off.
  const int volumeY = SettingY(0), autosaveY = SettingY(6);
  Start({MouseAt(1, 620, volumeY, 0), MouseAt(2, 620, volumeY, 1), MouseAt(3, 500, autosaveY, 0),
         MouseAt(4, 500, autosaveY, 1)});
  ASSERT_FALSE(HasFatalFailure());
  g_settingsPath = ScratchDir() + "/mirutana/settings.ini";
  g_autosave = true;
  Scene_Settings settings;
  ASSERT_EQ(TabChipSize().height, 26);
  for (int frame = 1; frame <= 4; ++frame) ASSERT_EQ(Frame(&settings), &settings);
  EXPECT_EQ(g_settings.volume, 90);
  EXPECT_EQ(SoundVolume(), 90);
  EXPECT_FALSE(g_autosave);
  std::vector<std::string> problems;
  const Settings kept = ReadSettingsFile(g_settingsPath, &problems);
  EXPECT_EQ(kept, g_settings);
  EXPECT_TRUE(problems.empty());
}

TEST(SettingSteps, NumbersStayInTheirBoundsAndSwitchesFlip) {
  Settings s;
  s.volume = 100;
  s.speed = 4;
  s.scale = 0;
  s.autosaveTicks = 1;
  EXPECT_EQ(SteppedSetting(s, SettingRow::Volume, +1).volume, 100);
  EXPECT_EQ(SteppedSetting(s, SettingRow::Volume, -1).volume, 90);
  EXPECT_EQ(SteppedSetting(s, SettingRow::Speed, +1).speed, 4);
  EXPECT_EQ(SteppedSetting(s, SettingRow::Speed, -1).speed, 2);
  EXPECT_EQ(SteppedSetting(SteppedSetting(s, SettingRow::Speed, -1), SettingRow::Speed, -1).speed, 1);
  EXPECT_EQ(SteppedSetting(s, SettingRow::Scale, -1).scale, 0);
  EXPECT_EQ(SteppedSetting(s, SettingRow::Interval, -1).autosaveTicks, 1);
  EXPECT_EQ(SteppedSetting(s, SettingRow::Interval, +1).autosaveTicks, 2);
  EXPECT_TRUE(SteppedSetting(s, SettingRow::Mute, -1).muted);
  EXPECT_EQ(SteppedSetting(s, SettingRow::Back, +1), s);
}

}  // namespace
