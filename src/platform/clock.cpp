// The millisecond clock: real time in a window, a virtual clock when headless so that
// runs do not wait and give the same result every time.
#include <SDL.h>

#include <cstdint>

#include "platform/platform_internal.h"

namespace {

std::uint64_t g_virtualMs = 0;
std::uint64_t g_startTicks = 0;

}  // namespace

void ResetClock() {
  g_virtualMs = 0;
  g_startTicks = SDL_GetTicks64();
}

void AdvanceVirtualClock(int ms) {
  if (ms > 0) g_virtualMs += static_cast<std::uint64_t>(ms);
}

int GetTimeMs() {
  std::uint64_t ms = g_platform.options.headless ? g_virtualMs : SDL_GetTicks64() - g_startTicks;
  // Stays non-negative; wraps after about 24 days of play.
  return static_cast<int>(ms & 0x7FFFFFFF);
}

void WaitMilliseconds(int ms) {
  if (ms <= 0) return;
  if (g_platform.options.headless)
    AdvanceVirtualClock(ms);
  else
    SDL_Delay(static_cast<Uint32>(ms));
}
