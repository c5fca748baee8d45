#include "platform/random.h"

#include <random>

namespace {
std::mt19937_64 g_generator{0x6d6972757461ULL};
RandomOverride g_override = nullptr;
}  // namespace

void SeedRandom(std::uint64_t seed) { g_generator.seed(seed); }

int GetRandom(int n) {
  if (g_override) return g_override(n);
  if (n <= 0) return 0;
  std::uniform_int_distribution<int> pick(0, n);
  return pick(g_generator);
}

void SetRandomOverride(RandomOverride override) { g_override = override; }
