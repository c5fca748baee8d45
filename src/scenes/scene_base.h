// A screen of the game. The scene loop calls Update once a frame; Update calls Draw at the
// point of the frame where the picture is made and returns the scene for the next frame:
// itself, a newly created scene (the loop destroys this one), or nullptr to end the program.
#pragma once

class Scene_Base {
 public:
  virtual ~Scene_Base() = default;
  virtual void Draw() = 0;
  virtual Scene_Base* Update() = 0;
};
