// townshot: one headless frame of a built-up town on the shipped content, for the README.
//   townshot CONTENT_DIR OUT.png
// Starts the game as usual, places one building of every type (every footprint, all four
// facings) straight into the building list, points the mouse at a catalogue entry so its name
// shows, draws the home screen once and writes the frame.
#include <cstdio>
#include <string>

#include "state/game_state.h"
#include "platform/platform.h"
#include "app/scene_init.h"
#include "scenes/scene_select_building.h"
#include "town_layout.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: townshot CONTENT_DIR OUT.png\n");
    return 2;
  }
  PlatformOptions options;
  options.headless = true;
  options.screenshotPath = argv[2];
  SetPlatformOptions(options);
  g_dataDir = argv[1];
  Scene_Init init;
  Scene_Base* home = init.Update();
  if (!home) return 1;
  BuildTown();
  g_stage = LastStage();  // the full catalogue
  CentreOnTown();
  Rect slot = CatalogueSlotRect(0, 36, 36);
  g_mouseX = slot.left + 10;
  g_mouseY = slot.top + 10;
  home->Draw();
  delete home;
  EndPlatform();
  std::printf("townshot: wrote %s\n", argv[2]);
  return 0;
}
