// The isometric map: drawing terrain and buildings, scrolling at the window edges and finding
// the cell under the mouse. Cell (0, 0) is the top corner; growing x runs down to the left,
// growing y down to the right. W and L are the chip width and top-face height from config.txt.
#pragma once
#include <algorithm>
#include <vector>

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

struct Cell {
  int x = 0;
  int y = 0;
};

// A point of the map in cell units: cell (c, r) covers [c, c + 1) x [r, r + 1), so
// (c + 0.5, r + 0.5) is its centre.
struct MapPoint {
  double x = 0, y = 0;
};

struct Building;

// A building's picture as the map draws it at view offset (scrollX, scrollY): its image, size
// and top-left corner. False when its facing has no picture.
struct BuildingPicture {
  int image = 0;
  int width = 0, height = 0;
  ScreenPoint at;
};
bool PictureOf(const Building& building, int scrollX, int scrollY, BuildingPicture* picture);

// Draws every terrain chip, then every building in the order of g_buildings: from pictures kept
// between frames, redrawn only when the terrain, the buildings or the view changed (map_layers).
void DrawMap();
// The same picture drawn call by call: every chip and every building, every frame.
void DrawMapLiteral();

// The view offset after one frame of edge scrolling: the left and right edges move it by 4,
// the top by 5, the bottom by 4; then it is held within ScrollLimitsOf (view_reach.h): just
// far enough that every cell can come to the centre of the map area.
ScreenPoint EdgeScroll(int scrollX, int scrollY, int mouseX, int mouseY, int columns, int rows,
                       const std::vector<int>& config);

// The cell whose top face holds the point (it may lie outside the map). Conversion truncates
// toward zero, so points up to one cell beyond the x = 0 and y = 0 edges still give column 0 or
// row 0 (or row -1); callers check the range.
Cell CellAt(int mouseX, int mouseY, int scrollX, int scrollY, int chipWidth, int chipLength);
// The same for the sampled mouse and the current view offset.
Cell CellUnderMouse();

// Top-left corner of the chip image of cell (x, y); computed wide like BuildingDrawPosition, so a
// cell far beyond the map is held far off the screen instead of wrapping around onto it.
ScreenPoint ChipPosition(int cellX, int cellY, int scrollX, int scrollY, int chipWidth,
                         int chipLength);

// Top-left corner of a building image of the given size anchored at (anchorX, anchorY): the
// middle of its bottom edge sits on the bottom corner of the anchor cell's top face. Any int
// anchor works: a place beyond +-2^24 is held at that distance, far off the screen.
// Inline: the map takes every building's place every frame.
// A place computed in long long, held within +-2^24: far beyond any window, far from overflowing.
inline int HeldFarOffScreen(long long place) {
  constexpr long long kFarOffScreen = 1 << 24;
  return static_cast<int>(std::clamp(place, -kFarOffScreen, kFarOffScreen));
}

inline ScreenPoint BuildingDrawPosition(int anchorX, int anchorY, int imageWidth, int imageHeight,
                                        int scrollX, int scrollY, int chipWidth, int chipLength) {
  // A saved anchor may be anywhere in the int range: computed wide, and a place far beyond the
  // screen is held there instead of wrapping around onto the map.
  using Wide = long long;
  const Wide x =
      Wide{scrollX} + (Wide{chipWidth} * (Wide{anchorY} - anchorX + 1)) / 2 - imageWidth / 2;
  const Wide y = Wide{scrollY} + (Wide{chipLength} * (Wide{anchorX} + anchorY)) / 2 + chipLength -
                 imageHeight;
  return {HeldFarOffScreen(x), HeldFarOffScreen(y)};
}
