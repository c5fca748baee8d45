#include "app/scene_loop.h"

#include "app/run_settings.h"
#include "platform/platform.h"
#include "scenes/scene_base.h"

int RunSceneLoop(Scene_Base* first) {
  Scene_Base* current = first;
  // The first pump comes before start-up has opened the window; the platform reports 0 then.
  while (PumpMessages() != -1 && current != nullptr) {
    Scene_Base* next = current->Update();
    if (next != current) delete current;
    current = next;
  }
  EndPlatform();
  delete current;
  return g_exitCode;
}
