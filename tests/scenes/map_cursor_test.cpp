// What the pointer points at on the map, run headless on the shipped content: the outline of the
// cell under it in every map screen, of the building a press would open or remove, nothing for a
// pointer that is unknown or over the side panel, and picking a building by its picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/building_order.h"
#include "scene_run.h"
#include "scenes/scene_building_info.h"
#include "scenes/scene_erase_building.h"
#include "scenes/scene_option.h"
#include "scenes/scene_resource_trade.h"
#include "scenes/scene_resource_view.h"
#include "scenes/scene_select_building.h"
#include "state/game_state.h"
#include "view/map_cursor.h"

namespace {

using MapCursor = SceneRun;

enum class Screen { Home, Info, Erase, Resources, Trade, Options };

const char* Name(Screen screen) {
  constexpr const char* kNames[] = {"home", "info", "erase", "resources", "trade", "options"};
  return kNames[static_cast<int>(screen)];
}

std::unique_ptr<Scene_Base> Make(Screen screen) {
  switch (screen) {
    case Screen::Home: return std::make_unique<Scene_SelectBuilding>();
    case Screen::Info: return std::make_unique<Scene_BuildingInfo>(0, 0);
    case Screen::Erase: return std::make_unique<Scene_EraseBuilding>();
    case Screen::Resources: return std::make_unique<Scene_ResourceView>();
    case Screen::Trade: return std::make_unique<Scene_ResourceTrade>(0);
    case Screen::Options: return std::make_unique<Scene_Option>();
  }
  return nullptr;
}

constexpr Screen kEveryScreen[] = {Screen::Home,      Screen::Info,  Screen::Erase,
                                   Screen::Resources, Screen::Trade, Screen::Options};

int TypeNamed(const std::string& name) {
  for (int i = 0; i < static_cast<int>(g_buildingTypes.size()); ++i)
    if (g_buildingTypes[i]->name == name) return i;
  ADD_FAILURE() << "no type " << name;
  return 0;
}

void Put(int type, int x, int y, int direction) {
  InsertSorted(g_buildings, std::make_shared<Building>(type, x, y, direction, g_buildingTypes[type]->images));
}

struct Spot {
  int x, y;
};

// Every spot has the outline's colour; `what` names the spots in a failure.
void ExpectOutline(std::initializer_list<Spot> spots, int color, const std::string& what) {
  for (const Spot& s : spots)
    EXPECT_EQ(Pixel(s.x, s.y), color) << what << " at " << s.x << "," << s.y;
}

void ExpectNoOutline(std::initializer_list<Spot> spots, const std::string& what) {
  for (const Spot& s : spots)
    EXPECT_NE(Pixel(s.x, s.y), CursorColor()) << what << " at " << s.x << "," << s.y;
}

// With the view at (0, 0) the chip of cell (5, 10) has its top-left corner at (160, 240): its top
// face's corners are the pixels (191..192, 240), (160, 256), (223, 256) and (190..193, 271), and
// (192, 256) is its middle.
const std::initializer_list<Spot> kCell5x10 = {{191, 240}, {192, 240}, {160, 256}, {161, 256},
                                               {222, 256}, {223, 256}, {190, 271}, {193, 271}};

TEST_F(MapCursor, TheCellUnderThePointerIsOutlinedInEveryMapScreen) {
  for (Screen screen : kEveryScreen) {
    StartAtViewOrigin({MouseAt(1, 192, 256, 0)});
    ASSERT_FALSE(HasFatalFailure());
    std::unique_ptr<Scene_Base> scene = Make(screen);
    ASSERT_EQ(Frame(scene.get()), scene.get());
    ExpectOutline(kCell5x10, CursorColor(), Name(screen));
    EXPECT_NE(Pixel(192, 256), CursorColor()) << Name(screen) << ": a thin line, not a fill";
    EXPECT_NE(Pixel(192, 239), CursorColor()) << Name(screen) << ": nothing above the top corner";

    // The same place while the pointer is outside the picture: nothing.
    g_mouseKnown = false;
    scene->Draw();
    ExpectNoOutline(kCell5x10, std::string(Name(screen)) + ", pointer unknown");
    g_mouseKnown = true;

    // x 440 still presses the map; from 441 on the pointer is over the panel. Both point at
    // cell (1, 14), whose left corner (416, 256) lies in the map area.
    g_mouseX = 440;
    scene->Draw();
    ExpectOutline({{416, 256}, {417, 256}}, CursorColor(), std::string(Name(screen)) + " at x 440");
    g_mouseX = 441;
    scene->Draw();
    ExpectNoOutline({{416, 256}, {417, 256}}, std::string(Name(screen)) + ", pointer over the panel");
    TearDown();
  }
}

TEST_F(MapCursor, NothingIsOutlinedOffTheMap) {
  // (400, 100) lies beyond the map's top-right edge and gives cell (-2, 8), whose chip would sit
  // at (320, 96): no outline along its top face.
  StartAtViewOrigin({MouseAt(1, 400, 100, 0)});
  ASSERT_FALSE(HasFatalFailure());
  Scene_SelectBuilding home;
  ASSERT_EQ(Frame(&home), &home);
  ExpectNoOutline({{351, 96}, {352, 96}, {320, 112}, {383, 112}, {350, 127}, {353, 127}},
                  "off the map");
}

TEST_F(MapCursor, TheBuildingAPressWouldOpenOrRemoveIsOutlined) {
  // A field (2 x 2) anchored at (5, 10) covers cells 4 .. 5 x 9 .. 10. The pointer is over the
  // middle of cell (4, 9), whose chip is at (160, 208).
  const std::initializer_list<Spot> field = {{191, 208}, {192, 208}, {128, 240}, {129, 240},
                                             {254, 240}, {255, 240}, {190, 271}, {193, 271}};
  const std::initializer_list<Spot> cell = {{191, 208}, {160, 224}, {223, 224}, {190, 239}};
  for (Screen screen : kEveryScreen) {
    StartAtViewOrigin({MouseAt(1, 192, 224, 0)});
    ASSERT_FALSE(HasFatalFailure());
    Put(TypeNamed("畑"), 5, 10, 0);
    std::unique_ptr<Scene_Base> scene = Make(screen);
    ASSERT_EQ(Frame(scene.get()), scene.get());
    // The option screen opens nothing on a press: the cell alone.
    if (screen == Screen::Options) {
      ExpectOutline(cell, CursorColor(), Name(screen));
      ExpectNoOutline({{128, 240}, {255, 240}}, std::string(Name(screen)) + ": not the field");
    } else {
      ExpectOutline(field, CursorColor(), Name(screen));
      // The cell's bottom corner is the field's middle.
      ExpectNoOutline({{190, 239}, {193, 239}}, std::string(Name(screen)) + ": not the cell");
    }
    TearDown();
  }
}

// A cottage (1 x 1) on (5, 10) and a mansion (1 x 1, taller) on (5, 11) in front of it, down to
// the right. The cottage's picture (58 x 54) stands at (163, 218), the mansion's (62 x 68) at
// (193, 220).
class PictureLayout : public MapCursor {
 protected:
  void Lay() {
    cottage = TypeNamed("民家");
    mansion = TypeNamed("屋敷");
    Put(cottage, 5, 10, 0);
    Put(mansion, 5, 11, 0);
  }
  int cottage = -1, mansion = -1;
};

struct PickCase {
  int x, y;
  const char* picked;  // "cottage", "mansion" or "" for none
  const char* what;
};
const PickCase kPicks[] = {
    {212, 239, "mansion", "both roofs over the free cell (4, 10): the front one"},
    {212, 256, "cottage", "the cottage's own cell, under the mansion's picture"},
    {192, 226, "cottage", "the cottage's roof over the free cell (4, 9) behind it"},
    {165, 220, "", "the transparent top-left corner of the cottage's picture"},
};

TEST_F(PictureLayout, APressOnAPictureOpensItsBuildingTheFrontOneFirst) {
  for (Screen screen : {Screen::Home, Screen::Resources, Screen::Trade}) {
    for (const PickCase& c : kPicks) {
      StartAtViewOrigin(PressAt(c.x, c.y));
      ASSERT_FALSE(HasFatalFailure());
      Lay();
      std::unique_ptr<Scene_Base> scene = Make(screen);
      ASSERT_EQ(Frame(scene.get()), scene.get());
      std::unique_ptr<Scene_Base> next(Frame(scene.get()));
      auto* info = dynamic_cast<Scene_BuildingInfo*>(next.get());
      const std::string where = std::string(Name(screen)) + ": " + c.what;
      if (next.get() == scene.get()) next.release();
      if (*c.picked == '\0') {
        EXPECT_EQ(info, nullptr) << where;
      } else {
        ASSERT_NE(info, nullptr) << where;
        EXPECT_EQ(info->typeIndex, std::string(c.picked) == "cottage" ? cottage : mansion) << where;
      }
      TearDown();
    }
  }
}

TEST_F(PictureLayout, DemolitionRemovesTheBuildingWhosePictureIsPressed) {
  for (const PickCase& c : kPicks) {
    StartAtViewOrigin(PressAt(c.x, c.y));
    ASSERT_FALSE(HasFatalFailure());
    Lay();
    Scene_EraseBuilding erase;
    ASSERT_EQ(Frame(&erase), &erase);
    ASSERT_EQ(Frame(&erase), &erase);
    if (*c.picked == '\0') {
      EXPECT_EQ(g_buildings.size(), 2u) << c.what;
    } else {
      ASSERT_EQ(g_buildings.size(), 1u) << c.what;
      EXPECT_NE(g_buildings[0]->type, std::string(c.picked) == "cottage" ? cottage : mansion)
          << c.what << ": the other one stays";
    }
    TearDown();
  }
}

TEST_F(PictureLayout, APictureUnderThePointerIsOutlinedAsItsBuilding) {
  // Over the free cell (4, 10) where both roofs are: the mansion's cell (5, 11), chip at
  // (192, 256), is outlined, and neither the free cell nor the cottage's.
  StartAtViewOrigin({MouseAt(1, 212, 239, 0)});
  ASSERT_FALSE(HasFatalFailure());
  Lay();
  Scene_SelectBuilding home;
  ASSERT_EQ(Frame(&home), &home);
  ExpectOutline({{223, 256}, {224, 256}, {192, 272}, {255, 272}, {222, 287}, {225, 287}},
                CursorColor(), "the mansion");
  ExpectNoOutline({{254, 240}, {160, 256}}, "the free cell and the cottage");
}

}  // namespace

namespace {

// The outline of a footprint that is not square lies on the cells the footprint rule gives, in
// every facing: its left corner is the left corner of the cell at the largest x and smallest y,
// its right corner the right corner of the cell at the smallest x and largest y.
TEST_F(MapCursor, TheOutlineOfEveryFootprintLiesOnItsCells) {
  StartAtViewOrigin({});
  ASSERT_FALSE(HasFatalFailure());
  const int w = g_config[kChipWidth], l = g_config[kChipLength];
  for (const auto& [ex, ey] : {std::pair{2, 1}, std::pair{3, 2}}) {
    BuildingType type("t", ex, ey, true, false, 0, 0, 0, {}, {}, {-1, -1, -1, -1, -1});
    for (int direction = 0; direction < 4; ++direction) {
      SCOPED_TRACE(std::to_string(ex) + "x" + std::to_string(ey) + " facing " +
                   std::to_string(direction));
      const Footprint cells = FootprintAt(type, 6, 12, direction);  // well inside the view
      ClearScreen();
      DrawCellsOutline(cells, MakeColor(255, 255, 255));
      int leftmost = kScreenWidth, rightmost = -1, leftRow = -1, rightRow = -1;
      for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
          if (Pixel(x, y) == 0) continue;
          if (x < leftmost) leftmost = x, leftRow = y;
          if (x > rightmost) rightmost = x, rightRow = y;
        }
      const ScreenPoint left = ChipPosition(cells.maxX, cells.minY, g_scrollX, g_scrollY, w, l);
      const ScreenPoint right = ChipPosition(cells.minX, cells.maxY, g_scrollX, g_scrollY, w, l);
      EXPECT_NEAR(leftmost, left.x, 1);
      EXPECT_NEAR(leftRow, left.y + l / 2, 1);
      EXPECT_NEAR(rightmost, right.x + w - 1, 1);
      EXPECT_NEAR(rightRow, right.y + l / 2, 1);
    }
  }
}

}  // namespace
