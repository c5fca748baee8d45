/*
 * Lays out, draws and runs the modal message box. ShowMessage picks the route: the platform's box
 * without a window, otherwise stderr and then the drawn box. The drawn message and the question
 * share RunDialog, which computes one layout and then repeats Draw and an input handler through
 * RunModalFrames. Draw and the hit tests use the same rectangles, so a button answers exactly
 * where it is seen.
 */
#include "view/message_dialog.h"

#include <cstdio>

#include "i18n/translate.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "view/dialog_look.h"
#include "view/frame.h"
#include "view/modal_frames.h"
#include "view/utf8_text.h"

namespace {

// Both edges belong to the box: 100 to 539 is 440 pixels, which leaves 412 for text between the
// paddings.
constexpr int kBoxLeft = 100, kBoxRight = 539;
constexpr int kPadding = 14;
constexpr int kTitleHeight = 22;
constexpr int kLineHeight = 20;
constexpr int kButtonWidth = 80, kButtonHeight = 28;
// Long reasons (paths, parser messages) are cut so that the box always fits the screen.
constexpr int kMaxTextLines = 6, kMaxReasonLines = 8;

void Draw(const std::string& caption, const MessageLayout& layout, const DialogColors& colors,
          void (*drawBehind)()) {
  ClearScreen();
  if (drawBehind) drawBehind();
  // Dimming comes after drawBehind and before the panel, so only the background darkens.
  DimScreen(colors);
  DrawDialogPanel(layout.box, colors);
  const Rect& bar = layout.titleBar;
  DrawBox(bar.left, bar.top, bar.right, bar.bottom, colors.titleBar, true);
  DrawText(layout.box.left + 10, bar.top + 3, caption, g_white);
  int y = bar.bottom + 1 + kPadding;
  for (const std::string& line : layout.textLines) {
    DrawText(layout.box.left + kPadding, y, line, g_white);
    y += kLineHeight;
  }
  // The same half line that LayOutMessage adds to the height as its gap; the two must change
  // together or the text drifts towards the buttons.
  if (!layout.reasonLines.empty()) y += kLineHeight / 2;
  for (const std::string& line : layout.reasonLines) {
    DrawText(layout.box.left + kPadding, y, line, colors.note);
    y += kLineHeight;
  }
  DrawDialogButton(layout.ok, "OK", colors);
  if (layout.cancel.right >= layout.cancel.left) DrawDialogButton(layout.cancel, _("キャンセル"), colors);
  FlipScreen();
}

}  // namespace

MessageLayout LayOutMessage(const std::string& text, const std::string& reason, bool withCancel) {
  MessageLayout layout;
  const int width = kBoxRight - kBoxLeft + 1 - 2 * kPadding;
  layout.textLines = WrapText(text, width, kMaxTextLines);
  if (!reason.empty()) layout.reasonLines = WrapText(reason, width, kMaxReasonLines);
  const int lines = static_cast<int>(layout.textLines.size() + layout.reasonLines.size());
  const int gap = layout.reasonLines.empty() ? 0 : kLineHeight / 2;
  // One line of text and no reason give 22 + 14 + 20 + 0 + 14 + 28 + 14 = 112.
  const int height =
      kTitleHeight + kPadding + lines * kLineHeight + gap + kPadding + kButtonHeight + kPadding;
  const int top = (kScreenHeight - height) / 2;
  layout.box = {kBoxLeft, top, kBoxRight, top + height - 1};
  layout.titleBar = {kBoxLeft + 1, top + 1, kBoxRight - 1, top + kTitleHeight};
  const int buttonTop = layout.box.bottom - kPadding - kButtonHeight + 1;
  // OK spans x 446 to 525, 80 pixels with both ends counted. The cancel button, when asked for,
  // spans 336 to 436.
  layout.ok = {kBoxRight - kPadding - kButtonWidth + 1, buttonTop, kBoxRight - kPadding,
               buttonTop + kButtonHeight - 1};
  if (withCancel)
    layout.cancel = {layout.ok.left - 10 - kButtonWidth - 20, buttonTop, layout.ok.left - 10,
                     buttonTop + kButtonHeight - 1};
  return layout;
}

namespace {

// The box's own frames until a button or key answers: true for OK.
bool RunDialog(const std::string& caption, const std::string& text, const std::string& reason,
               bool question, void (*drawBehind)()) {
  const DialogColors colors = MakeDialogColors();
  // Selected before LayOutMessage wraps the text; that one layout then serves every frame.
  SetFontType(1);
  const MessageLayout layout = LayOutMessage(text, reason, question);
  // Keys pressed before the box opened do not close it, nor does the press that opened it.
  ForgetInputBeforeModal();
  int previousButtons = GetMouseButtons();
  bool confirmed = false;
  RunModalFrames([&] { Draw(caption, layout, colors, drawBehind); },
                 [&](const ModalInput& in) {
                   bool open = true;
                   for (const std::string& key : in.keys) {
                     // Escape does not clear `confirmed`, so Return and Escape in the same frame
                     // count as OK in either order.
                     if (key == "Return") open = false, confirmed = true;
                     if (key == "Escape") open = false;
                   }
                   // Outside the picture x and y are only the last known place, so (-1, -1), which
                   // lies on neither button, stands in for them.
                   const int x = in.pointerKnown ? in.x : -1, y = in.pointerKnown ? in.y : -1;
                   // Only the change from up to down counts: a button held since before the box
                   // opened must be released and pressed again.
                   const bool leftPress = (in.buttons & 1) && !(previousButtons & 1);
                   if (leftPress && layout.ok.Contains(x, y)) open = false, confirmed = true;
                   if (leftPress && layout.cancel.Contains(x, y)) open = false;
                   if (question && (in.buttons & 2) && !(previousButtons & 2)) open = false;
                   previousButtons = in.buttons;
                   return open;
                 });
  // A plain message gives true however it ended. A question gives true only after OK, so the
  // program ending while it is open counts as a refusal.
  return confirmed || !question;
}

}  // namespace

void RunMessageDialog(const std::string& caption, const std::string& text,
                      const std::string& reason, void (*drawBehind)()) {
  RunDialog(caption, text, reason, false, drawBehind);
}

bool AskToConfirm(const std::string& caption, const std::string& text, void (*drawBehind)()) {
  return RunDialog(caption, text, "", true, drawBehind);
}

void ShowMessage(const std::string& caption, const std::string& text, const std::string& reason,
                 void (*drawBehind)()) {
  const std::string whole = reason.empty() ? text : text + "\n" + reason;
  if (!HasWindow()) {
    ShowMessageBox(whole, caption);
    return;
  }
  // Written before the box runs, because RunMessageDialog does not return until the box is gone.
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), whole.c_str());
  std::fflush(stderr);
  RunMessageDialog(caption, text, reason, drawBehind);
}
