// Start-up, run once as the first scene: opens the window, reads config.txt, the interface
// images and the two catalogues, sets the starting state and hands over to the home screen.
// A start-up that fails shows why, sets a non-zero exit code and ends the program.
#pragma once
#include "scenes/scene_base.h"

class Scene_Init : public Scene_Base {
 public:
  void Draw() override {}
  Scene_Base* Update() override;
};
