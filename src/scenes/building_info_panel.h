// The information panel of a building type in the side panel: name, picture for a facing,
// money income per tick (red for upkeep), then the resources it consumes and produces as rows
// of three icons beside a label, each icon with its amount per tick; then what it evolves into
// and the goods that evolution takes (red where the stock falls short). A required good the town
// has none of is marked red, with the risk in words. Shown by the building information screen
// and by the placing screen.
#pragma once
#include <cstddef>

#include "data/building_type.h"
#include "view/map_view.h"

// Where the panel's parts go for a type, a top y, the picture's height and the slot image's
// height. A group's label stands at its first icon row; an empty group has neither.
struct InfoPanelLayout {
  int nameY = 0;
  int pictureY = 0;
  int incomeY = 0;
  int consumptionTop = 0;     // first icon row and label of the consumed resources
  int consumptionCount = 0;
  int productionTop = 0;      // likewise for the produced ones
  int productionCount = 0;
  int evolveY = 0;            // the successor's name, when the type evolves
  int costTop = 0;            // the goods the evolution takes, as a group of icons
  int costCount = 0;
  int riskY = 0;              // the risk of a missing required good
};
InfoPanelLayout LayOutBuildingInfo(const BuildingType& type, int top, int pictureHeight,
                                   int slotHeight);

// Top-left corner of icon k of a group whose first row is at groupTop: three to a row from x 498.
ScreenPoint InfoIconPosition(int groupTop, int k, int slotWidth, int slotHeight);

// An amount per tick as the panel writes it: always signed, at most two decimals, no trailing
// zeros ("-0.5", "+2", "+4.5"); an amount below 0.005 keeps two significant figures.
void FormatPerTick(double amount, char* out, std::size_t size);

// Draws the panel for g_buildingTypes[typeIndex] from y = top with the picture for `direction`
// (none when the type has no image for it), the risk's words only where they end above
// `bottom`. Nothing is drawn for an unknown type.
void DrawBuildingInfo(int typeIndex, int slotImage, int top, int direction, int bottom = 420);
