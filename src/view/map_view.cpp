#include "view/map_view.h"

#include <algorithm>

#include "state/game_state.h"
#include "platform/platform.h"

ScreenPoint ChipPosition(int cellX, int cellY, int scrollX, int scrollY, int chipWidth,
                         int chipLength) {
  return {scrollX - (chipWidth * (cellX - cellY)) / 2, scrollY + (chipLength * (cellX + cellY)) / 2};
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
    const int direction = building->direction;
    if (direction < 0 || direction >= static_cast<int>(building->images.size())) continue;
    const int image = building->images[direction];
    int width = 0, height = 0;
    GetImageSize(image, &width, &height);
    ScreenPoint at = BuildingDrawPosition(building->x, building->y, width, height, g_scrollX,
                                          g_scrollY, w, l);
    DrawImage(at.x, at.y, image, true);
  }
}

ScreenPoint EdgeScroll(int scrollX, int scrollY, int mouseX, int mouseY, int columns, int rows,
                       const std::vector<int>& config) {
  if (mouseX <= 5) scrollX += 4;
  if (mouseY <= 5) scrollY += 5;  // the top edge scrolls a little faster
  if (mouseX >= kScreenWidth - 5) scrollX -= 4;
  if (mouseY >= kScreenHeight - 5) scrollY -= 4;
  const int limitX = (config[kChipWidth] * rows) / 2;
  const int limitY = (config[kChipLength] * columns) / 2;
  scrollX = std::min(std::max(scrollX, -limitX), limitX);
  scrollY = std::min(std::max(scrollY, -limitY), limitY);
  return {scrollX, scrollY};
}

Cell CellAt(int mouseX, int mouseY, int scrollX, int scrollY, int chipWidth, int chipLength) {
  const double a = static_cast<double>(chipLength / 2 + mouseY - scrollY) / chipLength;
  const double b = static_cast<double>(mouseX - scrollX) / chipWidth;
  return {static_cast<int>(a - b), static_cast<int>(a + b) - 1};
}

Cell CellUnderMouse() {
  return CellAt(g_mouseX, g_mouseY, g_scrollX, g_scrollY, g_config[kChipWidth],
                g_config[kChipLength]);
}
