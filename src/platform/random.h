// The game's one random stream. The economy draws from it, so a seed plus an input script
// replays a game exactly, whichever standard library the game was built
// with. Needs no display; tests may replace the stream with a fixed sequence.
#pragma once
#include <cstdint>

void SeedRandom(std::uint64_t seed);
// A uniform integer from 0 to n inclusive (0 when n <= 0).
int GetRandom(int n);
// Tests: every GetRandom call returns override(n) until the override is cleared with nullptr.
using RandomOverride = int (*)(int n);
void SetRandomOverride(RandomOverride override);
