/*
 * Finds the tip under the pointer and shows it once the pointer has stayed on it long enough. Each
 * frame a screen adds its tips to a fixed array, then DrawTooltip looks up the match, empties the
 * array and compares the text with the last one seen to restart or continue the wait. The array
 * must therefore be filled again each frame, before DrawTooltip runs, or the screen's tips vanish.
 */
#include "view/tooltips.h"

#include <cstdio>
#include <string_view>

#include "i18n/translate.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "view/picture_size.h"
#include "view/side_frame.h"
#include "view/status_line.h"

namespace {

struct Tip {
  Rect area;
  const char* text = nullptr;
  int number = 0;
  bool translate = true;
};

constexpr int kMaxScreenTips = 16;
Tip g_screenTips[kMaxScreenTips];
int g_screenTipCount = 0;

// What the pointer rests on, and since when.
const char* g_restingOn = nullptr;
int g_restingSince = 0;

// Builds the matching tip in the caller's scratch, so the returned pointer lasts only as long as
// that.
const Tip* FixedTipAt(int x, int y, Tip* scratch) {
  const PictureSize rotate = SizeOfFirst(g_rotateImages);
  const int rw = rotate.width, rh = rotate.height;
  if (g_rotateImages.size() >= 2) {
    if (LeftRotateRect(rw, rh).Contains(x, y))
      return &(*scratch = {LeftRotateRect(rw, rh), N_("マップを右回りに回します")});
    if (RightRotateRect(rw, rh).Contains(x, y))
      return &(*scratch = {RightRotateRect(rw, rh), N_("マップを左回りに回します")});
  }
  const PictureSize chip = TabChipSize();
  const int tw = chip.width, th = chip.height;
  static const char* const kTabTips[] = {N_("建物: 建てる、調べる、取り壊す"),
                                         N_("資源: 在庫と売り買い"),
                                         N_("オプション: セーブ、ロード、記録、統計、設定")};
  for (int tab = 0; tab < 3 && tab < static_cast<int>(g_infoChipImages.size()); ++tab)
    if (TabChipRect(tab, tw, th).Contains(x, y))
      return &(*scratch = {TabChipRect(tab, tw, th), kTabTips[tab]});
  if (kMoneyIcon.Contains(x, y))
    return &(*scratch = {kMoneyIcon, N_("お金 (右の数は前回の決算の収入)")});
  const Tip* found = nullptr;
  ForEachStatusGood([&](int left, int, const Good& good) {
    const Rect icon{left, 0, left + 15, 15};
    // The walk cannot be stopped early, so the check on found keeps the first match when two goods
    // share a slot.
    if (!found && icon.Contains(x, y)) {
      *scratch = {icon, ContentName(good.type->name), 0, false};
      found = scratch;
    }
  });
  if (found) return found;
  if (kTickGauge.Contains(x, y))
    return &(*scratch = {kTickGauge, N_("次の決算まで (Space で一時停止、1 2 3 で速さ)")});
  return nullptr;
}

const Tip* TipAt(int x, int y, Tip* scratch) {
  for (int i = 0; i < g_screenTipCount; ++i)
    if (g_screenTips[i].area.Contains(x, y)) return &g_screenTips[i];
  return FixedTipAt(x, y, scratch);
}

}  // namespace

void AddScreenTooltip(const Rect& area, const char* text, int number, bool translate) {
  // Tips past the sixteenth in a frame are dropped.
  if (g_screenTipCount < kMaxScreenTips) g_screenTips[g_screenTipCount++] = {area, text, number, translate};
}

const char* TooltipUnderPointer(int* number, bool* translate) {
  if (!g_mouseKnown) return nullptr;
  Tip scratch;
  const Tip* tip = TipAt(g_mouseX, g_mouseY, &scratch);
  if (!tip) return nullptr;
  if (number) *number = tip->number;
  if (translate) *translate = tip->translate;
  return tip->text;
}

void DrawTooltip() {
  int number = 0;
  bool translate = true;
  const char* text = TooltipUnderPointer(&number, &translate);
  // Emptied before the early return below, so the tips go even in frames that draw nothing.
  g_screenTipCount = 0;
  // Addresses are compared, not characters, so the same words at a new address restart the wait.
  if (text != g_restingOn) {
    g_restingOn = text;
    g_restingSince = g_frameCount;
  }
  // Unsigned subtraction stays right when the frame counter wraps. A tip first met at frame 100
  // appears at frame 131.
  if (!text || static_cast<unsigned>(g_frameCount) - static_cast<unsigned>(g_restingSince) <
                   static_cast<unsigned>(kTooltipDelayFrames))
    return;
  char shown[160];
  // A catalogue's name is shown as it is: it is no format.
  if (translate)
    std::snprintf(shown, sizeof shown, _(text), number);
  else
    std::snprintf(shown, sizeof shown, "%s", text);
  const int width = TextWidth(shown);
  int left = g_mouseX + 12, top = g_mouseY + 18;
  if (left + width + 8 > kScreenWidth) left = kScreenWidth - width - 8;
  if (top + 20 > kScreenHeight) top = g_mouseY - 22;
  // Comes last, so a text wider than the screen starts at the left edge and runs off the right
  // one.
  if (left < 0) left = 0;
  DrawBox(left, top, left + width + 7, top + 19, MakeColor(30, 30, 40), true);
  DrawBox(left, top, left + width + 7, top + 19, MakeColor(200, 200, 210), false);
  DrawText(left + 4, top + 2, shown, g_white, 0);
}
