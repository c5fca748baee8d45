// The placing screen: a half-transparent ghost of the chosen type follows the mouse over the
// map with its footprint outlined, both red where a press would be refused; the side panel shows
// the type's information and two buttons that turn it, and the status line shows each cost
// beside the money and stocks, red where it cannot be paid. A left press on the map places a
// building when its cells are on the map and free and the player can pay; else the panel says
// why for a moment. The screen stays for the next one.
#pragma once
#include "scenes/scene_base.h"

class Scene_BuildBuilding : public Scene_Base {
 public:
  explicit Scene_BuildBuilding(int placedType) : typeIndex(placedType) {}
  void Draw() override;
  Scene_Base* Update() override;
  // Places the building at (cellX, cellY) unless the mouse is over the side panel, a cell is off
  // the map or taken, or materials or money are short; then nothing changes and the reason shows
  // briefly (nothing shows for the side panel).
  void PlaceBuilding();
  // The ghost and its footprint outline at (cellX, cellY), red when a press would be refused;
  // nothing while the pointer is unknown, over the side panel or off the map's cells.
  void DrawGhost() const;

  int typeIndex;      // the type being placed
  int direction = 0;  // facing of the next building, turned by the two lower buttons
  int cellX = 0;      // the cell under the mouse at this frame's start
  int cellY = 0;
  const char* refusal = nullptr;  // why the latest placement was refused, shown for a moment
  int refusalFrames = 0;          // frames left to show it
};

// Frames a refusal stays on the panel: about one second.
constexpr int kRefusalFrames = 60;

// The cost status line: money and the wood, stone and tools stocks, each followed by what the
// type costs in parentheses, red when the stock is short of it; on the status strip, under the
// status overlays.
void DrawCostStatusLine(int typeIndex);
