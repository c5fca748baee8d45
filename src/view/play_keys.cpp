/*
 * Turns a key's name into a change of shared state: scroll position, pause, speed or mute. An
 * arrow becomes a pointer position at the matching screen edge, which EdgeScroll then treats as it
 * would the mouse.
 */
#include "view/play_keys.h"

#include "platform/platform.h"
#include "platform/sound.h"
#include "state/game_state.h"
#include "view/map_view.h"
#include "view/view_centre.h"

namespace {

// The pointer position at the edge an arrow stands for.
bool EdgeFor(const std::string& key, int* x, int* y) {
  *x = kScreenWidth / 2;
  *y = kScreenHeight / 2;
  // The other axis stays at mid-screen, so an arrow pushes against one edge alone.
  if (key == "Left") *x = 0;
  else if (key == "Right") *x = kScreenWidth - 1;
  else if (key == "Up") *y = 0;
  else if (key == "Down") *y = kScreenHeight - 1;
  else return false;
  return true;
}

}  // namespace

bool HandlePlayKey(const std::string& key) {
  int x = 0, y = 0;
  if (EdgeFor(key, &x, &y)) {
    // An empty terrain has no first row to measure.
    const int columns = g_terrain.empty() ? 0 : static_cast<int>(g_terrain[0].size());
    const int rows = static_cast<int>(g_terrain.size());
    for (int step = 0; step < kKeyScrollSteps; ++step) {
      const ScreenPoint moved = EdgeScroll(g_scrollX, g_scrollY, x, y, columns, rows, g_config);
      g_scrollX = moved.x;
      g_scrollY = moved.y;
    }
  } else if (key == "Home") {
    CentreViewOn(TownCentre());
  } else if (key == "Space") {
    g_economyPaused = !g_economyPaused;
  } else if (key == "1" || key == "2" || key == "3") {
    g_economySpeed = key == "1" ? 1 : key == "2" ? 2 : 4;
  } else if (key == kMuteKey) {
    SetSoundMuted(!SoundMuted());
  } else {
    return false;
  }
  return true;
}
