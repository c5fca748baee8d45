#include "platform/random.h"

#include <random>

namespace {

// The engine's raw output is fixed by the C++ standard; the reduction to a range is the game's
// own (the library's distributions differ between standard libraries), so a seed gives the same
// town whichever library the game was built with.
std::mt19937_64 g_generator{0x6d6972757461ULL};
RandomOverride g_override = nullptr;

// A uniform value below `range` (> 0): raw values under 2^64 mod range are drawn again, so that
// every remainder is equally likely.
std::uint64_t Below(std::uint64_t range) {
  const std::uint64_t unfair = (0 - range) % range;
  std::uint64_t raw = g_generator();
  while (raw < unfair) raw = g_generator();
  return raw % range;
}

}  // namespace

void SeedRandom(std::uint64_t seed) { g_generator.seed(seed); }

int GetRandom(int n) {
  if (g_override) return g_override(n);
  if (n <= 0) return 0;
  return static_cast<int>(Below(static_cast<std::uint64_t>(n) + 1));
}

void SetRandomOverride(RandomOverride override) { g_override = override; }
