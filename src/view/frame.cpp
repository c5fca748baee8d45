#include "view/frame.h"

#include <cstdio>

#include "state/game_state.h"
#include "economy/economy_tick.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "save/autosave.h"
#include "view/goal_line.h"
#include "view/notes.h"
#include "view/play_keys.h"
#include "platform/sound.h"


void StartFrame(Cell* cell, std::vector<std::string>* ownKeys) {
  g_frameStartTime = GetTimeMs();
  // A pointer outside the picture is nowhere: it points at nothing, presses nothing (the
  // platform reports no button) and does not scroll.
  g_mouseKnown = PointerInPicture();
  g_mouseX = g_mouseY = -1;
  if (g_mouseKnown) GetMousePosition(&g_mouseX, &g_mouseY);
  g_mouseButtons = GetMouseButtons();
  if (ownKeys != nullptr)
    *ownKeys = TakeKeyPresses();
  else
    for (const std::string& key : TakeKeyPresses()) HandlePlayKey(key);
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

namespace {

void NoteAutosaveFailure(const std::string& why) {
  const std::string note = Format(_("自動セーブできませんでした: %s"), why.c_str());
  AddNote(note);
  // A headless run has nobody reading its notes.
  if (!HasWindow()) std::fprintf(stderr, "mirutana: %s\n", note.c_str());
}

// One sound a tick: the most telling thing it did.
Sound TickSound(const TickReport& report) {
  if (report.stageAfter > report.stageBefore) return Sound::StageRise;
  if (!report.evolutions.empty()) return Sound::Evolve;
  if (!report.decays.empty()) return Sound::Decay;
  return Sound::Tick;
}

void RunEconomyTick() {
  const TickReport report = EconomyTick(g_town);
  PlaySound(TickSound(report));
  AddTickNotes(report);
  CelebrateIfComplete(report);
  if (!g_autosave || ++g_ticksSinceAutosave < g_ticksPerAutosave) return;
  g_ticksSinceAutosave = 0;
  if (const Result<AutosaveStart> started = StartAutosave(); !started)
    NoteAutosaveFailure(started.problem());
}

// The worker's word on the autosave it has written since the last frame.
void NoteFinishedAutosave() {
  const std::optional<Done> outcome = TakeAutosaveOutcome();
  if (!outcome) return;
  if (*outcome)
    AddNote(_("自動セーブしました"));
  else
    NoteAutosaveFailure(outcome->problem());
}

}  // namespace

int FramesPerEconomyTick() {
  return kFramesPerEconomyTick / (g_economySpeed == 4 ? 4 : g_economySpeed == 2 ? 2 : 1);
}

// Frames the economy has run: a paused frame does not count, so the next tick waits for it.
unsigned EconomyFrame() {
  return static_cast<unsigned>(g_frameCount) - static_cast<unsigned>(g_pausedFrames);
}

double EconomyTickProgress() {
  const unsigned period = static_cast<unsigned>(FramesPerEconomyTick());
  return static_cast<double>(EconomyFrame() % period) / period;
}

void FinishFrame() {
  g_prevMouseButtons = g_mouseButtons;
  NoteFinishedAutosave();
  if (g_economyPaused)
    g_pausedFrames = static_cast<int>(static_cast<unsigned>(g_pausedFrames) + 1u);
  else if (EconomyFrame() % static_cast<unsigned>(FramesPerEconomyTick()) == 0)
    RunEconomyTick();
  const int wait = PacingWait(g_frameStartTime, GetTimeMs());
  if (wait > 0) WaitMilliseconds(wait);
  g_frameCount = static_cast<int>(static_cast<unsigned>(g_frameCount) + 1u);
}

void FinishMenuFrame() {
  g_prevMouseButtons = g_mouseButtons;
  const int wait = PacingWait(g_frameStartTime, GetTimeMs());
  if (wait > 0) WaitMilliseconds(wait);
}

bool LeftPress() { return (g_mouseButtons & 1) && !(g_prevMouseButtons & 1); }
bool RightPress() { return (g_mouseButtons & 2) && !(g_prevMouseButtons & 2); }
bool CleanLeftClick() { return (g_mouseButtons & 1) && g_prevMouseButtons == 0; }

Scene_Base* SwitchScene(Scene_Base* next) {
  g_prevMouseButtons = g_mouseButtons;
  return next;
}
