// The game's random stream: GetRandom(n) gives 0 to n inclusive, and a seed gives the same
// numbers whichever standard library the game was built with.
#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

namespace {

// Pinned: the engine's raw output is fixed by the C++ standard and the reduction is the game's
// own, so these hold with any library; a change here changes every recorded game's town.
TEST(GetRandom, ASeedGivesTheSameNumbersWithAnyLibrary) {
  SeedRandom(4242);
  std::vector<int> drawn;
  for (int n : {1, 6, 99, 1000, 2147483647, 99, 99, 99}) drawn.push_back(GetRandom(n));
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 52, 951, 1286134270, 68, 60, 29}));
}

TEST(GetRandom, EveryValueFromZeroToNInclusiveComesUp) {
  SeedRandom(1);
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 7000; ++i) {
    const int value = GetRandom(6);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 6);
    ++seen[value];
  }
  for (int count : seen) EXPECT_GT(count, 800);  // 1000 expected each
  for (int n : {0, -1, -2147483647}) EXPECT_EQ(GetRandom(n), 0);
}

}  // namespace
