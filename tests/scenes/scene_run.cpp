/*
 * Brings up the headless platform and the global town through the start-up scene, then steps a
 * scene by one message pump and one update per frame.
 */
#include "scene_run.h"

#include "state/game_state.h"
#include "app/scene_init.h"
#include "support/test_paths.h"
#include "platform/test_hooks.h"

void SceneRun::Start(std::vector<ScriptEvent> script) {
  PlatformOptions options;
  options.headless = true;
  options.script = std::move(script);
  SetPlatformOptions(options);
  g_dataDir = SourcePath("content");
  g_white = MakeColor(255, 255, 255);
  g_red = MakeColor(255, 0, 0);
  g_buildings.clear();
  Scene_Init init;
  Scene_Base* home = init.Update();
  // A fatal failure returns only from Start, so callers check HasFatalFailure before going on.
  ASSERT_NE(home, nullptr) << "start-up on the shipped content";
  delete home;
}

void SceneRun::StartAtViewOrigin(std::vector<ScriptEvent> script) {
  Start(std::move(script));
  g_scrollX = 0;
  g_scrollY = 0;
}

Scene_Base* SceneRun::Frame(Scene_Base* scene) {
  EXPECT_EQ(PumpMessages(), 0);
  return scene->Update();
}

// Some tests call this between starts and gtest calls it again at the end, so it must bear
// repeating.
void SceneRun::TearDown() {
  EndPlatform();
  g_town = Town{};
}

std::vector<ScriptEvent> PressAt(int x, int y, int buttons) {
  return {MouseAt(1, x, y, 0), MouseAt(2, x, y, buttons)};
}

int Pixel(int x, int y) {
  int rgb = -1;
  EXPECT_TRUE(ReadPixel(x, y, &rgb)) << x << "," << y;
  return rgb;
}
