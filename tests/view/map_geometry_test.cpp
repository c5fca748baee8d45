// Map geometry: the cell under the mouse, the scroll limits and where buildings are drawn.
#include <gtest/gtest.h>

#include <climits>

#include "state/game_state.h"
#include "view/map_view.h"

namespace {

constexpr int W = 64, L = 32;
const std::vector<int> kConfig = {16, W, L, 4, 0, 3};

TEST(CellAt, FindsTheCellWhoseTopFaceHoldsThePoint) {
  struct CellCase {
    int mouseX, mouseY, scrollX, scrollY;
    int cellX, cellY;
  };
  const CellCase cases[] = {
      {32, 16, 0, 0, 0, 0},    // middle of cell (0, 0)'s top face
      {32, 48, 0, 0, 1, 1},    // one cell straight down
      {32, 1, 0, 0, 0, 0},     // near the top corner of (0, 0)
      {0, 32, 0, 0, 1, 0},     // growing x runs down to the left
      {64, 32, 0, 0, 0, 1},    // growing y runs down to the right
      {132, 116, 100, 100, 0, 0},  // the view offset moves everything
      {32, 16 + 39 * 32, 0, 0, 39, 39},  // the bottom corner cell
      // Off the map: the middle of cell (-1, 1) gives column 0, since conversion truncates.
      {96, 16, 0, 0, 0, 1},
  };
  for (const CellCase& c : cases) {
    Cell cell = CellAt(c.mouseX, c.mouseY, c.scrollX, c.scrollY, W, L);
    EXPECT_EQ(cell.x, c.cellX) << c.mouseX << "," << c.mouseY;
    EXPECT_EQ(cell.y, c.cellY) << c.mouseX << "," << c.mouseY;
  }
}

TEST(CellAt, AgreesWithTheChipPositionsAcrossTheMap) {
  // The middle of every cell's top face maps back to that cell.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      ScreenPoint chip = ChipPosition(x, y, 17, -40, W, L);
      Cell cell = CellAt(chip.x + W / 2, chip.y + L / 2, 17, -40, W, L);
      ASSERT_EQ(cell.x, x) << x << "," << y;
      ASSERT_EQ(cell.y, y) << x << "," << y;
    }
}

TEST(ChipPosition, AFarCellIsHeldFarOffTheScreenInsteadOfWrapping) {
  // Cells a save or a cursor may name anywhere in the int range: in int, W * x overflows and the
  // chip could wrap around onto the screen.
  struct FarCase {
    int cellX, cellY;
    bool left, above;  // where the chip must stay
  };
  const FarCase cases[] = {
      {INT_MAX, 0, true, false},  {0, INT_MAX, false, false}, {INT_MIN, 0, false, true},
      {0, INT_MIN, true, true},   {INT_MAX, INT_MAX, false, false},
      {INT_MIN, INT_MIN, false, true},
  };
  constexpr int kFar = 1 << 24;
  for (const FarCase& c : cases) {
    ScreenPoint chip = ChipPosition(c.cellX, c.cellY, 100, -100, W, L);
    SCOPED_TRACE(testing::Message() << c.cellX << "," << c.cellY);
    if (c.cellX != c.cellY) {
      EXPECT_EQ(chip.x, c.left ? -kFar : kFar);
    }
    EXPECT_EQ(chip.y, c.above ? -kFar : kFar);
  }
  // Near the map nothing changes.
  ScreenPoint near = ChipPosition(39, 2, 17, -40, W, L);
  EXPECT_EQ(near.x, 17 - W * 37 / 2);
  EXPECT_EQ(near.y, -40 + L * 41 / 2);
}

TEST(EdgeScroll, MovesAtTheEdgesAndStopsAtTheLimits) {
  struct ScrollCase {
    int mouseX, mouseY;
    int dx, dy;
  };
  const ScrollCase cases[] = {
      {5, 200, 4, 0},   {6, 200, 0, 0},    {300, 5, 0, 5},    {300, 6, 0, 0},
      {635, 200, -4, 0}, {634, 200, 0, 0}, {300, 475, 0, -4}, {300, 474, 0, 0},
      {0, 0, 4, 5},     {639, 479, -4, -4},
  };
  for (const ScrollCase& c : cases) {
    ScreenPoint moved = EdgeScroll(10, 10, c.mouseX, c.mouseY, 40, 40, kConfig);
    EXPECT_EQ(moved.x, 10 + c.dx) << c.mouseX << "," << c.mouseY;
    EXPECT_EQ(moved.y, 10 + c.dy) << c.mouseX << "," << c.mouseY;
  }

  // The limits bring a corner cell's centre to the centre of the map area, (220, 240): cell
  // (0, 0)'s centre is at (scrollX + 32, scrollY + 16), there at (188, 224); cell (39, 0) is
  // 39 x 32 further left (x 1436), cell (0, 39) as far right (x -1060), cell (39, 39) 78 x 16
  // lower (y -1024). Held in the top-left corner: +4/+5 per frame until each limit is reached.
  ScreenPoint offset;
  int frames = 0;
  while (offset.x < 1436 || offset.y < 224) {
    ScreenPoint next = EdgeScroll(offset.x, offset.y, 0, 0, 40, 40, kConfig);
    EXPECT_EQ(next.x, std::min(offset.x + 4, 1436));
    EXPECT_EQ(next.y, std::min(offset.y + 5, 224));
    offset = next;
    ASSERT_LT(++frames, 1000);
  }
  EXPECT_EQ(frames, 359);
  offset = EdgeScroll(offset.x, offset.y, 0, 0, 40, 40, kConfig);
  EXPECT_EQ(offset.x, 1436);
  EXPECT_EQ(offset.y, 224);

  // The other way, and an offset already beyond a limit is brought back.
  ScreenPoint low = EdgeScroll(-1058, -1022, 639, 479, 40, 40, kConfig);
  EXPECT_EQ(low.x, -1060);
  EXPECT_EQ(low.y, -1024);
  ScreenPoint clamped = EdgeScroll(5000, -5000, 300, 200, 40, 40, kConfig);
  EXPECT_EQ(clamped.x, 1436);
  EXPECT_EQ(clamped.y, -1024);
  // 10 columns and 20 rows: cell (9, 0) at x 188 + 9 x 32, cell (0, 19) at 188 - 19 x 32,
  // cell (9, 19) at y 224 - 28 x 16.
  ScreenPoint narrow = EdgeScroll(5000, 5000, 300, 200, 10, 20, kConfig);
  EXPECT_EQ(narrow.x, 476);
  EXPECT_EQ(narrow.y, 224);
  narrow = EdgeScroll(-5000, -5000, 300, 200, 10, 20, kConfig);
  EXPECT_EQ(narrow.x, -420);
  EXPECT_EQ(narrow.y, -224);
}

TEST(BuildingDrawPosition, BottomCentreOnTheAnchorsBottomCorner) {
  struct DrawCase {
    int anchorX, anchorY, width, height, scrollX, scrollY;
    int left, top;
  };
  // The bottom corner of cell (x, y)'s top face: (sx + W*(y - x + 1)/2, sy + L*(x + y)/2 + L).
  const DrawCase cases[] = {
      {0, 0, 64, 48, 0, 0, 0, -16},        // a 1 x 1 image fills the chip's top face and more
      {5, 5, 128, 96, 0, 0, -32, 96},      // 2 x 2 anchored at (5, 5): bottom corner (32, 192)
      {7, 35, 64, 80, 0, 0, 928 - 32, 672 + 32 - 80},  // a turned 2 x 1 footprint's anchor
      {3, 1, 33, 20, 10, 20, 10 - 32 - 16, 20 + 64 + 32 - 20},  // odd width: half truncates
      {0, 0, 0, 0, 0, 0, 32, 32},          // a failed image measures 0 x 0
  };
  for (const DrawCase& c : cases) {
    ScreenPoint at =
        BuildingDrawPosition(c.anchorX, c.anchorY, c.width, c.height, c.scrollX, c.scrollY, W, L);
    EXPECT_EQ(at.x, c.left) << c.anchorX << "," << c.anchorY;
    EXPECT_EQ(at.y, c.top) << c.anchorX << "," << c.anchorY;
    // The middle of the bottom edge sits on the anchor cell's bottom corner.
    ScreenPoint chip = ChipPosition(c.anchorX, c.anchorY, c.scrollX, c.scrollY, W, L);
    EXPECT_EQ(at.x + c.width / 2, chip.x + W / 2);
    EXPECT_EQ(at.y + c.height, chip.y + L);
  }
}

}  // namespace
