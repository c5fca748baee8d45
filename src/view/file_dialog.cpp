#include "view/file_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "state/game_state.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "view/frame.h"
#include "view/modal_frames.h"
#include "view/dialog_look.h"
#include "view/side_frame.h"
#include "view/utf8_text.h"
#include "save/autosave.h"

namespace {

// Drawn as they are in every language.
constexpr char kTextUp[] = "▲";
constexpr char kTextDown[] = "▼";
const std::string kTextEllipsis = "…";

// Layout, inclusive bounds.
constexpr Rect kBox{60, 76, 579, 395};
constexpr Rect kTitleBar{61, 77, 578, 98};
constexpr Rect kList{70, 126, 549, 273};
// Rows are one pixel higher than a text with its low line, which is drawn at the row's top.
constexpr int kRowTop = 128, kRowHeight = 18;
constexpr int kRowLeft = kList.left + 2, kRowRight = kList.right - 2;
constexpr int kRowSignX = 76, kRowNameX = 96, kRowTextRight = 541;
constexpr Rect kScrollUp{554, 126, 569, 143};
constexpr Rect kScrollDown{554, 256, 569, 273};
constexpr int kTrackTop = kScrollUp.bottom + 2, kTrackBottom = kScrollDown.top - 2;
constexpr int kMinThumbHeight = 12;
constexpr Rect kField{170, 305, 569, 326};
constexpr int kFieldTextX = 175, kFieldTextY = 308, kFieldTextWidth = 388;
constexpr Rect kOk{390, 358, 469, 385};
constexpr Rect kCancel{480, 358, 569, 385};
constexpr Rect kQuestion{150, 170, 489, 309};
constexpr Rect kYes{230, 262, 309, 289};
constexpr Rect kNo{330, 262, 409, 289};
constexpr int kFolderTextX = 116, kFolderTextWidth = 450, kQuestionTextWidth = 300;
constexpr int kDateGap = 12;  // between a file's name and its date

// A held scroll button or track steps again after this many frames, then every few frames.
constexpr int kRepeatDelayFrames = 20, kRepeatEveryFrames = 3;

Rect RowRect(int row) {
  const int top = kRowTop + row * kRowHeight;
  return {kRowLeft, top, kRowRight, top + kRowHeight - 1};
}

std::string Join(const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < characters.size(); ++i) out += characters[i];
  return out;
}

// The text cut to `width` pixels: the end kept (for paths) or the start kept (for names).
// Grown a character at a time from the kept end, so only what is shown is ever measured, however
// long the text.
std::string Fit(const std::string& utf8, int width, bool keepEnd) {
  if (TextWidth(utf8) <= width) return utf8;
  const std::vector<std::string> characters = Utf8Characters(utf8);
  if (keepEnd) {
    std::string kept;
    for (std::size_t from = characters.size(); from > 0; --from) {
      std::string longer = characters[from - 1] + kept;
      if (TextWidth(kTextEllipsis + longer) > width) break;
      kept = std::move(longer);
    }
    return kTextEllipsis + kept;
  }
  std::string kept;
  for (const std::string& character : characters) {
    if (TextWidth(kept + character + kTextEllipsis) > width) break;
    kept += character;
  }
  return kept + kTextEllipsis;
}

// The characters of the field shown, [from, to): as many as fit before the cursor, then after it.
// Grown outwards from the cursor, so a keystroke measures only about what the field shows,
// however long the name.
struct FieldWindow {
  std::size_t from = 0, to = 0;
};
FieldWindow FitField(const std::vector<std::string>& characters, std::size_t cursor) {
  FieldWindow window{cursor, cursor};
  std::string shown;
  while (window.from > 0) {
    std::string longer = characters[window.from - 1] + shown;
    if (TextWidth(longer) > kFieldTextWidth) break;
    shown = std::move(longer);
    --window.from;
  }
  while (window.to < characters.size()) {
    shown += characters[window.to];
    if (TextWidth(shown) > kFieldTextWidth) break;
    ++window.to;
  }
  return window;
}

std::size_t CharacterCount(const std::string& utf8) { return Utf8Characters(utf8).size(); }

// The scroll bar's thumb: its size shows the part of the list in view, its place where it is.
struct Thumb {
  int top = 0, bottom = -1;  // none (bottom above top) when the whole list is in view
  bool Shown() const { return bottom >= top; }
};
constexpr int kTrackHeight = kTrackBottom - kTrackTop + 1;

int ThumbHeight(int count) { return std::max(kMinThumbHeight, kTrackHeight * kChooserRows / count); }

Thumb ThumbOf(const FileChooser& chooser) {
  const int count = static_cast<int>(chooser.entries.size());
  if (count <= kChooserRows) return {};
  const int height = ThumbHeight(count);
  const int top = kTrackTop + (kTrackHeight - height) * chooser.firstRow / (count - kChooserRows);
  return {top, top + height - 1};
}

// The first row that puts the thumb's top nearest `thumbTop`.
int FirstRowForThumb(const FileChooser& chooser, int thumbTop) {
  const int count = static_cast<int>(chooser.entries.size());
  if (count <= kChooserRows) return 0;
  const int travel = kTrackHeight - ThumbHeight(count);
  const int offset = std::clamp(thumbTop - kTrackTop, 0, travel);
  return (offset * (count - kChooserRows) + travel / 2) / travel;
}

// The texts of the picture, made again only when the chooser changes.
struct ShownRow {
  EntryKind kind = EntryKind::File;
  DialogText name;
  DialogText written;
  int writtenX = 0;
};
struct DialogView {
  int revision = -1;
  DialogText folderLine;
  std::vector<ShownRow> rows;
  // The part of the field in view, cut where the selection or the composition starts and ends.
  DialogText fieldBefore, fieldMarked, fieldAfter;
  int markedX = kFieldTextX, afterX = kFieldTextX, cursorX = kFieldTextX;
  bool composing = false;  // the marked part is the input method's, not a selection
  DialogText questionName;
};

void RefreshField(const FileChooser& chooser, DialogView* view) {
  const NameField& field = chooser.name;
  const std::size_t start = std::min(field.anchor, field.cursor);
  const std::size_t end = std::max(field.anchor, field.cursor);
  // The composition stands where the selection is, which committing it replaces.
  view->composing = !chooser.composing.empty();
  const std::string shown = view->composing
      ? field.utf8.substr(0, start) + chooser.composing + field.utf8.substr(end)
      : field.utf8;
  const std::size_t markStart = CharacterCount(field.utf8.substr(0, start));
  const std::size_t markEnd =
      markStart + CharacterCount(view->composing ? chooser.composing : field.utf8.substr(start, end - start));
  const std::size_t cursor =
      view->composing ? markEnd : CharacterCount(field.utf8.substr(0, field.cursor));
  const std::vector<std::string> characters = Utf8Characters(shown);
  const FieldWindow window = FitField(characters, cursor);
  auto inView = [&](std::size_t at) { return std::clamp(at, window.from, window.to); };
  view->fieldBefore = MakeDialogText(Join(characters, window.from, inView(markStart)));
  view->fieldMarked = MakeDialogText(Join(characters, inView(markStart), inView(markEnd)));
  view->fieldAfter = MakeDialogText(Join(characters, inView(markEnd), window.to));
  view->markedX = kFieldTextX + view->fieldBefore.width;
  view->afterX = view->markedX + view->fieldMarked.width;
  view->cursorX = kFieldTextX + TextWidth(Join(characters, window.from, cursor));
}

void Refresh(const FileChooser& chooser, DialogView* view) {
  if (view->revision == chooser.revision) return;
  view->revision = chooser.revision;
  view->folderLine = MakeDialogText(Fit(ValidUtf8(chooser.folder), kFolderTextWidth, true));
  view->rows.clear();
  for (int row = 0; row < kChooserRows; ++row) {
    const int index = chooser.firstRow + row;
    if (index >= static_cast<int>(chooser.entries.size())) break;
    const ChooserEntry& entry = chooser.entries[index];
    ShownRow shown;
    shown.kind = entry.kind;
    shown.written = MakeDialogText(entry.written);
    shown.writtenX = kRowTextRight + 1 - shown.written.width;
    const int nameRight = entry.written.empty() ? kRowTextRight + 1 : shown.writtenX - kDateGap;
    shown.name = MakeDialogText(Fit(entry.shownUtf8, nameRight - kRowNameX, false));
    view->rows.push_back(std::move(shown));
  }
  RefreshField(chooser, view);
  view->questionName =
      MakeDialogText(Fit(ValidUtf8(std::filesystem::path(chooser.path).filename().native()),
                         kQuestionTextWidth, false));
}

// A closed folder: a tab over a body, in the row's height.
void DrawFolderSign(int x, int top, int color) {
  DrawBox(x + 1, top + 3, x + 6, top + 4, color, true);
  DrawBox(x + 1, top + 5, x + 14, top + 14, color, true);
}

void DrawQuestion(const DialogView& view, const DialogColors& colors) {
  // The chooser stays visible, dimmed, while it waits for the answer.
  SetBlendMode(1, 96);
  DrawBox(kBox.left, kBox.top, kBox.right, kBox.bottom, colors.black, true);
  SetBlendMode(0, 255);
  DrawDialogPanel(kQuestion, colors);
  DrawDialogText(166, 186, view.questionName, g_white);
  DrawText(166, 208, _("は既に存在します。"), g_white);
  DrawText(166, 230, _("上書きしますか?"), g_white);
  DrawDialogButton(kYes, _("はい"), colors);
  DrawDialogButton(kNo, _("いいえ"), colors);
}

void DrawList(const FileChooser& chooser, const DialogView& view, const DialogColors& colors) {
  DrawBox(kList.left, kList.top, kList.right, kList.bottom, colors.listBack, true);
  DrawBox(kList.left, kList.top, kList.right, kList.bottom, colors.border, false);
  for (int row = 0; row < static_cast<int>(view.rows.size()); ++row) {
    const Rect at = RowRect(row);
    const ShownRow& shown = view.rows[row];
    if (chooser.firstRow + row == chooser.selected)
      DrawBox(at.left, at.top, at.right, at.bottom, colors.selectedRow, true);
    if (shown.kind != EntryKind::File) DrawFolderSign(kRowSignX, at.top, colors.folder);
    DrawDialogText(kRowNameX, at.top, shown.name, g_white);
    DrawDialogText(shown.writtenX, at.top, shown.written, colors.dim);
  }
  // Scroll bar: arrows and a thumb showing which part of the list is in view.
  DrawDialogButton(kScrollUp, kTextUp, colors);
  DrawDialogButton(kScrollDown, kTextDown, colors);
  DrawBox(kScrollUp.left, kTrackTop, kScrollUp.right, kTrackBottom, colors.listBack, true);
  const Thumb thumb = ThumbOf(chooser);
  if (thumb.Shown())
    DrawBox(kScrollUp.left + 2, thumb.top, kScrollUp.right - 2, thumb.bottom, colors.border, true);
}

void DrawField(const FileChooser& chooser, const DialogView& view, const DialogColors& colors) {
  DrawBox(kField.left, kField.top, kField.right, kField.bottom, colors.listBack, true);
  DrawBox(kField.left, kField.top, kField.right, kField.bottom, colors.border, false);
  const bool marked = view.afterX > view.markedX;
  if (marked && !view.composing)
    DrawBox(view.markedX, kField.top + 3, view.afterX - 1, kField.bottom - 3, colors.selectedRow, true);
  DrawDialogText(kFieldTextX, kFieldTextY, view.fieldBefore, g_white);
  DrawDialogText(view.markedX, kFieldTextY, view.fieldMarked, view.composing ? colors.note : g_white);
  DrawDialogText(view.afterX, kFieldTextY, view.fieldAfter, g_white);
  // Composed text is underlined until it is committed.
  if (marked && view.composing)
    DrawBox(view.markedX, kField.bottom - 1, view.afterX - 1, kField.bottom - 1, colors.note, true);
  if (!chooser.confirmingReplace)
    DrawBox(view.cursorX, kField.top + 3, view.cursorX + 1, kField.bottom - 3, colors.cursor, true);
}

void DrawDialog(const FileChooser& chooser, const DialogView& view, const DialogColors& colors,
                void (*drawBehind)()) {
  ClearScreen();
  if (drawBehind) drawBehind();
  DimScreen(colors);

  DrawDialogPanel(kBox, colors);
  DrawBox(kTitleBar.left, kTitleBar.top, kTitleBar.right, kTitleBar.bottom, colors.titleBar, true);
  DrawText(70, 80, chooser.mode == ChooserMode::Save ? _("名前を付けて保存") : _("ファイルを開く"), g_white);
  DrawText(70, 104, _("場所:"), g_white);
  DrawDialogText(kFolderTextX, 104, view.folderLine, g_white);
  DrawList(chooser, view, colors);
  DrawText(70, 282, _("ファイルの種類:  Save data(*.sav)"), g_white);
  DrawText(70, kFieldTextY, _("ファイル名:"), g_white);
  DrawField(chooser, view, colors);
  if (!chooser.note.empty()) DrawText(70, 334, chooser.note, colors.note);
  DrawDialogButton(kOk, "OK", colors);
  DrawDialogButton(kCancel, _("キャンセル"), colors);

  if (chooser.confirmingReplace) DrawQuestion(view, colors);
  FlipScreen();
}

// A click in the field at `x`: the character boundary nearest to it, as a byte of the name.
void PlaceCursorAt(FileChooser* chooser, int x) {
  if (!chooser->composing.empty()) return;  // the input method has the field
  const std::vector<std::string> characters = Utf8Characters(chooser->name.utf8);
  const FieldWindow window =
      FitField(characters, CharacterCount(chooser->name.utf8.substr(0, chooser->name.cursor)));
  std::size_t best = window.from;
  int bestDistance = -1;
  for (std::size_t at = window.from; at <= window.to; ++at) {
    const int distance = std::abs(kFieldTextX + TextWidth(Join(characters, window.from, at)) - x);
    if (bestDistance < 0 || distance < bestDistance) {
      best = at;
      bestDistance = distance;
    }
  }
  ChooserPlaceCursor(chooser, Join(characters, 0, best).size());
}

// One step of a scroll control, at its press and again while it is held.
void ScrollStep(FileChooser* chooser, DialogHit hit) {
  switch (hit) {
    case DialogHit::ScrollUp: ChooserScroll(chooser, -1); break;
    case DialogHit::ScrollDown: ChooserScroll(chooser, 1); break;
    case DialogHit::TrackAbove: ChooserScroll(chooser, -kChooserPageRows); break;
    case DialogHit::TrackBelow: ChooserScroll(chooser, kChooserPageRows); break;
    default: break;
  }
}

void Press(FileChooser* chooser, DialogPointer* pointer, const DialogTarget& target,
           const DialogPointerSample& in) {
  switch (target.hit) {
    case DialogHit::Row: ChooserClick(chooser, chooser->firstRow + target.row, in.frame); break;
    case DialogHit::ScrollUp:
    case DialogHit::ScrollDown:
    case DialogHit::TrackAbove:
    case DialogHit::TrackBelow: ScrollStep(chooser, target.hit); break;
    case DialogHit::Thumb: pointer->grabY = in.y - ThumbOf(*chooser).top; break;
    case DialogHit::Field: PlaceCursorAt(chooser, in.x); break;
    case DialogHit::Ok: ChooserAccept(chooser); break;
    case DialogHit::Cancel: ChooserCancel(chooser); break;
    case DialogHit::Yes: ChooserAnswerReplace(chooser, true); break;
    case DialogHit::No: ChooserAnswerReplace(chooser, false); break;
    case DialogHit::None: break;
  }
}

}  // namespace

DialogTarget DialogHitAt(const FileChooser& chooser, int x, int y) {
  if (chooser.confirmingReplace) {
    if (kYes.Contains(x, y)) return {DialogHit::Yes, -1};
    if (kNo.Contains(x, y)) return {DialogHit::No, -1};
    return {};
  }
  if (kScrollUp.Contains(x, y)) return {DialogHit::ScrollUp, -1};
  if (kScrollDown.Contains(x, y)) return {DialogHit::ScrollDown, -1};
  if (x >= kScrollUp.left && x <= kScrollUp.right && y >= kTrackTop && y <= kTrackBottom) {
    const Thumb thumb = ThumbOf(chooser);
    if (!thumb.Shown()) return {};
    if (y < thumb.top) return {DialogHit::TrackAbove, -1};
    if (y > thumb.bottom) return {DialogHit::TrackBelow, -1};
    return {DialogHit::Thumb, -1};
  }
  if (kField.Contains(x, y)) return {DialogHit::Field, -1};
  if (kOk.Contains(x, y)) return {DialogHit::Ok, -1};
  if (kCancel.Contains(x, y)) return {DialogHit::Cancel, -1};
  const int rowsBottom = kRowTop + kChooserRows * kRowHeight - 1;
  if (x >= kList.left && x <= kList.right && y >= kRowTop && y <= rowsBottom)
    return {DialogHit::Row, (y - kRowTop) / kRowHeight};
  return {};
}

void DialogPointerInput(FileChooser* chooser, DialogPointer* pointer, const DialogPointerSample& in) {
  const bool down = (in.buttons & 1) != 0, wasDown = (pointer->previousButtons & 1) != 0;
  pointer->previousButtons = in.buttons;
  if (in.wheelSteps != 0 && !chooser->confirmingReplace)
    ChooserScroll(chooser, -in.wheelSteps * kChooserWheelRows);
  if (!down) {
    pointer->held = DialogHit::None;
    return;
  }
  const DialogTarget target = DialogHitAt(*chooser, in.x, in.y);
  if (!wasDown) {
    pointer->held = target.hit;
    pointer->heldSince = in.frame;
    Press(chooser, pointer, target, in);
    return;
  }
  if (pointer->held == DialogHit::Thumb) {
    ChooserScroll(chooser, FirstRowForThumb(*chooser, in.y - pointer->grabY) - chooser->firstRow);
    return;
  }
  // Held on a scroll control, it repeats while the pointer stays on that control.
  const int held = in.frame - pointer->heldSince;
  if (target.hit == pointer->held && held >= kRepeatDelayFrames &&
      (held - kRepeatDelayFrames) % kRepeatEveryFrames == 0)
    ScrollStep(chooser, pointer->held);
}

void DrawFileDialog(const FileChooser& chooser, void (*drawBehind)()) {
  DialogView view;
  Refresh(chooser, &view);
  DrawDialog(chooser, view, MakeDialogColors(), drawBehind);
}

std::vector<Rect> FileDialogBoxes(bool confirming) {
  if (confirming) return {kQuestion, kYes, kNo};
  std::vector<Rect> boxes = {kBox, kTitleBar, kList};
  for (int row = 0; row < kChooserRows; ++row) boxes.push_back(RowRect(row));
  for (const Rect& box : {kScrollUp, kScrollDown, kField, kOk, kCancel}) boxes.push_back(box);
  return boxes;
}

FileDialogResult RunFileDialog(ChooserMode mode, const std::string& startFolder,
                               const std::string& lastPath, void (*drawBehind)()) {
  // An autosave being written shows up in the list when it is done, not halfway: the list is
  // the same in every run of the same input, and a replay chooses what the player chose.
  WaitForAutosave();
  FileChooser chooser = OpenFileChooser(mode, startFolder, lastPath);
  DialogView view;
  const DialogColors colors = MakeDialogColors();
  // What was typed or turned during play is not part of the dialog.
  ForgetInputBeforeModal();
  SetTextInputPlace(kField.left, kField.top, kField.right, kField.bottom);
  // The press that opened the dialog is not a press inside it.
  DialogPointer pointer;
  pointer.previousButtons = g_mouseButtons;
  // A folder that cannot be listed fails the chooser before its first frame.
  if (chooser.state != ChooserState::Running) return {chooser.state, chooser.path};
  const bool ran = RunModalFrames(
      [&] {
        Refresh(chooser, &view);
        DrawDialog(chooser, view, colors, drawBehind);
      },
      [&](const ModalInput& in) {
        ChooserComposing(&chooser, ComposingText());
        ChooserTyped(&chooser, in.typed);
        for (const std::string& key : in.keys) ChooserKey(&chooser, key);
        DialogPointerInput(&chooser, &pointer, {in.x, in.y, in.buttons, in.wheelSteps, in.frame});
        return chooser.state == ChooserState::Running;
      });
  if (!ran) ChooserCancel(&chooser);
  return {chooser.state, chooser.path};
}
