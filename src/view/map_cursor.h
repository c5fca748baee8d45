// What the pointer points at on the map: a thin outline over the top faces of the cells a press
// would act on, and the building a press picks, by its cells first and then by its picture
// (a roof above the cells behind it). Drawn after the map and before the side panel.
#pragma once
#include "economy/building_order.h"
#include "view/map_view.h"

// The outline's colours: the usual one, and red for a place a press would refuse.
int CursorColor();
int RefusedColor();

// The cell lies inside g_terrain.
bool CellOnMap(Cell cell);

// Outlines the block of cells, one line along the edge of its top faces (two pixels a row where
// the edge runs at the chips' slope), at the current view offset. Nothing for an empty block.
void DrawCellsOutline(const Footprint& cells, int color);

// Where a building picture covers the screen: its rectangle, cut to the silhouette of its
// footprint raised to the picture's top (the six-sided shape of a box standing on those cells).
// The pictures stand on their footprints, so the rectangle's corners this leaves out (beside the
// roof and below the footprint's lower edges) are transparent in them.
struct PictureShape {
  ScreenPoint at;         // the picture's top-left corner
  int width = 0, height = 0;
  Cell anchor;            // the footprint's anchor cell and extents for the picture's facing
  CellExtents extents;
  bool Holds(int x, int y) const;
};
// The shape of g_buildings[index]'s picture as the map draws it; empty (holds nothing) for no
// such building or a facing without a picture.
PictureShape BuildingPictureShape(int index);
// Covers the shape with `color` at `opacity` (0 .. 255), one span a row.
void FillPictureShape(const PictureShape& shape, int color, int opacity);

// The frontmost building (the last drawn, later in g_buildings) whose picture holds the point,
// -1 for none.
int BuildingPictureAt(int x, int y);

// The building a press at the screen point over `cell` opens: the first one whose footprint covers
// the cell, else the frontmost one whose picture holds the point; -1 for none.
int BuildingUnderPointer(Cell cell, int x, int y);

// The cursor of the screens where a press opens or removes a building: that building's footprint
// when the pointer is on one (every building covering the cell when `everyOnCell`, as demolition
// removes them all), else the cell itself. Nothing for a pointer off the map or over the panel.
void DrawBuildingCursor(bool everyOnCell);
// The cursor of the other map screens: the cell under the pointer only.
void DrawCellCursor();
