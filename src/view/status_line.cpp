#include "view/status_line.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "state/game_state.h"
#include "state/goods_names.h"
#include "view/frame.h"
#include "view/goal_line.h"
#include "view/notes.h"
#include "view/shortage_signs.h"
#include "view/tooltips.h"
#include "view/side_frame.h"
#include "i18n/translate.h"
#include "platform/platform.h"

namespace {

// The row under the status line: the tick gauge, the town stage, the speed and the pause.
constexpr int kGaugeTop = kTickGauge.top, kGaugeRowHeight = kTickGauge.bottom - kTickGauge.top + 1;
constexpr int kGaugeLeft = kTickGauge.left, kGaugeWidth = kTickGauge.right - kTickGauge.left + 1;
constexpr int kStageLeft = 114, kSpeedLeft = 196, kPauseLeft = 232;
// The row under it: the goal line.
constexpr int kGoalTop = kGaugeTop + kGaugeRowHeight, kGoalRowHeight = 20;

int NumberWidth(const char* format, int value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return TextWidth(text);
}

// The latest tick's income of the whole town, after the money: what the next tick brings while
// nothing changes. Left out when the money is too long to leave it room.
void DrawMoneyPerTick() {
  const int income = g_town.lastIncome;
  const int left = 16 + NumberWidth("%d", g_money) + 6;
  if (left + NumberWidth("%+d", income) > kStatusSlots[0].left - 4) return;
  DrawFormattedText(left, 0, income < 0 ? MakeColor(255, 110, 110) : MakeColor(150, 230, 150),
                    "%+d", income);
}

}  // namespace

int ShownStock(double amount) {
  if (!(amount > INT_MIN)) return amount < 0 ? INT_MIN : 0;  // also NaN
  if (amount >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(amount);
}

void DrawStatusStrip() {
  SetBlendMode(1, 110);
  DrawBox(0, 0, kSidePanelLeft - 1, kGoalTop + kGoalRowHeight - 1, MakeColor(0, 0, 0), true);
  SetBlendMode(0, 255);
}

void DrawStatusOverlays() {
  // The gauge fills from one economy tick to the next; grey while the economy is paused.
  const int fill = static_cast<int>(EconomyTickProgress() * (kGaugeWidth - 2));
  const int barTop = kGaugeTop + 6;
  DrawBox(kGaugeLeft, barTop, kGaugeLeft + kGaugeWidth - 1, barTop + 5, MakeColor(200, 200, 200), false);
  if (fill > 0)
    DrawBox(kGaugeLeft + 1, barTop + 1, kGaugeLeft + fill, barTop + 4,
            g_economyPaused ? MakeColor(140, 140, 140) : MakeColor(255, 210, 80), true);
  DrawFormattedText(kStageLeft, kGaugeTop, g_white, _("段階 %d"), g_stage);
  if (g_economySpeed > 1) DrawFormattedText(kSpeedLeft, kGaugeTop, g_white, "×%d", g_economySpeed);
  if (g_economyPaused) DrawText(kPauseLeft, kGaugeTop, _("一時停止"), MakeColor(255, 220, 90));
  DrawShortageSigns();
  DrawGoalLine(kGoalTop);
  DrawNotes();
  DrawTooltip();
}

void DrawStatusLine() {
  DrawStatusStrip();
  DrawImageStretched(0, 0, 16, 16, g_moneyImage, true);
  DrawFormattedText(16, 0, g_white, "%d", g_money);
  DrawMoneyPerTick();
  ForEachStatusGood([](int left, int, const Good& good) {
    DrawImageStretched(left, 0, left + 16, 16, good.type->img, true);
    DrawFormattedText(left + 16, 0, g_white, "%d", ShownStock(good.stock));
  });
  DrawStatusOverlays();
}
