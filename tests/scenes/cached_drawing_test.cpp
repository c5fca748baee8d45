// The map drawn from kept pictures and idle frames left undrawn give the very pixels of drawing
// everything call by call: each scene is drawn the cached way, then literally, and compared, with
// the state changed between steps the way play changes it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/building_order.h"
#include "economy/economy_tick.h"
#include "platform/random.h"
#include "platform/test_hooks.h"
#include "scene_run.h"
#include "scenes/scene_build_building.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "view/map_layers.h"
#include "view/view_centre.h"
#include "view/view_reach.h"

namespace {

class CachedDrawing : public SceneRun {
 protected:
  // Buildings of every type in turn on every `step`-th cell in both directions.
  static void BuildTown(int step) {
    int type = 0;
    for (int x = 0; x < 40; x += step)
      for (int y = 0; y < 40; y += step) {
        const int t = type++ % static_cast<int>(g_buildingTypes.size());
        InsertSorted(g_buildings, std::make_shared<Building>(t, x, y, (x + y) % 4, g_buildingTypes[t]->images));
      }
  }

  // Draws `scene` the cached way and literally; the two frames must match pixel for pixel.
  static void ExpectSameAsLiteral(Scene_Base& scene, const std::string& step) {
    SCOPED_TRACE(step);
    scene.Draw();
    const std::vector<int> cached = ReadFrame();
    SetLiteralDrawing(true);
    scene.Draw();
    const std::vector<int> literal = ReadFrame();
    SetLiteralDrawing(false);
    ASSERT_EQ(cached.size(), literal.size());
    ASSERT_FALSE(cached.empty());
    int differing = 0, first = -1;
    for (std::size_t i = 0; i < cached.size(); ++i) {
      if (cached[i] == literal[i]) continue;
      if (first < 0) first = static_cast<int>(i);
      ++differing;
    }
    EXPECT_EQ(differing, 0) << "first at (" << first % kScreenWidth << ", "
                            << first / kScreenWidth << ")";
  }

  static void PointAt(int x, int y) {
    g_mouseKnown = true;
    g_mouseX = x;
    g_mouseY = y;
  }
};

struct Step {
  std::string name;
  std::function<void()> change;
};

TEST_F(CachedDrawing, EveryTownSizeAndViewMatchesTheLiteralDrawing) {
  Start();
  for (int step : {0, 2, 1}) {  // no buildings, 400 and 1600
    g_buildings.clear();
    if (step > 0) BuildTown(step);
    const std::string town = std::to_string(g_buildings.size()) + " buildings: ";
    g_scrollX = g_scrollY = 0;
    PointAt(200, 200);
    Scene_SelectBuilding home;
    Scene_BuildBuilding placing(0);
    const std::vector<Step> steps = {
        {"home", [] {}},
        {"scrolled", [] { g_scrollX = -37, g_scrollY = 211; }},
        {"scrolled to a corner", [] {
           const ScrollLimits limits = ScrollLimitsOf(40, 40, 64, 32);
           g_scrollX = limits.maxX, g_scrollY = limits.minY;
         }},
        {"turned", [] { TurnMapInPlace(true); }},
        {"turned back", [] { TurnMapInPlace(false); }},
        {"pointer elsewhere", [] { PointAt(90, 330); }},
        {"back at the start", [] { g_scrollX = g_scrollY = 0; }},
        // Both in the middle of the screen at that view.
        {"a building placed",
         [] { InsertSorted(g_buildings, std::make_shared<Building>(0, 6, 12, 1, g_buildingTypes[0]->images)); }},
        {"a building removed", [] {
           for (auto it = g_buildings.begin(); it != g_buildings.end(); ++it)
             if ((*it)->x >= 5 && (*it)->x <= 8 && (*it)->y >= 10 && (*it)->y <= 13) {
               g_buildings.erase(it);
               break;
             }
         }},
        // Too far for a picture of the whole town: the view's own picture takes over.
        {"a building far off the map",
         [] { InsertSorted(g_buildings, std::make_shared<Building>(0, 3000, -2000, 0, g_buildingTypes[0]->images)); }},
        {"a building placed beside it",
         [] { InsertSorted(g_buildings, std::make_shared<Building>(0, 7, 12, 0, g_buildingTypes[0]->images)); }},
        {"the far building gone", [] {
           std::erase_if(g_buildings, [](const auto& b) { return b->x == 3000; });
         }},
        // Too large for a terrain picture: chips are drawn one by one.
        {"huge chips", [] { g_config[kChipWidth] = 3000; }},
        {"chips as shipped", [] { g_config[kChipWidth] = 64; }},
    };
    for (const Step& change : steps) {
      change.change();
      ExpectSameAsLiteral(home, town + change.name + ", home");
      ExpectSameAsLiteral(placing, town + change.name + ", placing");
    }
  }
  EXPECT_GT(MapLayerRedraws().viewRedraws, 0) << "the view's own picture was tried";
}

TEST_F(CachedDrawing, ATickThatChangesTheTownMatchesTheLiteralDrawing) {
  Start();
  BuildTown(2);
  g_evolvePermitted = true;
  for (Good& good : g_goods) good.stock = 1e6;
  SeedRandom(7);
  Scene_SelectBuilding home;
  ExpectSameAsLiteral(home, "before");
  const std::size_t before = g_buildings.size();
  std::vector<std::shared_ptr<Building>> kept = g_buildings;
  const TickReport report = EconomyTick(g_town);
  ASSERT_FALSE(report.evolutions.empty()) << "the tick should change the town";
  EXPECT_EQ(g_buildings.size(), before);
  ExpectSameAsLiteral(home, "after an evolving tick");
  // A building's picture changed in place (its images), as a load or a new catalogue could.
  g_buildings.front()->images.assign(g_buildings.front()->images.size(),
                                     g_buildingTypes.back()->images[0]);
  ExpectSameAsLiteral(home, "a record's images changed");
}

// A frame that changes nothing is not drawn again, yet the picture stays right; one that changes
// anything is drawn.
TEST_F(CachedDrawing, AnUnchangedFrameIsNotDrawnAgain) {
  Start();
  BuildTown(2);
  PointAt(200, 200);
  Scene_SelectBuilding home;
  // The town picture outside the view is drawn a few tiles a frame: until then frames change.
  for (int frame = 0; frame < 200; ++frame) {
    const int tiles = MapLayerRedraws().tileRedraws;
    home.Draw();
    if (frame > 0 && MapLayerRedraws().tileRedraws == tiles) break;
  }
  const int drawn = DrawnFrameCount();
  const MapLayerCounts layers = MapLayerRedraws();
  home.Draw();
  EXPECT_EQ(DrawnFrameCount(), drawn);
  EXPECT_EQ(MapLayerRedraws().tileRedraws, layers.tileRedraws);
  // Scrolling draws the frame anew from the same town picture.
  g_scrollX += 4;
  home.Draw();
  EXPECT_EQ(DrawnFrameCount(), drawn + 1);
  EXPECT_EQ(MapLayerRedraws().tileRedraws, layers.tileRedraws);
  // A new building draws only the tiles it covers again.
  InsertSorted(g_buildings, std::make_shared<Building>(0, 6, 12, 1, g_buildingTypes[0]->images));
  home.Draw();
  EXPECT_EQ(MapLayerRedraws().townRedraws, layers.townRedraws);
  EXPECT_GE(MapLayerRedraws().tileRedraws, layers.tileRedraws + 1);
  EXPECT_LE(MapLayerRedraws().tileRedraws, layers.tileRedraws + 4);
  ExpectSameAsLiteral(home, "after the skipped frames");
  RedrawNextFrame();
  const int beforeForced = DrawnFrameCount();
  home.Draw();
  EXPECT_EQ(DrawnFrameCount(), beforeForced + 1);
}

// Buildings changed far apart in the drawing order (near its beginning and its end, as a tick
// can) draw again only the tiles under their pictures, not the town between them.
TEST_F(CachedDrawing, BuildingsChangedFarApartDrawOnlyTheirOwnTilesAgain) {
  Start();
  BuildTown(1);
  PointAt(200, 200);
  Scene_SelectBuilding home;
  for (int frame = 0; frame < 300; ++frame) {
    const int tiles = MapLayerRedraws().tileRedraws;
    home.Draw();
    if (frame > 0 && MapLayerRedraws().tileRedraws == tiles) break;
  }
  const MapLayerCounts before = MapLayerRedraws();
  for (const auto& building : {g_buildings[100], g_buildings[g_buildings.size() - 100]})
    building->images.assign(building->images.size(), g_buildingTypes.back()->images[0]);
  for (int frame = 0; frame < 20; ++frame) home.Draw();  // every stale tile, in view or not
  EXPECT_EQ(MapLayerRedraws().townRedraws, before.townRedraws);
  EXPECT_GE(MapLayerRedraws().tileRedraws, before.tileRedraws + 2);
  EXPECT_LE(MapLayerRedraws().tileRedraws, before.tileRedraws + 8) << "four tiles at most each";
  ExpectSameAsLiteral(home, "two buildings changed, in view");
  g_scrollX = -1200;
  g_scrollY = -700;
  ExpectSameAsLiteral(home, "elsewhere");
}

// The tick gauge growing by a pixel draws its own row again and nothing else, with the pixels of
// the whole frame drawn anew; so does the pause shown beside it.
TEST_F(CachedDrawing, TheGrowingTickGaugeDrawsOnlyItsOwnPartAgain) {
  Start();
  BuildTown(2);
  PointAt(200, 200);
  Scene_SelectBuilding home;
  struct Change {
    std::string name;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"a pixel more", [] { g_frameCount += 7; }},
      {"the next pixel", [] { g_frameCount += 6; }},
      {"paused", [] { g_economyPaused = true; }},
      {"resumed", [] { g_economyPaused = false; }},
  };
  g_frameCount = 100;
  // The town picture outside the view is drawn a few tiles a frame: until then frames change.
  for (int frame = 0; frame < 200; ++frame) {
    const int tiles = MapLayerRedraws().tileRedraws;
    home.Draw();
    if (frame > 0 && MapLayerRedraws().tileRedraws == tiles) break;
  }
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    home.Draw();
    change.apply();
    home.Draw();
    const DrawnArea part = LastDrawnArea();
    EXPECT_GT(part.width, 0);
    EXPECT_GE(part.top, 19);
    EXPECT_LE(part.top + part.height, 39) << "the gauge's row only";
    EXPECT_LE(part.left + part.width, 440) << "left of the side panel";
    const std::vector<int> drawn = ReadFrame();
    SetLiteralDrawing(true);
    home.Draw();
    EXPECT_TRUE(ReadFrame() == drawn) << "differs from the frame drawn whole";
    SetLiteralDrawing(false);
  }
}

// A renderer that loses its targets takes the town's pictures with it: they are made again, the
// old ones are not left behind, and the frame is the same as before.
TEST_F(CachedDrawing, ARendererResetMakesTheTownPictureAgainWithoutKeepingTheOld) {
  Start();
  BuildTown(2);
  PointAt(200, 200);
  Scene_SelectBuilding home;
  home.Draw();
  const std::vector<int> before = ReadFrame();
  const int held = HeldImageTextureCount();
  for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    SDL_Event reset{};
    reset.type = type;
    ASSERT_EQ(SDL_PushEvent(&reset), 1);
    ASSERT_EQ(PumpMessages(), 0);
    home.Draw();
    EXPECT_EQ(HeldImageTextureCount(), held);
    EXPECT_TRUE(ReadFrame() == before) << "the frame after a reset differs";
  }
  ExpectSameAsLiteral(home, "after the resets");
}

// After a turn only the view is drawn at once; the rest of the town follows a few tiles a frame
// and is right wherever the view then goes.
TEST_F(CachedDrawing, ATurnDrawsTheViewAtOnceAndTheRestLater) {
  Start();
  BuildTown(1);
  PointAt(200, 200);
  Scene_SelectBuilding home;
  home.Draw();
  const MapLayerCounts before = MapLayerRedraws();
  TurnMapInPlace(true);
  home.Draw();
  const int tilesNow = MapLayerRedraws().tileRedraws - before.tileRedraws;
  EXPECT_EQ(MapLayerRedraws().townRedraws, before.townRedraws + 1);
  EXPECT_LT(tilesNow, 60) << "the view and a few more, not the whole town";
  g_scrollX = -900;
  g_scrollY = -500;
  ExpectSameAsLiteral(home, "a part of the town not yet drawn");
  for (int frame = 0; frame < 100; ++frame) home.Draw();
  g_scrollX = 900;
  g_scrollY = 300;
  ExpectSameAsLiteral(home, "the other side, drawn in the background");
}

}  // namespace
