// The placing screen before the press, run headless on the shipped content: the footprint
// outline under the ghost, the ghost and outline red wherever a press would be refused (with the
// note the press then shows), and the status line's costs red where the stock is short.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "economy/building_order.h"
#include "i18n/translate.h"
#include "platform/test_hooks.h"
#include "scene_run.h"
#include "scenes/scene_build_building.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "view/map_cursor.h"

namespace {

using PlacingCursor = SceneRun;

int Hut() { return CatalogueTypeAt(460, 100); }  // 1 x 1, 300 money, 5 wood

int TypeNamed(const std::string& name) {
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i)
    if (g_buildingTypes[i]->name == name) return i;
  ADD_FAILURE() << "no type " << name;
  return 0;
}

int Red(int rgb) { return (rgb >> 16) & 0xFF; }
int Green(int rgb) { return (rgb >> 8) & 0xFF; }
int Blue(int rgb) { return rgb & 0xFF; }

// Red over whatever lies below: the tint outweighs any picture or terrain.
bool Reddened(int rgb) { return Red(rgb) >= 140 && Green(rgb) <= 115 && Blue(rgb) <= 115; }

int WoodIndex() {
  for (int i = 0; i < static_cast<int>(g_goods.size()); ++i)
    if (g_goods[i].type->name == "木") return i;
  return -1;
}

struct Spot {
  int x, y;
};

TEST_F(PlacingCursor, TheGhostAndItsFootprintTurnRedWhereAPressWouldBeRefused) {
  // Corners of the top faces with the view at (0, 0): cell (5, 10)'s chip is at (160, 240), the
  // pointer at its middle (192, 256). A field (2 x 2) anchored at (0, 10) reaches column -1:
  // its outline runs from (351..352, 128) over (288, 160) and (415, 160) to (350..353, 191).
  struct RefusalCase {
    const char* what;
    std::function<int()> setUp;  // makes the town and returns the type to place
    int x, y;
    std::vector<Spot> corners;
    Spot inGhost;       // a point inside the ghost's picture
    const char* note;   // nullptr: placed
  };
  const std::vector<Spot> cell5x10 = {{191, 240}, {192, 240}, {160, 256}, {223, 256},
                                      {190, 271}, {193, 271}};
  const RefusalCase cases[] = {
      {"a free place", [] { return Hut(); }, 192, 256, cell5x10, {192, 250}, nullptr},
      {"a building there",
       [] {
         InsertSorted(g_buildings, std::make_shared<Building>(Hut(), 5, 10, 0, g_buildingTypes[Hut()]->images));
         return Hut();
       },
       192, 256, cell5x10, {192, 250}, "他の建物と重なります"},
      {"no wood", [] { g_goods[WoodIndex()].stock = 4.9; return Hut(); }, 192, 256, cell5x10,
       {192, 250}, "資材が足りません"},
      {"no money", [] { g_money = 299; return Hut(); }, 192, 256, cell5x10, {192, 250},
       "お金が足りません"},
      {"a cell off the map", [] { return TypeNamed("畑"); }, 352, 176,
       {{351, 128}, {352, 128}, {288, 160}, {415, 160}, {350, 191}, {353, 191}}, {352, 176},
       "マップの外です"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartAtViewOrigin(PressAt(c.x, c.y));
    ASSERT_FALSE(HasFatalFailure());
    Scene_BuildBuilding build(c.setUp());
    const size_t before = g_buildings.size();
    ASSERT_EQ(Frame(&build), &build);
    const int color = c.note ? RefusedColor() : CursorColor();
    for (const Spot& s : c.corners) EXPECT_EQ(Pixel(s.x, s.y), color) << s.x << "," << s.y;
    EXPECT_EQ(Reddened(Pixel(c.inGhost.x, c.inGhost.y)), c.note != nullptr) << "the ghost";

    // The press, and the note in the frame after it.
    ASSERT_EQ(Frame(&build), &build);
    RecordDrawnTexts(true);
    ASSERT_EQ(Frame(&build), &build);
    bool noteDrawn = false;
    for (const DrawnText& t : TakeDrawnTexts())
      noteDrawn = noteDrawn || (c.note && t.text == c.note && t.left == 450);
    RecordDrawnTexts(false);
    if (c.note) {
      EXPECT_STREQ(build.refusal, c.note);
      EXPECT_TRUE(noteDrawn);
      EXPECT_EQ(g_buildings.size(), before) << "nothing placed";
    } else {
      EXPECT_EQ(g_buildings.size(), before + 1);
    }
    TearDown();
  }
}

TEST_F(PlacingCursor, APressBeyondTheMapSaysSoAndDrawsNoGhost) {
  // (300, 20) lies beyond the map's top-right edge: no ghost, no outline, and a press says why.
  StartAtViewOrigin(PressAt(300, 20));
  ASSERT_FALSE(HasFatalFailure());
  Scene_BuildBuilding build(Hut());
  ASSERT_EQ(Frame(&build), &build);
  Scene_SelectBuilding plain;  // the same map without a ghost
  plain.Draw();
  // The pointer is over cell (-3, 4): a hut's ghost there would cover x 228 .. 283 down to
  // y 47, under the status line's texts.
  std::vector<int> without;
  for (int y = 20; y < 48; ++y)
    for (int x = 228; x < 284; ++x) without.push_back(Pixel(x, y));
  build.Draw();
  size_t k = 0;
  for (int y = 20; y < 48; ++y)
    for (int x = 228; x < 284; ++x) ASSERT_EQ(Pixel(x, y), without[k++]) << x << "," << y;
  ASSERT_EQ(Frame(&build), &build);
  EXPECT_STREQ(build.refusal, _("マップの外です"));
  EXPECT_EQ(build.refusalFrames, kRefusalFrames);
  EXPECT_TRUE(g_buildings.empty());
}

TEST_F(PlacingCursor, TheStatusLineDrawsCostsThePlayerCannotPayInRed) {
  struct CostCase {
    int money;
    double wood;
    std::vector<std::string> texts;  // drawn at the top, left to right
    std::vector<std::string> red;
  };
  const CostCase cases[] = {
      {15000, 50, {"15000(300)", "50(5)"}, {}},
      {299, 50, {"299", "(300)", "50(5)"}, {"(300)"}},
      {300, 4.5, {"300(300)", "4", "(5)"}, {"(5)"}},
  };
  for (const CostCase& c : cases) {
    SCOPED_TRACE(c.texts[0]);
    Start();
    ASSERT_FALSE(HasFatalFailure());
    g_money = c.money;
    g_goods[WoodIndex()].stock = c.wood;
    Scene_BuildBuilding build(Hut());
    g_mouseX = 600;  // over the panel: no ghost
    g_mouseY = 300;
    RecordDrawnTexts(true);
    build.Draw();
    std::vector<DrawnText> top;
    for (DrawnText& t : TakeDrawnTexts())
      if (t.top == 0 && t.left < 250) top.push_back(std::move(t));
    RecordDrawnTexts(false);
    ASSERT_EQ(top.size(), c.texts.size());
    for (size_t i = 0; i < top.size(); ++i) {
      EXPECT_EQ(top[i].text, c.texts[i]);
      // A red text has red letters; a white one has none.
      bool anyRed = false;
      for (int y = top[i].top; y < top[i].bottom && !anyRed; ++y)
        for (int x = top[i].left; x < top[i].right && !anyRed; ++x) anyRed = Pixel(x, y) == g_red;
      const bool shouldBeRed =
          std::find(c.red.begin(), c.red.end(), top[i].text) != c.red.end();
      EXPECT_EQ(anyRed, shouldBeRed) << top[i].text;
      // The cost follows its stock where the single text would have it.
      if (i > 0 && top[i].text[0] == '(') {
        EXPECT_EQ(top[i].left, top[i - 1].right - 2);
      }
    }
    TearDown();
  }
}

}  // namespace
