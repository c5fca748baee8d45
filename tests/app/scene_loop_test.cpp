// The scene loop's hand-over: a scene returning itself stays, a new scene replaces it (the old
// one destroyed once), nullptr ends the program. Runs before the platform is initialised, when
// the message pump must report "go on".
#include "app/scene_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "app/run_settings.h"
#include "scenes/scene_base.h"

namespace {

std::string g_log;  // what the fake scenes did, in order

// Returns itself `stay` times, then `next` (which may be nullptr).
class FakeScene : public Scene_Base {
 public:
  FakeScene(char name, int stay, Scene_Base* next) : name_(name), stay_(stay), next_(next) {}
  ~FakeScene() override { g_log += std::string("~") + name_; }
  void Draw() override {}
  Scene_Base* Update() override {
    g_log += name_;
    return stay_-- > 0 ? this : next_;
  }

 private:
  char name_;
  int stay_;
  Scene_Base* next_;
};

TEST(SceneLoop, ReplacesScenesAndEndsOnNull) {
  g_log.clear();
  g_exitCode = 0;
  auto* second = new FakeScene('B', 1, nullptr);
  auto* first = new FakeScene('A', 2, second);
  EXPECT_EQ(RunSceneLoop(first), 0);
  EXPECT_EQ(g_log, "AAA~ABB~B");
}

TEST(SceneLoop, NullOnTheFirstFrameDestroysOnceAndReturnsTheExitCode) {
  g_log.clear();
  g_exitCode = 1;  // as start-up leaves it when it fails
  EXPECT_EQ(RunSceneLoop(new FakeScene('A', 0, nullptr)), 1);
  EXPECT_EQ(g_log, "A~A");
  g_exitCode = 0;
}

TEST(SceneLoop, NoSceneRunsNothing) {
  g_exitCode = 0;
  EXPECT_EQ(RunSceneLoop(nullptr), 0);
}

}  // namespace
