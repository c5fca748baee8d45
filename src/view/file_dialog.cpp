#include "view/file_dialog.h"

#include <filesystem>

#include "state/game_state.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "view/frame.h"
#include "view/dialog_look.h"
#include "view/side_frame.h"
#include "view/utf8_text.h"

namespace {

// Drawn as they are in every language.
constexpr char kTextUp[] = "▲";
constexpr char kTextDown[] = "▼";
const std::string kTextEllipsis = "…";

// Layout, inclusive bounds.
constexpr Rect kBox{120, 76, 519, 395};
constexpr Rect kTitleBar{121, 77, 518, 98};
constexpr Rect kList{130, 126, 489, 273};
constexpr int kRowTop = 128, kRowHeight = 18, kRowTextX = 136;
constexpr Rect kScrollUp{494, 126, 509, 143};
constexpr Rect kScrollDown{494, 256, 509, 273};
constexpr Rect kField{230, 305, 509, 326};
constexpr int kFieldTextX = 235, kFieldTextWidth = 268;
constexpr Rect kOk{330, 358, 409, 385};
constexpr Rect kCancel{420, 358, 509, 385};
constexpr Rect kQuestion{150, 170, 489, 309};
constexpr Rect kYes{230, 262, 309, 289};
constexpr Rect kNo{330, 262, 409, 289};
constexpr int kFolderTextWidth = 330, kRowTextWidth = 346, kQuestionTextWidth = 300;

std::string Join(const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < characters.size(); ++i) out += characters[i];
  return out;
}

// The text cut to `width` pixels: the end kept (for paths) or the start kept (for names).
std::string Fit(const std::string& utf8, int width, bool keepEnd) {
  if (TextWidth(utf8) <= width) return utf8;
  const std::vector<std::string> characters = Utf8Characters(utf8);
  std::string fitted;
  if (keepEnd) {
    std::size_t from = 0;
    while (from < characters.size() &&
           TextWidth(kTextEllipsis + Join(characters, from, characters.size())) > width)
      ++from;
    return kTextEllipsis + Join(characters, from, characters.size());
  }
  std::size_t to = characters.size();
  while (to > 0 && TextWidth(Join(characters, 0, to) + kTextEllipsis) > width) --to;
  return Join(characters, 0, to) + kTextEllipsis;
}

// The texts of the picture, made again only when the chooser changes.
struct DialogView {
  int revision = -1;
  std::string folderLine;
  std::vector<std::string> rows;   // the shown rows' names, fitted
  std::string fieldText;           // the part of the name that fits the field
  int cursorX = kFieldTextX;
  std::string questionName;
};

void Refresh(const FileChooser& chooser, DialogView* view) {
  if (view->revision == chooser.revision) return;
  view->revision = chooser.revision;
  view->folderLine = Fit(ValidUtf8(chooser.folder), kFolderTextWidth, true);
  view->rows.clear();
  for (int row = 0; row < kChooserRows; ++row) {
    const int entry = chooser.firstRow + row;
    if (entry >= static_cast<int>(chooser.entries.size())) break;
    view->rows.push_back(Fit(chooser.entries[entry].shownUtf8, kRowTextWidth, false));
  }
  // The field shows a window of the name that holds the cursor.
  const std::vector<std::string> characters = Utf8Characters(chooser.name.utf8);
  const std::size_t cursor = Utf8Characters(chooser.name.utf8.substr(0, chooser.name.cursor)).size();
  std::size_t from = 0;
  while (from < cursor && TextWidth(Join(characters, from, cursor)) > kFieldTextWidth) ++from;
  std::size_t to = cursor;
  while (to < characters.size() && TextWidth(Join(characters, from, to + 1)) <= kFieldTextWidth) ++to;
  view->fieldText = Join(characters, from, to);
  view->cursorX = kFieldTextX + TextWidth(Join(characters, from, cursor));
  view->questionName = Fit(ValidUtf8(std::filesystem::path(chooser.path).filename().native()),
                           kQuestionTextWidth, false);
}

void DrawQuestion(const DialogView& view, const DialogColors& colors) {
  // The chooser stays visible, dimmed, while it waits for the answer.
  SetBlendMode(1, 96);
  DrawBox(kBox.left, kBox.top, kBox.right, kBox.bottom, colors.black, true);
  SetBlendMode(0, 255);
  DrawDialogPanel(kQuestion, colors);
  DrawText(166, 186, view.questionName, g_white);
  DrawText(166, 208, _("は既に存在します。"), g_white);
  DrawText(166, 230, _("上書きしますか?"), g_white);
  DrawDialogButton(kYes, _("はい"), colors);
  DrawDialogButton(kNo, _("いいえ"), colors);
}

void DrawDialog(const FileChooser& chooser, const DialogView& view, const DialogColors& colors,
                void (*drawBehind)()) {
  ClearScreen();
  if (drawBehind) drawBehind();
  DimScreen(colors);

  DrawDialogPanel(kBox, colors);
  DrawBox(kTitleBar.left, kTitleBar.top, kTitleBar.right, kTitleBar.bottom, colors.titleBar, true);
  DrawText(130, 80, chooser.mode == ChooserMode::Save ? _("名前を付けて保存") : _("ファイルを開く"), g_white);
  DrawText(130, 104, _("場所:"), g_white);
  DrawText(176, 104, view.folderLine, g_white);

  DrawBox(kList.left, kList.top, kList.right, kList.bottom, colors.listBack, true);
  DrawBox(kList.left, kList.top, kList.right, kList.bottom, colors.border, false);
  for (int row = 0; row < static_cast<int>(view.rows.size()); ++row) {
    const int top = kRowTop + row * kRowHeight;
    if (chooser.firstRow + row == chooser.selected)
      DrawBox(kList.left + 2, top, kList.right - 2, top + kRowHeight - 1, colors.selectedRow, true);
    DrawText(kRowTextX, top + 1, view.rows[row], g_white);
  }
  // Scroll bar: arrows and a thumb showing which part of the list is in view.
  DrawDialogButton(kScrollUp, kTextUp, colors);
  DrawDialogButton(kScrollDown, kTextDown, colors);
  const int count = static_cast<int>(chooser.entries.size());
  const int trackTop = kScrollUp.bottom + 2, trackBottom = kScrollDown.top - 2;
  DrawBox(kScrollUp.left, trackTop, kScrollUp.right, trackBottom, colors.listBack, true);
  if (count > kChooserRows) {
    const int track = trackBottom - trackTop + 1;
    const int top = trackTop + track * chooser.firstRow / count;
    const int bottom = trackTop + track * (chooser.firstRow + kChooserRows) / count - 1;
    DrawBox(kScrollUp.left + 2, top, kScrollUp.right - 2, bottom, colors.border, true);
  }

  DrawText(130, 282, _("ファイルの種類:  Save data(*.sav)"), g_white);
  DrawText(130, 308, _("ファイル名:"), g_white);
  DrawBox(kField.left, kField.top, kField.right, kField.bottom, colors.listBack, true);
  DrawBox(kField.left, kField.top, kField.right, kField.bottom, colors.border, false);
  DrawText(kFieldTextX, 308, view.fieldText, g_white);
  if (!chooser.confirmingReplace)
    DrawBox(view.cursorX, kField.top + 3, view.cursorX + 1, kField.bottom - 3, colors.cursor, true);
  if (!chooser.note.empty()) DrawText(130, 334, chooser.note, colors.note);
  DrawDialogButton(kOk, "OK", colors);
  DrawDialogButton(kCancel, _("キャンセル"), colors);

  if (chooser.confirmingReplace) DrawQuestion(view, colors);
  FlipScreen();
}

void Press(FileChooser* chooser, int x, int y) {
  const DialogTarget target = DialogHitAt(x, y, chooser->confirmingReplace);
  switch (target.hit) {
    case DialogHit::Row: ChooserPick(chooser, chooser->firstRow + target.row); break;
    case DialogHit::ScrollUp: ChooserScroll(chooser, -1); break;
    case DialogHit::ScrollDown: ChooserScroll(chooser, 1); break;
    case DialogHit::Ok: ChooserAccept(chooser); break;
    case DialogHit::Cancel: ChooserCancel(chooser); break;
    case DialogHit::Yes: ChooserAnswerReplace(chooser, true); break;
    case DialogHit::No: ChooserAnswerReplace(chooser, false); break;
    case DialogHit::None: break;
  }
}

}  // namespace

DialogTarget DialogHitAt(int x, int y, bool confirming) {
  if (confirming) {
    if (kYes.Contains(x, y)) return {DialogHit::Yes, -1};
    if (kNo.Contains(x, y)) return {DialogHit::No, -1};
    return {};
  }
  if (kScrollUp.Contains(x, y)) return {DialogHit::ScrollUp, -1};
  if (kScrollDown.Contains(x, y)) return {DialogHit::ScrollDown, -1};
  if (kOk.Contains(x, y)) return {DialogHit::Ok, -1};
  if (kCancel.Contains(x, y)) return {DialogHit::Cancel, -1};
  const int rowsBottom = kRowTop + kChooserRows * kRowHeight - 1;
  if (x >= kList.left && x <= kList.right && y >= kRowTop && y <= rowsBottom)
    return {DialogHit::Row, (y - kRowTop) / kRowHeight};
  return {};
}

std::vector<Rect> FileDialogBoxes(bool confirming) {
  if (confirming) return {kQuestion, kYes, kNo};
  return {kBox, kTitleBar, kList, kScrollUp, kScrollDown, kField, kOk, kCancel};
}

FileDialogResult RunFileDialog(ChooserMode mode, const std::string& startFolder,
                               const std::string& lastPath, void (*drawBehind)()) {
  FileChooser chooser = OpenFileChooser(mode, startFolder, lastPath);
  DialogView view;
  const DialogColors colors = MakeDialogColors();
  // What was typed during play is not part of the name.
  TakeTypedText();
  TakeKeyPresses();
  // The press that opened the dialog is not a press inside it.
  int previousButtons = g_mouseButtons;
  while (chooser.state == ChooserState::Running) {
    if (PumpMessages() == -1) {
      ChooserCancel(&chooser);
      break;
    }
    const int start = GetTimeMs();
    int mouseX = 0, mouseY = 0;
    GetMousePosition(&mouseX, &mouseY);
    const int buttons = GetMouseButtons();
    Refresh(chooser, &view);
    DrawDialog(chooser, view, colors, drawBehind);

    ChooserTyped(&chooser, TakeTypedText());
    for (const std::string& key : TakeKeyPresses()) ChooserKey(&chooser, key);
    if ((buttons & 1) && !(previousButtons & 1)) Press(&chooser, mouseX, mouseY);
    previousButtons = buttons;

    const int wait = PacingWait(start, GetTimeMs());
    if (wait > 0) WaitMilliseconds(wait);
  }
  return {chooser.state, chooser.path};
}
