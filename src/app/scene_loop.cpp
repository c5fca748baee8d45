#include "app/scene_loop.h"

#include <cstdio>
#include <string>

#include "app/run_settings.h"
#include "save/autosave.h"
#include "state/game_state.h"
#include "platform/platform.h"
#include "scenes/scene_base.h"
#include "platform/sound.h"
#include "save/settings_file.h"
#include "state/settings.h"
#include "view/goal_line.h"
#include "view/message_dialog.h"

namespace {

// Full screen (F11), mute (M) and the speed keys change settings as the settings screen does;
// they are kept for the next run. Options of the command line never reach g_settings.
void KeepSettingsChangedInPlay() {
  if (g_settingsPath.empty() || !HasWindow()) return;
  Settings now = g_settings;
  now.fullScreen = IsFullScreen();
  now.muted = SoundMuted();
  now.speed = g_economySpeed;
  // What SDL's renderer turned out to be is looked at once on a machine.
  if (!FoundRenderer().empty()) now.foundRenderer = FoundRenderer();
  if (now == g_settings) return;
  g_settings = now;
  if (!WriteSettingsFile(g_settingsPath, now))
    std::fprintf(stderr, "mirutana: %s\n", SettingsWriteFailedText().c_str());
}

Scene_Base* g_sceneBehind = nullptr;
void DrawSceneBehind() {
  if (g_sceneBehind) g_sceneBehind->Draw();
}

// The town reached its last stage in this frame's tick: the message over the screen, then play
// goes on.
void ShowFinale(Scene_Base* scene) {
  const std::optional<Finale> finale = TakeFinale();
  if (!finale || scene == nullptr) return;
  g_sceneBehind = scene;
  ShowMessage(finale->caption, finale->text, finale->figures, &DrawSceneBehind);
  g_sceneBehind = nullptr;
}

}  // namespace

int RunSceneLoop(Scene_Base* first) {
  Scene_Base* current = first;
  // The first pump comes before start-up has opened the window; the platform reports 0 then.
  while (PumpMessages() != -1 && current != nullptr) {
    Scene_Base* next = current->Update();
    if (next != current) delete current;
    current = next;
    ShowFinale(current);
  }
  // Closing the window in the middle of a game keeps the town; the end of a headless run that
  // autosaves is its close, so that its replay leaves the same autosave.
  if (current != nullptr && g_autosave && (CloseRequested() || !HasWindow())) {
    if (const Result<AutosaveStart> started = StartAutosave(); !started)
      std::fprintf(stderr, "mirutana: %s\n", started.problem().c_str());
  }
  // A write under way finishes before the program ends.
  WaitForAutosave();
  if (const std::optional<Done> last = TakeAutosaveOutcome(); last && !*last)
    std::fprintf(stderr, "mirutana: %s\n", last->problem().c_str());
  KeepSettingsChangedInPlay();
  EndPlatform();
  delete current;
  return g_exitCode;
}
