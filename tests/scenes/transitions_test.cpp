// Which screen follows which: right presses, tab chips, the catalogue, the erase button, cards
// and building picks (by cell and by picture), for every play screen, run headless on the
// shipped content.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "state/game_state.h"
#include "scene_run.h"
#include "scenes/scene_build_building.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_erase_building.h"
#include "scenes/scene_option.h"
#include "scenes/scene_resource_trade.h"
#include "scenes/scene_resource_view.h"
#include "scenes/scene_select_building.h"

namespace {

// Stay means that the frame returned the very same scene object; the other values name the type of
// a newly returned one.
enum class Next { Stay, Home, Build, Info, Erase, Resources, Trade, Options };

const char* Name(Next next) {
  // Indexed by the value of Next, so both lists must keep the same order and grow together.
  constexpr const char* kNames[] = {"stay", "home", "build", "info", "erase", "resources",
                                    "trade", "options"};
  return kNames[static_cast<int>(next)];
}

// What kind of screen `next` is, seen from `current`.
Next KindOf(Scene_Base* current, Scene_Base* next) {
  // Identity is tested before type: a building pick on the info screen returns another
  // Scene_BuildingInfo, which has to count as Info and not as Stay.
  if (next == current) return Next::Stay;
  if (dynamic_cast<Scene_SelectBuilding*>(next)) return Next::Home;
  if (dynamic_cast<Scene_BuildBuilding*>(next)) return Next::Build;
  if (dynamic_cast<Scene_BuildingInfo*>(next)) return Next::Info;
  if (dynamic_cast<Scene_EraseBuilding*>(next)) return Next::Erase;
  if (dynamic_cast<Scene_ResourceView*>(next)) return Next::Resources;
  if (dynamic_cast<Scene_ResourceTrade*>(next)) return Next::Trade;
  if (dynamic_cast<Scene_Option*>(next)) return Next::Options;
  // A null `next` ends here too, since every cast of it gives null. ADD_FAILURE marks the test as
  // failed but does not return, so a value is still needed.
  ADD_FAILURE() << "an unknown scene";
  return Next::Stay;
}

// The screens a row can start from. The options screen is only a destination here, so it has no
// value.
enum class Screen { Home, Build, Info, Erase, Resources, Trade };

// The caller owns the new scene. The info screen starts with zeros, so a pick that expects
// direction 2 cannot pass by keeping the old facing.
Scene_Base* Make(Screen screen) {
  switch (screen) {
    case Screen::Home: return new Scene_SelectBuilding;
    case Screen::Build: return new Scene_BuildBuilding(0);
    case Screen::Info: return new Scene_BuildingInfo(0, 0);
    case Screen::Erase: return new Scene_EraseBuilding;
    case Screen::Resources: return new Scene_ResourceView;
    case Screen::Trade: return new Scene_ResourceTrade(0);
  }
  return nullptr;
}

// Shipped side panel: tab chips 50 x 26 from (450, 36), 60 apart; the erase button's rectangle
// x 580 .. 630, y 430 .. 454; the first catalogue slot at (450, 92); the first resource card at
// (450, 72). The middle of cell (5, 5) is at (32, 176) with the view at (0, 0).
constexpr int kChipY = 40;
// Each point lies 10 pixels inside its chip's left edge: the chips start at 450, 510 and 570,
// which gives 460, 520 and 580.
constexpr int kChip0 = 460, kChip1 = 520, kChip2 = 580;

using Transitions = SceneRun;

TEST_F(Transitions, EveryScreenLeadsWhereItsRulesSay) {
  struct TransitionCase {
    Screen screen;
    // `buttons` is a bit mask: 1 is the left button, 2 the right one and 3 both.
    int x, y, buttons;
    Next next;
    const char* what;
    int before = 0;  // buttons held in the frame before
  };
  const Next options = Next::Options;
  // A press is a button that was up in the frame before. With `before` 2 and `buttons` 3, only the
  // left button is new while the right one stays held: the erase button, the card and the chip
  // refuse such a press, but the catalogue takes it.
  const TransitionCase cases[] = {
      {Screen::Home, kChip0, kChipY, 1, Next::Stay, "own chip"},
      {Screen::Home, kChip1, kChipY, 1, Next::Resources, "chip 1"},
      {Screen::Home, kChip2, kChipY, 1, options, "chip 2"},
      {Screen::Home, 200, 200, 2, Next::Stay, "right press"},
      {Screen::Home, 460, 100, 1, Next::Build, "catalogue slot 0"},
      {Screen::Home, 32, 176, 1, Next::Info, "building pick"},
      {Screen::Home, 32, 176, 2, Next::Stay, "right press on a building"},
      {Screen::Home, 600, 440, 1, Next::Erase, "erase button"},
      {Screen::Build, 200, 200, 2, Next::Home, "right press"},
      {Screen::Build, kChip0, kChipY, 1, Next::Home, "chip 0"},
      {Screen::Build, kChip1, kChipY, 1, Next::Resources, "chip 1"},
      {Screen::Build, kChip2, kChipY, 1, options, "chip 2"},
      {Screen::Build, 32, 176, 1, Next::Stay, "press on a building: no pick here"},
      {Screen::Info, 200, 200, 2, Next::Home, "right press"},
      {Screen::Info, kChip0, kChipY, 1, Next::Home, "chip 0"},
      {Screen::Info, kChip1, kChipY, 1, Next::Resources, "chip 1"},
      {Screen::Info, kChip2, kChipY, 1, options, "chip 2"},
      {Screen::Info, 32, 176, 1, Next::Info, "press on a building: it is shown instead"},
      {Screen::Erase, 200, 200, 2, Next::Home, "right press"},
      {Screen::Erase, kChip0, kChipY, 1, Next::Home, "chip 0"},
      {Screen::Erase, kChip1, kChipY, 1, Next::Resources, "chip 1"},
      {Screen::Erase, kChip2, kChipY, 1, options, "chip 2"},
      {Screen::Resources, 200, 200, 2, Next::Stay, "right press"},
      {Screen::Resources, kChip0, kChipY, 1, Next::Home, "chip 0"},
      {Screen::Resources, kChip1, kChipY, 1, Next::Stay, "own chip"},
      {Screen::Resources, kChip2, kChipY, 1, options, "chip 2"},
      {Screen::Resources, 460, 80, 1, Next::Trade, "card 0"},
      {Screen::Resources, 460, 80, 3, Next::Stay, "card 0 while the right button is held", 2},
      {Screen::Home, 600, 440, 3, Next::Stay, "erase button while the right button is held", 2},
      {Screen::Home, 460, 100, 3, Next::Build, "catalogue needs a press only", 2},
      {Screen::Trade, kChip0, kChipY, 3, Next::Stay, "chip while the right button is held", 2},
      {Screen::Resources, 490, 80, 1, Next::Stay, "gap after card 0"},
      {Screen::Resources, 32, 176, 1, Next::Info, "building pick"},
      {Screen::Trade, 32, 176, 2, Next::Resources, "right press over the map"},
      {Screen::Trade, 600, 300, 2, Next::Resources, "right press over the panel"},
      {Screen::Trade, kChip0, kChipY, 1, Next::Home, "chip 0"},
      {Screen::Trade, kChip1, kChipY, 1, Next::Resources, "chip 1"},
      {Screen::Trade, kChip2, kChipY, 1, options, "chip 2"},
      {Screen::Trade, 32, 176, 1, Next::Info, "building pick"},
      // The hut's picture (56 x 50) stands at (4, 142); (32, 150) is its roof over the free cell
      // (4, 4) behind it, (6, 144) a transparent corner over the same cell.
      {Screen::Home, 32, 150, 1, Next::Info, "press on the roof above a free cell"},
      {Screen::Resources, 32, 150, 1, Next::Info, "press on the roof above a free cell"},
      {Screen::Trade, 32, 150, 1, Next::Info, "press on the roof above a free cell"},
      {Screen::Home, 6, 144, 1, Next::Stay, "press on a transparent corner of the picture"},
      {Screen::Info, 32, 150, 1, Next::Info, "press on the roof: it is shown instead"},
  };
  for (const TransitionCase& c : cases) {
    // Each row is a game of its own with two scripted frames: the first puts the pointer in place
    // with the `before` buttons, the second changes the buttons at the same point, so only they
    // can cause the transition.
    StartAtViewOrigin({MouseAt(1, c.x, c.y, c.before), MouseAt(2, c.x, c.y, c.buttons)});
    // A fatal failure inside a helper only leaves that helper, so the loop has to stop by itself.
    ASSERT_FALSE(HasFatalFailure());
    // A hut (1 x 1) on cell (5, 5).
    const int hut = CatalogueTypeAt(460, 100);
    // A negative index would read outside g_buildingTypes in the next line. The point is the one
    // the catalogue row presses, so that row must pick this same type.
    ASSERT_GE(hut, 0);
    // The direction 2 given here is what the info screen is expected to show after a pick.
    g_buildings.push_back(std::make_shared<Building>(hut, 5, 5, 2, g_buildingTypes[hut]->images));
    std::unique_ptr<Scene_Base> scene(Make(c.screen));
    // The first frame must keep the scene, otherwise the second one would not test the screen the
    // row names.
    ASSERT_EQ(Frame(scene.get()), scene.get()) << c.what << ": nothing held in frame 1";
    const int framesBefore = g_frameCount;
    // When the scene stays, this is the same pointer that `scene` owns, so until the release below
    // there are two owners. The checks in between are EXPECTs, which do not return early; an
    // ASSERT there could delete the scene twice.
    std::unique_ptr<Scene_Base> next(Frame(scene.get()));
    const Next kind = KindOf(scene.get(), next.get());
    EXPECT_STREQ(Name(kind), Name(c.next)) << c.what << " (screen " << static_cast<int>(c.screen) << ")";
    if (kind == Next::Stay) {
      next.release();
    } else {
      // The buttons of this frame must already be stored as the previous ones when the screen
      // changes, or the new screen would take the button still held for a fresh press.
      EXPECT_EQ(g_prevMouseButtons, c.buttons) << c.what << ": the buttons are remembered";
      // The frame that switches screens is not counted, so the counter still has its value from
      // after frame 1.
      EXPECT_EQ(g_frameCount, framesBefore) << c.what << ": the frame does not finish";
    }
    // After a Stay the pointer was released and is null, so this cast and the two below give null
    // and their checks are skipped.
    if (auto* info = dynamic_cast<Scene_BuildingInfo*>(next.get())) {
      EXPECT_EQ(info->typeIndex, hut) << c.what;
      EXPECT_EQ(info->direction, 2) << c.what << ": the facing at the pick";
    }
    // A type taken from the catalogue starts at direction 0, whatever way the building on the map
    // faces.
    if (auto* build = dynamic_cast<Scene_BuildBuilding*>(next.get())) {
      EXPECT_EQ(build->typeIndex, hut) << c.what;
      EXPECT_EQ(build->direction, 0) << c.what;
    }
    if (auto* trade = dynamic_cast<Scene_ResourceTrade*>(next.get())) {
      EXPECT_EQ(trade->resourceIndex, 0) << c.what;
    }
    // Ends this row's game before the next one starts. The test framework calls TearDown once more
    // after the last row, so it has to bear a second call; both scene objects are destroyed only
    // after this line, at the end of the loop body.
    TearDown();
  }
}

}  // namespace
