// How far the view reaches: every cell of the map can be brought to the centre of the map area,
// and the scroll limits reach no further than the outermost cells need.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "state/game_state.h"
#include "view/map_view.h"
#include "view/side_frame.h"
#include "view/view_centre.h"

namespace {

constexpr int W = 64, L = 32;

class ViewReach : public testing::Test {
 protected:
  void SetUp() override {
    g_config = {16, W, L, 4, 0, 3};
    g_terrain.assign(40, std::vector<int>(40, 1));
  }
  void TearDown() override {
    g_config.clear();
    g_terrain.clear();
    g_scrollX = g_scrollY = 0;
  }
};

// The cell under the centre of the map area for the current view.
Cell CellAtCentre() {
  return CellAt(kSidePanelLeft / 2, kScreenHeight / 2, g_scrollX, g_scrollY, W, L);
}

TEST_F(ViewReach, EveryCellComesToTheCentreOfTheMapArea) {
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const MapPoint middle{x + 0.5, y + 0.5};
      CentreViewOn(middle);
      const Cell centre = CellAtCentre();
      ASSERT_EQ(centre.x, x) << "cell " << x << "," << y;
      ASSERT_EQ(centre.y, y) << "cell " << x << "," << y;
      ASSERT_EQ(ViewCentre().x, middle.x) << "cell " << x << "," << y;
      ASSERT_EQ(ViewCentre().y, middle.y) << "cell " << x << "," << y;
    }
}

// A corner cell at the centre puts the view at a limit: the pointer at the edge that would carry
// it further out moves nothing, the opposite edge moves it back in.
TEST_F(ViewReach, TheLimitsReachJustTheCornerCells) {
  struct Corner {
    int x, y;
    int scrollX, scrollY;
    int outX, outY;  // a pointer at the edge that scrolls outward
  };
  const Corner corners[] = {
      {0, 0, 188, 224, 320, 0},           // the top corner: the top edge
      {39, 0, 1436, -400, 0, 240},        // the left corner: the left edge
      {0, 39, -1060, -400, 639, 240},     // the right corner: the right edge
      {39, 39, 188, -1024, 320, 479},     // the bottom corner: the bottom edge
  };
  for (const Corner& c : corners) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    CentreViewOn({c.x + 0.5, c.y + 0.5});
    EXPECT_EQ(g_scrollX, c.scrollX);
    EXPECT_EQ(g_scrollY, c.scrollY);
    const ScreenPoint pushed = EdgeScroll(g_scrollX, g_scrollY, c.outX, c.outY, 40, 40, g_config);
    EXPECT_EQ(pushed.x, c.scrollX);
    EXPECT_EQ(pushed.y, c.scrollY);
    const ScreenPoint back =
        EdgeScroll(g_scrollX, g_scrollY, 639 - c.outX, 479 - c.outY, 40, 40, g_config);
    EXPECT_TRUE(back.x != c.scrollX || back.y != c.scrollY) << "the opposite edge moves it";
  }
  // A point beyond the map is held at the limits.
  CentreViewOn({-10, -10});
  EXPECT_EQ(g_scrollX, 188);
  EXPECT_EQ(g_scrollY, 224);
}

}  // namespace
