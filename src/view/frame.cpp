#include "view/frame.h"

#include "state/game_state.h"
#include "economy/economy_tick.h"
#include "platform/platform.h"


void StartFrame(Cell* cell) {
  g_frameStartTime = GetTimeMs();
  // A pointer outside the picture is nowhere: it points at nothing, presses nothing (the
  // platform reports no button) and does not scroll.
  g_mouseKnown = PointerInPicture();
  g_mouseX = g_mouseY = -1;
  if (g_mouseKnown) GetMousePosition(&g_mouseX, &g_mouseY);
  g_mouseButtons = GetMouseButtons();
  if (cell != nullptr) *cell = CellUnderMouse();
  if (!g_mouseKnown) return;
  const int columns = g_terrain.empty() ? 0 : static_cast<int>(g_terrain[0].size());
  const int rows = static_cast<int>(g_terrain.size());
  ScreenPoint offset =
      EdgeScroll(g_scrollX, g_scrollY, g_mouseX, g_mouseY, columns, rows, g_config);
  g_scrollX = offset.x;
  g_scrollY = offset.y;
}

int PacingWait(int start, int now) {
  // A frame shorter than the clock's resolution (now == start) still waits the whole 16 ms,
  // else a fast frame would run unpaced.
  if (now < start) return 0;
  const int elapsed = now - start;
  return elapsed < kFrameMs ? kFrameMs - elapsed : 0;
}

void FinishFrame() {
  g_prevMouseButtons = g_mouseButtons;
  if (static_cast<unsigned>(g_frameCount) % kFramesPerEconomyTick == 0) EconomyTick();
  const int wait = PacingWait(g_frameStartTime, GetTimeMs());
  if (wait > 0) WaitMilliseconds(wait);
  g_frameCount = static_cast<int>(static_cast<unsigned>(g_frameCount) + 1u);
}

bool LeftPress() { return (g_mouseButtons & 1) && !(g_prevMouseButtons & 1); }
bool RightPress() { return (g_mouseButtons & 2) && !(g_prevMouseButtons & 2); }
bool CleanLeftClick() { return (g_mouseButtons & 1) && g_prevMouseButtons == 0; }

Scene_Base* SwitchScene(Scene_Base* next) {
  g_prevMouseButtons = g_mouseButtons;
  return next;
}
