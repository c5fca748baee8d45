/*
 * Turns map cells into screen places and back, and draws the whole map one image at a time.
 * ChipPosition and PictureOf work for the view offset they are given, while DrawMapLiteral and
 * CellUnderMouse pass the current global one. Terrain is drawn before the buildings, so a building
 * covers the chips it overlaps, and a later entry of g_buildings covers an earlier one.
 */
#include "view/map_view.h"

#include <algorithm>

#include "state/game_state.h"
#include "platform/platform.h"
#include "view/view_reach.h"

ScreenPoint ChipPosition(int cellX, int cellY, int scrollX, int scrollY, int chipWidth,
                         int chipLength) {
  using Wide = long long;
  // Halved after the multiplication, so an odd width gathers no error: with width 65, cell (2, 0)
  // lies 65 left of the scroll offset, not 64.
  const Wide x = Wide{scrollX} - (Wide{chipWidth} * (Wide{cellX} - cellY)) / 2;
  const Wide y = Wide{scrollY} + (Wide{chipLength} * (Wide{cellX} + cellY)) / 2;
  return {HeldFarOffScreen(x), HeldFarOffScreen(y)};
}

void DrawMapLiteral() {
  const int w = g_config[kChipWidth];
  const int l = g_config[kChipLength];
  const int chipCount = static_cast<int>(g_chipImages.size());
  for (int y = 0; y < static_cast<int>(g_terrain.size()); ++y) {
    const std::vector<int>& row = g_terrain[y];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const int chip = row[x];
      if (chip < 0 || chip >= chipCount) continue;
      ScreenPoint at = ChipPosition(x, y, g_scrollX, g_scrollY, w, l);
      DrawImage(at.x, at.y, g_chipImages[chip], true);
    }
  }
  for (const auto& building : g_buildings) {
    BuildingPicture picture;
    if (PictureOf(*building, g_scrollX, g_scrollY, &picture))
      DrawImage(picture.at.x, picture.at.y, picture.image, true);
  }
}

bool PictureOf(const Building& building, int scrollX, int scrollY, BuildingPicture* picture) {
  const int direction = building.direction;
  // Checked before anything is written, so on false *picture stays as it was.
  if (direction < 0 || direction >= static_cast<int>(building.images.size())) return false;
  picture->image = building.images[direction];
  GetImageSize(picture->image, &picture->width, &picture->height);
  picture->at = BuildingDrawPosition(building.x, building.y, picture->width, picture->height,
                                     scrollX, scrollY, g_config[kChipWidth], g_config[kChipLength]);
  return true;
}

ScreenPoint EdgeScroll(int scrollX, int scrollY, int mouseX, int mouseY, int columns, int rows,
                       const std::vector<int>& config) {
  if (mouseX <= 5) scrollX += 4;
  if (mouseY <= 5) scrollY += 5;  // the top edge scrolls a little faster
  if (mouseX >= kScreenWidth - 5) scrollX -= 4;
  if (mouseY >= kScreenHeight - 5) scrollY -= 4;
  // Applied even when the mouse is at no edge, so an offset outside the limits is pulled back too.
  return HeldWithin(ScrollLimitsOf(columns, rows, config[kChipWidth], config[kChipLength]),
                    {scrollX, scrollY});
}

Cell CellAt(int mouseX, int mouseY, int scrollX, int scrollY, int chipWidth, int chipLength) {
  // With W = 64, L = 32, no scroll and the mouse at (32, 16), a is 1 and b is 0.5: the result is
  // cell (0, 0).
  const double a = static_cast<double>(chipLength / 2 + mouseY - scrollY) / chipLength;
  const double b = static_cast<double>(mouseX - scrollX) / chipWidth;
  return {static_cast<int>(a - b), static_cast<int>(a + b) - 1};
}

Cell CellUnderMouse() {
  return CellAt(g_mouseX, g_mouseY, g_scrollX, g_scrollY, g_config[kChipWidth],
                g_config[kChipLength]);
}
