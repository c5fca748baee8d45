/*
 * Lists the recorded notes newest first and turns a press on a placed one into a jump of the view.
 * The fitted texts and tick labels are cached in rows and ticks, and Draw calls Refresh before it
 * indexes them, so they match NoteHistory row for row. Drawing and pressing both find the row
 * through HistoryRowAt, and changes to the scroll position go through ScrolledTo.
 */
#include "scenes/scene_history.h"

#include <algorithm>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "scenes/scene_option.h"
#include "scenes/scene_select_building.h"
#include "scenes/tab_scenes.h"
#include "state/game_state.h"
#include "view/dialog_look.h"
#include "view/frame.h"
#include "view/map_view.h"
#include "view/notes.h"
#include "view/side_frame.h"
#include "view/status_line.h"
#include "view/utf8_text.h"
#include "view/view_centre.h"

namespace {

constexpr int kTitleTop = kHistoryBox.top + 6;
// Rows start at y 64 + 30 = 94; nineteen of 20 pixels end at 474, inside the box's bottom of 479.
// A change to the row height or kHistoryRows has to keep that fit.
constexpr int kRowsTop = kHistoryBox.top + 30, kRowHeight = 20;
constexpr int kTickLeft = kHistoryBox.left + 8, kTickRight = kHistoryBox.left + 70;
constexpr int kTextLeft = kHistoryBox.left + 78;
constexpr int kTextWidth = kHistoryBox.right - 8 - kTextLeft;

int Count() { return static_cast<int>(NoteHistory().size()); }

// The newest-first row's note.
const Note& NoteOfRow(int row) { return NoteHistory()[NoteHistory().size() - 1 - row]; }

// Keeps the last page full: 25 notes with 19 rows allow first to be 0 to 6. With 19 notes or fewer
// the inner max gives 0, which also keeps the clamp's bounds in order.
int ScrolledTo(int first) { return std::clamp(first, 0, std::max(0, Count() - kHistoryRows)); }

}  // namespace

// With first at 5, y 135 gives (135 - 94) / 20 = 2 and so row 7. Points above kRowsTop must be
// refused before the division, which cuts toward zero: y 90 would otherwise count as the top row.
int HistoryRowAt(int x, int y, int first) {
  if (x < kHistoryBox.left || x > kHistoryBox.right || y < kRowsTop) return -1;
  const int shown = (y - kRowsTop) / kRowHeight;
  if (shown >= kHistoryRows) return -1;
  const int row = first + shown;
  return row < Count() ? row : -1;
}

// Rebuilds the cached texts when the count of added notes differs from the one they were made
// from, so the fitting is not repeated every frame. The scroll position is clamped again because
// the list may have changed length.
void Scene_History::Refresh() {
  if (madeFrom == NotesAdded()) return;
  madeFrom = NotesAdded();
  rows.clear();
  ticks.clear();
  for (int row = 0; row < Count(); ++row) {
    rows.push_back(FitText(NoteOfRow(row).text, kTextWidth));
    ticks.push_back(Format(_("%d 回目"), NoteOfRow(row).tick));
  }
  first = ScrolledTo(first);
}

void Scene_History::Draw() {
  Refresh();
  const DialogColors colors = MakeDialogColors();
  ClearScreen();
  DrawMap();
  DrawSideFrame();
  DrawStatusLine();
  // Over the notes at the map's foot too: they are all in the list.
  DrawDialogPanel(kHistoryBox, colors);
  DrawText(kTickLeft, kTitleTop, _("記録 (新しい順、押すとその場所へ)"), g_white);
  if (rows.empty()) DrawText(kTickLeft, kRowsTop, _("まだ何も起きていません"), colors.dim);
  const int hovered = HistoryRowAt(g_mouseX, g_mouseY, first);
  for (int shown = 0; shown < kHistoryRows && first + shown < Count(); ++shown) {
    const int row = first + shown;
    const int top = kRowsTop + shown * kRowHeight;
    const Note& note = NoteOfRow(row);
    if (row == hovered && note.place)
      DrawBox(kHistoryBox.left + 3, top - 1, kHistoryBox.right - 3, top + kRowHeight - 2,
              colors.selectedRow, true);
    // Subtracting the text's width lines the tick labels up on their right edge.
    DrawText(kTickRight - TextWidth(ticks[row]), top, ticks[row], colors.dim);
    DrawText(kTextLeft, top, rows[row], note.place ? MakeColor(200, 235, 255) : g_white);
  }
  FlipScreen();
}

Scene_Base* Scene_History::Update() {
  std::vector<std::string> keys;
  StartFrame(nullptr, &keys);
  Draw();
  if (RightPress()) return SwitchScene(new Scene_Option);
  if (Scene_Base* next = SideFrameSwitch(kTabNone)) return next;
  for (const std::string& key : keys) {
    if (key == "Escape") return SwitchScene(new Scene_Option);
    if (key == "Up") first = ScrolledTo(first - 1);
    if (key == "Down") first = ScrolledTo(first + 1);
    if (key == "PageUp") first = ScrolledTo(first - kHistoryRows);
    if (key == "PageDown") first = ScrolledTo(first + kHistoryRows);
  }
  // Each wheel step moves three rows; a positive step goes toward the newest note.
  first = ScrolledTo(first - 3 * TakeWheelSteps());
  if (LeftPress()) {
    const int row = HistoryRowAt(g_mouseX, g_mouseY, first);
    // Notes without a place ignore the press, and the row is tested first because -1 cannot be
    // looked up.
    if (row >= 0 && NoteOfRow(row).place) {
      const NotePlace place = *NoteOfRow(row).place;
      PlaySound(Sound::Button);
      // The half added to each coordinate aims at the middle of the cell: place (3, 4) centres on
      // (3.5, 4.5).
      CentreViewOn({place.x + 0.5, place.y + 0.5});
      return SwitchScene(new Scene_SelectBuilding);
    }
  }
  FinishFrame();
  return this;
}
