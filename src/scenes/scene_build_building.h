// The placing screen: a half-transparent ghost of the chosen type follows the mouse over the
// map, the side panel shows the type's information and two buttons that turn it, and the status
// line shows each cost beside the money and stocks. A left press on the map places a building
// when the cells are free and the player can pay; the screen stays for the next one.
#pragma once
#include "scenes/scene_base.h"

class Scene_BuildBuilding : public Scene_Base {
 public:
  explicit Scene_BuildBuilding(int typeIndex) : typeIndex(typeIndex) {}
  void Draw() override;
  Scene_Base* Update() override;
  // Places the building at (cellX, cellY) unless the mouse is over the side panel, the cells are
  // taken, or materials or money are short; then nothing changes and the reason shows briefly.
  void PlaceBuilding();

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
// type costs in parentheses.
void DrawCostStatusLine(int typeIndex);
