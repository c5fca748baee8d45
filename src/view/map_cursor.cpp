#include "view/map_cursor.h"

#include <algorithm>
#include <cstdlib>

#include "economy/checked.h"
#include "economy/placement.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "view/side_frame.h"

namespace {

int ChipW() { return g_config[kChipWidth]; }
int ChipL() { return g_config[kChipLength]; }

// A run of one row, cut to the screen (the ends may lie far outside it).
void Run(int y, long long from, long long to, int color) {
  from = std::max(from, -1LL);
  to = std::min(to, static_cast<long long>(kScreenWidth));
  if (from <= to) DrawBox(static_cast<int>(from), y, static_cast<int>(to), y, color, true);
}

// One row of an outline: the runs at both ends of the span, or the whole span where they meet.
void OutlineRow(int y, long long left, long long right, int run, int color) {
  if (left + run - 1 >= right - run + 1) return Run(y, left, right, color);
  Run(y, left, left + run - 1, color);
  Run(y, right - run + 1, right, color);
}

}  // namespace

int CursorColor() { return MakeColor(255, 240, 112); }
int RefusedColor() { return g_red; }

bool CellOnMap(Cell cell) {
  return cell.y >= 0 && cell.y < static_cast<int>(g_terrain.size()) && cell.x >= 0 &&
         cell.x < static_cast<int>(g_terrain[cell.y].size());
}

void DrawCellsOutline(const Footprint& cells, int color) {
  if (cells.minX > cells.maxX || cells.minY > cells.maxY) return;
  const int w = ChipW(), l = ChipL();
  if (w <= 0 || l <= 0) return;
  // Wide: a doctored save may hold a footprint of any size; only the rows on screen are drawn.
  const long long nx = static_cast<long long>(cells.maxX) - cells.minX + 1;
  const long long ny = static_cast<long long>(cells.maxY) - cells.minY + 1;
  const ScreenPoint chip = ChipPosition(cells.minX, cells.minY, g_scrollX, g_scrollY, w, l);
  const long long cx = chip.x + w / 2;  // the top corner sits between cx - 1 and cx
  const long long rows = (nx + ny) * (l / 2);
  const int run = std::max(1, w / l);   // the chips' edges step this far a row
  const long long first = std::max(0LL, -static_cast<long long>(chip.y));
  const long long last = std::min(rows, static_cast<long long>(kScreenHeight) - chip.y);
  // A cell further along x lies down-left on screen, one further along y down-right: the left
  // edge runs down-left along the x extent, then down-right; the right edge down-right along the
  // y extent, then down-left.
  const long long leftTurn = nx * (l / 2), rightTurn = ny * (l / 2);
  for (long long r = first; r < last; ++r) {
    const long long left = r < leftTurn ? cx - 1 - r * w / l
                                        : cx - nx * w / 2 + (r - leftTurn) * w / l;
    const long long right = r < rightTurn ? cx + r * w / l
                                          : cx + ny * w / 2 - 1 - (r - rightTurn) * w / l;
    OutlineRow(static_cast<int>(chip.y + r), left, right, run, color);
  }
}

PictureShape BuildingPictureShape(int index) {
  PictureShape shape;
  if (index < 0 || index >= static_cast<int>(g_buildings.size())) return shape;
  const Building& building = *g_buildings[index];
  // Drawn as the map draws it; a facing without a picture shows nothing.
  BuildingPicture picture;
  if (!PictureOf(building, g_scrollX, g_scrollY, &picture)) return shape;
  shape.width = picture.width;
  shape.height = picture.height;
  shape.at = picture.at;
  shape.anchor = {building.x, building.y};
  shape.extents = PlacedExtents(building);
  return shape;
}

bool PictureShape::Holds(int x, int y) const {
  if (width <= 0 || height <= 0) return false;
  if (x < at.x || x >= at.x + width || y < at.y || y >= at.y + height) return false;
  const long long w = ChipW(), l = ChipL();
  if (w <= 0 || l <= 0) return true;
  const long long ex = std::max(1, extents.ex), ey = std::max(1, extents.ey);
  // The bottom corner of the anchor's top face, and the footprint's corners from it.
  const ScreenPoint chip = ChipPosition(anchor.x, anchor.y, g_scrollX, g_scrollY, ChipW(), ChipL());
  const long long bottomX = chip.x + w / 2, bottomY = chip.y + l;
  if (x < bottomX - ey * w / 2 || x > bottomX + ex * w / 2) return false;
  const long long topX = bottomX + (ex - ey) * w / 2;
  const long long topY = std::min<long long>(at.y, bottomY - (ex + ey) * l / 2);
  const bool aboveLowerEdges = (bottomY - y) * w > std::llabs(x - bottomX) * l;
  const bool belowRaisedTop = (y - topY) * w >= std::llabs(x - topX) * l;
  return aboveLowerEdges && belowRaisedTop;
}

void FillPictureShape(const PictureShape& shape, int color, int opacity) {
  SetBlendMode(1, opacity);
  const int top = std::max(shape.at.y, 0);
  const int bottom = std::min(shape.at.y + shape.height, kScreenHeight);
  const int left = std::max(shape.at.x, 0);
  const int right = std::min(shape.at.x + shape.width, kScreenWidth) - 1;
  // Each row of the shape is one span: the rectangle, the footprint's span and the edges are
  // all convex.
  for (int y = top; y < bottom; ++y) {
    int from = left, to = right;
    while (from <= to && !shape.Holds(from, y)) ++from;
    while (to >= from && !shape.Holds(to, y)) --to;
    if (from <= to) DrawBox(from, y, to, y, color, true);
  }
  SetBlendMode(0, 255);
}

int BuildingPictureAt(int x, int y) {
  for (int i = static_cast<int>(g_buildings.size()) - 1; i >= 0; --i)
    if (BuildingPictureShape(i).Holds(x, y)) return i;
  return -1;
}

int BuildingUnderPointer(Cell cell, int x, int y) {
  const int covering = BuildingIndexAt(g_town, cell.x, cell.y);
  return covering >= 0 ? covering : BuildingPictureAt(x, y);
}

void DrawBuildingCursor(bool everyOnCell) {
  if (!PointerOverMap()) return;
  const Cell cell = CellUnderMouse();
  const int target = BuildingUnderPointer(cell, g_mouseX, g_mouseY);
  if (target < 0) {
    if (CellOnMap(cell)) DrawCellsOutline({cell.x, cell.y, cell.x, cell.y}, CursorColor());
    return;
  }
  if (!everyOnCell || BuildingIndexAt(g_town, cell.x, cell.y) < 0) {
    DrawCellsOutline(PlacedFootprint(*g_buildings[target]), CursorColor());
    return;
  }
  for (const auto& building : g_buildings) {
    const Footprint cells = PlacedFootprint(*building);
    if (Covers(cells, cell.x, cell.y)) DrawCellsOutline(cells, CursorColor());
  }
}

void DrawCellCursor() {
  if (!PointerOverMap()) return;
  const Cell cell = CellUnderMouse();
  if (CellOnMap(cell)) DrawCellsOutline({cell.x, cell.y, cell.x, cell.y}, CursorColor());
}
