// The home screen drawn headless from a small content folder, pixel by pixel against what the
// map geometry and the side-panel layout say.
#include <gtest/gtest.h>

#include <filesystem>

#include "state/game_state.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "app/scene_init.h"
#include "support/script_events.h"
#include "support/test_paths.h"
#include "content_fixture.h"
#include "view/map_view.h"

namespace {

int Pixel(int x, int y) {
  int rgb = -1;
  EXPECT_TRUE(ReadPixel(x, y, &rgb)) << x << "," << y;
  return rgb;
}

int Rgb(std::uint32_t rgba) { return static_cast<int>(rgba >> 8); }

class HomeFrame : public testing::Test {
 protected:
  // Starts the game headless on the fixture with `script` as input; returns the home scene.
  Scene_Base* Start(std::vector<ScriptEvent> script = {}) {
    PlatformOptions options;
    options.headless = true;
    options.script = std::move(script);
    SetPlatformOptions(options);
    g_dataDir = MakeContent();
    g_white = MakeColor(255, 255, 255);
    Scene_Init init;
    Scene_Base* home = init.Update();
    EXPECT_NE(home, nullptr);
    return home;
  }
  // One frame as the scene loop runs it.
  void RunFrame(Scene_Base* scene) {
    ASSERT_EQ(PumpMessages(), 0);
    ASSERT_EQ(scene->Update(), scene);
  }
  void TearDown() override {
    delete home_;
    EndPlatform();
    g_town = Town{};
  }
  Scene_Base* home_ = nullptr;
};

TEST_F(HomeFrame, DrawsMapBuildingAndSidePanelWhereTheGeometrySays) {
  home_ = Start();
  ASSERT_NE(home_, nullptr);
  ASSERT_EQ(g_buildingTypes.size(), 1u);
  g_scrollX = g_scrollY = 0;  // the view the positions below are worked out in
  // A 2 x 2 building anchored at (5, 5), put there directly (placing comes with its screen).
  g_buildings.push_back(std::make_shared<Building>(0, 5, 5, 0, g_buildingTypes[0]->images));
  RunFrame(home_);

  // Terrain, below the status strip: the middle of cell (0, 4)'s top face is green, and of cell
  // (2, 2)'s; above the map's top corner is empty.
  ScreenPoint chip = ChipPosition(0, 4, 0, 0, 64, 32);
  EXPECT_EQ(Pixel(chip.x + 32, chip.y + 16), Rgb(kGreen));
  chip = ChipPosition(2, 2, 0, 0, 64, 32);
  EXPECT_EQ(Pixel(chip.x + 32, chip.y + 16), Rgb(kGreen)) << "middle of cell (2, 2)";
  EXPECT_EQ(Pixel(300, 60), 0) << "right of the map's top corner nothing is drawn";

  // The building's 128 x 96 image sits bottom-centred on the bottom corner of cell (5, 5).
  ScreenPoint at = BuildingDrawPosition(5, 5, 128, 96, 0, 0, 64, 32);
  ASSERT_EQ(at.x, -32);
  ASSERT_EQ(at.y, 96);
  EXPECT_EQ(Pixel(0, at.y), Rgb(kBuilding)) << "top row";
  EXPECT_EQ(Pixel(95, at.y + 95), Rgb(kBuilding)) << "bottom-right pixel";
  EXPECT_EQ(Pixel(32, at.y - 1), Rgb(kGreen)) << "just above: the terrain";
  EXPECT_EQ(Pixel(96, at.y + 48), Rgb(kGreen)) << "just right of it: the terrain";

  // Side panel: background, rotate buttons, tab chips, catalogue, toggle, erase button.
  EXPECT_EQ(Pixel(440, 300), Rgb(kSideGrey));
  EXPECT_EQ(Pixel(439, 300), Rgb(kGreen));
  EXPECT_EQ(Pixel(450, 10), Rgb(kYellow));
  EXPECT_EQ(Pixel(469, 29), Rgb(kYellow));
  EXPECT_EQ(Pixel(610, 10), Rgb(kCyan)) << "right rotate button at 630 - width";
  EXPECT_EQ(Pixel(629, 29), Rgb(kCyan));
  EXPECT_EQ(Pixel(450, 30), Rgb(kTab0)) << "tab chips start th + 10 down";
  EXPECT_EQ(Pixel(490, 49), Rgb(kTab1)) << "chip 1 at 450 + (tw + 10)";
  EXPECT_EQ(Pixel(530, 30), Rgb(kTab2));
  EXPECT_EQ(Pixel(485, 35), Rgb(kSideGrey)) << "gap between chips";
  EXPECT_EQ(Pixel(450, 84), Rgb(kThumb)) << "catalogue slot 0 two slot heights down";
  EXPECT_EQ(Pixel(481, 115), Rgb(kThumb));
  EXPECT_EQ(Pixel(450, 438), Rgb(kEvolveOn)) << "toggle ends at y 454";
  EXPECT_EQ(Pixel(606, 438), Rgb(kErase)) << "erase button ends at x 630";
  EXPECT_EQ(Pixel(8, 8), Rgb(kMoney)) << "money icon stretched into 16 x 16";
  EXPECT_EQ(Pixel(15, 15), Rgb(kMoney));
}

TEST_F(HomeFrame, HoldingTheLeftButtonOnTheToggleFlipsItOnce) {
  std::vector<ScriptEvent> script(2);
  script[0].frame = 2;
  script[0].x = 455;
  script[0].y = 445;
  script[0].buttons = 1;
  script[1] = script[0];
  script[1].frame = 5;
  script[1].buttons = 0;
  home_ = Start(script);
  ASSERT_NE(home_, nullptr);
  RunFrame(home_);
  EXPECT_TRUE(g_evolvePermitted);
  RunFrame(home_);
  EXPECT_FALSE(g_evolvePermitted) << "pressed in frame 2";
  RunFrame(home_);
  RunFrame(home_);
  EXPECT_FALSE(g_evolvePermitted) << "still held: no second flip";
  EXPECT_EQ(Pixel(455, 445), Rgb(kEvolveOff));
}

TEST_F(HomeFrame, RotateButtonsTurnTheTownOnAPress) {
  home_ = Start({MouseAt(2, 455, 15, 1), MouseAt(3, 455, 15, 0), MouseAt(4, 615, 15, 1),
                 MouseAt(5, 300, 300, 0)});
  ASSERT_NE(home_, nullptr);
  g_buildings.push_back(std::make_shared<Building>(0, 5, 5, 0, g_buildingTypes[0]->images));
  RunFrame(home_);
  RunFrame(home_);  // left button: a quarter turn clockwise
  EXPECT_EQ(g_buildings[0]->x, 5);
  EXPECT_EQ(g_buildings[0]->y, 40 - 2 + 2 - 5);
  EXPECT_EQ(g_buildings[0]->direction, 3);
  RunFrame(home_);
  RunFrame(home_);  // right button: back again
  EXPECT_EQ(g_buildings[0]->x, 5);
  EXPECT_EQ(g_buildings[0]->y, 5);
  EXPECT_EQ(g_buildings[0]->direction, 0);
}

TEST_F(HomeFrame, TheTownRunsOnEverySixHundredthFrame) {
  home_ = Start();
  ASSERT_NE(home_, nullptr);
  g_buildings.push_back(std::make_shared<Building>(0, 5, 5, 0, g_buildingTypes[0]->images));
  g_frameCount = 599;
  RunFrame(home_);
  EXPECT_EQ(g_money, 15000);
  RunFrame(home_);  // frame 600: the house earns its 1
  EXPECT_EQ(g_money, 15001);
  EXPECT_EQ(g_frameCount, 601);
  RunFrame(home_);
  EXPECT_EQ(g_money, 15001);
}

TEST_F(HomeFrame, FramesLastSixteenMillisecondsOnTheClock) {
  home_ = Start();
  ASSERT_NE(home_, nullptr);
  RunFrame(home_);
  const int start = GetTimeMs();
  for (int i = 0; i < 10; ++i) RunFrame(home_);
  EXPECT_EQ(GetTimeMs() - start, 160);
}

}  // namespace
