// The frame's arithmetic: mouse terms from this and the previous frame's buttons, and how long
// a frame waits to last 16 ms.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "view/frame.h"

namespace {

TEST(MouseTerms, FollowThisAndThePreviousFramesButtons) {
  struct MouseCase {
    int now, before;
    bool left, right, clean;
  };
  const MouseCase cases[] = {
      {1, 0, true, false, true},    // plain left click
      {1, 1, false, false, false},  // left held
      {1, 2, true, false, false},   // left press while right still held: a press, not clean
      {1, 4, true, false, false},   // middle held before
      {3, 2, true, false, false},
      {2, 0, false, true, false},   // right press
      {2, 2, false, false, false},
      {3, 0, true, true, true},
      {0, 0, false, false, false},
      {1, 7, false, false, false},  // the state at start: nothing is a press
      {2, 7, false, false, false},
  };
  for (const MouseCase& c : cases) {
    g_mouseButtons = c.now;
    g_prevMouseButtons = c.before;
    EXPECT_EQ(LeftPress(), c.left) << c.now << " after " << c.before;
    EXPECT_EQ(RightPress(), c.right) << c.now << " after " << c.before;
    EXPECT_EQ(CleanLeftClick(), c.clean) << c.now << " after " << c.before;
  }
}

TEST(Pacing, WaitsForTheRestOfSixteenMilliseconds) {
  struct PacingCase {
    int start, now, wait;
  };
  const PacingCase cases[] = {
      {1000, 1000, 16},  // a frame shorter than a clock tick still lasts 16 ms
      {1000, 1005, 11}, {1000, 1015, 1}, {1000, 1016, 0}, {1000, 1100, 0},
      {1000, 999, 0},    // the clock went backwards: no wait
      {0, 5, 11},
  };
  for (const PacingCase& c : cases)
    EXPECT_EQ(PacingWait(c.start, c.now), c.wait) << c.start << " -> " << c.now;
}

}  // namespace
