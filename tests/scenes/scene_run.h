// Runs the screens headless on the shipped content: start-up as the game does it, scripted
// mouse input by frame, and one Update per frame as the scene loop calls it.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "support/script_events.h"
#include "scenes/scene_base.h"

class SceneRun : public testing::Test {
 protected:
  // Starts the platform headless with `script` and runs start-up (the home scene it returns is
  // dropped); the game state is the starting state of the shipped content.
  void Start(std::vector<ScriptEvent> script = {});
  // Start, then the view offset (0, 0) in place of the opening view: cell (0, 0)'s chip at the
  // picture's top left, the view a test's pixel positions on the map are worked out in.
  void StartAtViewOrigin(std::vector<ScriptEvent> script = {});
  // One frame of `scene`; returns what Update returned (the caller owns a new scene).
  Scene_Base* Frame(Scene_Base* scene);
  void TearDown() override;
};

// Frame 1 puts the mouse at (x, y) with nothing held; frame 2 holds `buttons` there.
std::vector<ScriptEvent> PressAt(int x, int y, int buttons = 1);

// The colour at (x, y) of the last frame drawn.
int Pixel(int x, int y);
