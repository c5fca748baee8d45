// The keyboard during play and the economy's clock, run headless on the shipped content with
// scripted keys: pause, speed x4, arrows, Home, mute, the turn that keeps the centre, and the
// notes of a tick that evolves and decays.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "economy/building_order.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "scene_run.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "view/frame.h"
#include "view/map_view.h"
#include "view/notes.h"
#include "view/play_keys.h"
#include "view/side_frame.h"
#include "view/view_centre.h"

namespace {

class PlayKeys : public SceneRun {
 protected:
  // Runs the home screen up to and including frame `last`; returns the frames at which the
  // money changed.
  std::vector<int> TickFrames(int last) {
    Scene_SelectBuilding home;
    std::vector<int> ticks;
    for (int frame = 1; frame <= last; ++frame) {
      const int money = g_money;
      EXPECT_EQ(g_frameCount, frame);
      EXPECT_EQ(Frame(&home), &home);
      if (g_money != money) ticks.push_back(frame);
    }
    return ticks;
  }
};

// A field earns nothing but upkeep: the money changes at every tick and at nothing else.
void PlaceAField() {
  const int field = CatalogueTypeAt(506, 100);
  ASSERT_GE(field, 0);
  InsertSorted(g_buildings, std::make_shared<Building>(field, 20, 20, 0, g_buildingTypes[field]->images));
}

TEST_F(PlayKeys, PauseHoldsTheEconomyAndSpeedFourTicksEveryHundredAndFiftyFrames) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> keys;
    int last;
    std::vector<int> ticks;
  };
  const std::vector<Case> cases = {
      {"x1, the design's pace", {}, 1200, {600, 1200}},
      {"paused for frames 1 to 300", {KeyAt(1, "Space"), KeyAt(301, "Space")}, 1200, {900}},
      {"x4", {KeyAt(1, "3")}, 600, {150, 300, 450, 600}},
      {"x2, then x1 again", {KeyAt(1, "2"), KeyAt(301, "1")}, 1200, {300, 600, 1200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.keys);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(PlaceAField());
    EXPECT_EQ(TickFrames(c.last), c.ticks);
    TearDown();
  }
}

TEST_F(PlayKeys, ArrowsScrollLikeTheEdgesAndHomeCentresTheTown) {
  Start({KeyAt(1, "Left"), KeyAt(2, "Up"), KeyAt(3, "Home")});
  ASSERT_FALSE(HasFatalFailure());
  g_scrollX = g_scrollY = 0;
  for (int x : {30, 34}) InsertSorted(g_buildings, std::make_shared<Building>(0, x, 10, 0, g_buildingTypes[0]->images));
  Scene_SelectBuilding home;
  Frame(&home);
  EXPECT_EQ(g_scrollX, 4 * kKeyScrollSteps) << "like the left edge";
  EXPECT_EQ(g_scrollY, 0);
  Frame(&home);
  EXPECT_EQ(g_scrollY, 5 * kKeyScrollSteps) << "like the top edge";
  Frame(&home);
  // The huts cover cells 30 and 34 of row 10: the middle of them is the point (32.5, 10.5).
  const MapPoint centre = ViewCentre();
  EXPECT_NEAR(centre.x, 32.5, 0.05);
  EXPECT_NEAR(centre.y, 10.5, 0.05);
}

// M mutes and unmutes the sound.
TEST_F(PlayKeys, MMutesAndUnmutesTheSound) {
  Start({KeyAt(2, kMuteKey), KeyAt(3, kMuteKey)});
  ASSERT_FALSE(HasFatalFailure());
  Scene_SelectBuilding home;
  const bool muted[] = {false, true, false};
  for (bool expected : muted) {
    Frame(&home);
    EXPECT_EQ(SoundMuted(), expected) << "frame " << g_frameCount;
  }
  SetSoundMuted(false);
}

TEST_F(PlayKeys, TurningKeepsTheCentreCellInTheMiddle) {
  int rw = 0, rh = 0;
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  GetImageSize(g_rotateImages[0], &rw, &rh);
  const Rect left = LeftRotateRect(rw, rh);
  TearDown();
  const int x = left.left + 2, y = left.top + 2;
  Start({MouseAt(1, x, y, 0), MouseAt(2, x, y, 1), MouseAt(3, x, y, 0), MouseAt(4, x, y, 1)});
  ASSERT_FALSE(HasFatalFailure());
  CentreViewOn({12.5, 25.5});
  InsertSorted(g_buildings, std::make_shared<Building>(0, 12, 25, 0, g_buildingTypes[0]->images));
  Scene_SelectBuilding home;
  Frame(&home);
  for (int turn = 1; turn <= 2; ++turn) {
    Frame(&home);  // a press on the left turn button: clockwise
    SCOPED_TRACE(turn);
    const Building& hut = *g_buildings[0];
    const Cell middle = CellAt(kSidePanelLeft / 2, 240, g_scrollX, g_scrollY, g_config[kChipWidth],
                               g_config[kChipLength]);
    EXPECT_EQ(middle.x, hut.x);
    EXPECT_EQ(middle.y, hut.y);
    Frame(&home);
  }
  EXPECT_EQ(g_buildings[0]->x, 40 - 1 - 12);
  EXPECT_EQ(g_buildings[0]->y, 40 - 1 - 25);
}

TEST_F(PlayKeys, ATickThatEvolvesAndDecaysSaysSo) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  auto typeNamed = [](const std::string& name) {
    for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i)
      if (g_buildingTypes[i]->name == name) return i;
    return -1;
  };
  const int hut = typeNamed("小屋"), field = typeNamed("畑");
  ASSERT_GE(hut, 0);
  ASSERT_GE(field, 0);
  // Three hundred huts eating more food than twenty fields grow (some huts go), and the fields
  // with all they need to become orchards.
  for (int i = 0; i < 300; ++i)
    InsertSorted(g_buildings, std::make_shared<Building>(hut, i % 40, i / 40, 0, g_buildingTypes[hut]->images));
  for (int i = 0; i < 20; ++i)
    InsertSorted(g_buildings, std::make_shared<Building>(field, 2 * (i % 20) + 1, 2 * (i / 20) + 20, 0,
                                            g_buildingTypes[field]->images));
  for (std::size_t r = 0; r < g_goods.size(); ++r)
    g_goods[r].stock = g_goods[r].type->name == "食糧" ? 0.0 : 100000.0;
  SeedRandom(7);
  ClearNotes();
  g_frameCount = 600;
  Scene_SelectBuilding home;
  Frame(&home);
  // All three in the history; the long stage note takes two rows, so the third waits for one.
  std::vector<std::string> notes;
  for (const Note& note : NoteHistory()) notes.push_back(note.text);
  ASSERT_EQ(notes.size(), 3u) << notes[0];
  EXPECT_EQ(ShownNotes().size(), 2u);
  EXPECT_EQ(notes[0].rfind("町が段階 1 になりました (新しく 牧場、", 0), 0u) << notes[0];
  EXPECT_NE(notes[1].find("小屋"), std::string::npos) << notes[1];
  EXPECT_NE(notes[1].find("食糧不足でなくなりました"), std::string::npos) << notes[1];
  EXPECT_NE(notes[2].find("果樹園になりました"), std::string::npos) << notes[2];
}

}  // namespace

namespace {

// Home with a doctored save's anchors far outside the map: they are left out, computed wide
// (an anchor near the int range overflowed the centre once), and with none on the map the
// map's centre is the town's.
TEST(TownCentre, AnchorsOffTheMapAreLeftOut) {
  g_terrain.assign(40, std::vector<int>(40, 1));
  g_buildings.clear();
  g_buildings.push_back(std::make_shared<Building>(-1, 2147483647, 5, 0, std::vector<int>{}));
  g_buildings.push_back(std::make_shared<Building>(-1, -2147483647 - 1, -5, 0, std::vector<int>{}));
  EXPECT_EQ(TownCentre().x, 20.0);
  EXPECT_EQ(TownCentre().y, 20.0);
  g_buildings.push_back(std::make_shared<Building>(-1, 7, 9, 0, std::vector<int>{}));
  EXPECT_EQ(TownCentre().x, 7.5);
  EXPECT_EQ(TownCentre().y, 9.5);
  g_buildings.clear();
  g_terrain.clear();
}

}  // namespace
