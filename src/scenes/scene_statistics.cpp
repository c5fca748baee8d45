/*
 * Graphs one series of g_town.figures as columns beside the side panel, where the series is
 * chosen. The series number ties the parts together: names, values, rows in the panel and column
 * colours all use the same numbering, so a new fixed series would have to shift the goods in each
 * of them. Draw finds the range of the chosen series, and RowOf maps each value into kGraphArea.
 */
#include "scenes/scene_statistics.h"

#include <algorithm>
#include <cmath>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "scenes/scene_option.h"
#include "scenes/tab_scenes.h"
#include "state/game_state.h"
#include "view/content_names.h"
#include "view/dialog_look.h"
#include "view/frame.h"
#include "view/map_view.h"
#include "view/picture_size.h"
#include "view/side_frame.h"
#include "view/status_line.h"

namespace {

// Encloses kGraphArea with room above and below it for the captions.
constexpr Rect kBox{8, 64, 431, 479};
constexpr int kRowStep = 22;

int RowTop(int row) { return 2 * TabChipSize().height + 20 + row * kRowStep; }

std::string SeriesName(int series) {
  if (series == 0) return _("所持金");
  if (series == 1) return _("住まい");
  return GoodName(series - 2);
}

// The graph's pixel row for a value, between `low` (the bottom) and `high` (the top).
int RowOf(double value, double low, double high) {
  // Needs high above low, which Draw's padding provides. Screen rows grow downward, hence the
  // subtraction: 25 between 0 and 100 stands 80 pixels above the bottom, at row 351.
  const double share = (value - low) / (high - low);
  return kGraphArea.bottom - static_cast<int>(std::lround(share * (kGraphArea.bottom - kGraphArea.top)));
}

}  // namespace

int GraphColumnWidth(int ticks) {
  // The area is 400 pixels wide: 200 ticks get 2 pixels each, and 150 also get 2, leaving the
  // right quarter empty. No ticks count as one, to avoid dividing by zero.
  return std::max(1, (kGraphArea.right - kGraphArea.left + 1) / std::max(ticks, 1));
}

int StatisticsSeriesCount() { return 2 + static_cast<int>(g_goods.size()); }

int StatisticsSeriesAt(int x, int y) {
  if (x < kSidePanelLeft) return -1;
  for (int row = 0; row < StatisticsSeriesCount(); ++row)
    if (y >= RowTop(row) && y < RowTop(row) + kRowStep - 4) return row;
  return -1;
}

double SeriesValue(const TickFigures& figures, int series) {
  if (series == 0) return figures.money;
  if (series == 1) return figures.residences;
  const std::size_t good = static_cast<std::size_t>(series - 2);
  // A tick that holds fewer stocks than the series asks for counts as 0.
  return good < figures.stocks.size() ? figures.stocks[good] : 0.0;
}

void Scene_Statistics::Draw() {
  const DialogColors colors = MakeDialogColors();
  ClearScreen();
  DrawMap();
  DrawSideFrame();
  for (int row = 0; row < StatisticsSeriesCount(); ++row)
    DrawText(450, RowTop(row), SeriesName(row),
             row == series ? MakeColor(255, 220, 90) : g_white, 0);
  DrawStatusLine();
  DrawDialogPanel(kBox, colors);

  const std::vector<TickFigures>& figures = g_town.figures;
  // Must come before the range is worked out, since front and back need at least one tick. This
  // path flips the screen itself.
  if (figures.empty()) {
    DrawText(kBox.left + 8, kBox.top + 6, _("統計 (決算のたびに記録します)"), g_white);
    DrawText(kBox.left + 8, kGraphArea.top, _("まだ決算がありません"), colors.dim);
    FlipScreen();
    return;
  }
  // Scaled to the figures' own range, a tenth of it below the lowest so that it still shows.
  double low = SeriesValue(figures.front(), series), high = low;
  for (const TickFigures& tick : figures) {
    low = std::min(low, SeriesValue(tick, series));
    high = std::max(high, SeriesValue(tick, series));
  }
  // Figures from 200 to 700 give a bottom of 150. A range under 1 takes a whole unit instead, so a
  // flat 50 runs from 49 to 50 and fills the graph.
  const double bottom = high - low < 1.0 ? low - 1.0 : low - (high - low) / 10;
  const double top = std::max(high, bottom + 1.0);
  const double latest = SeriesValue(figures.back(), series);
  DrawFormattedText(kBox.left + 8, kBox.top + 6, g_white, _("%s: いま %.0f (%d 回分)"),
                    SeriesName(series).c_str(), latest, static_cast<int>(figures.size()));
  // The captions give the real highest and lowest figures, not the padded bottom of the scale.
  DrawFormattedText(kBox.left + 8, kGraphArea.top - 22, colors.dim, _("最高 %.0f"), high);
  DrawFormattedText(kBox.left + 8, kGraphArea.bottom + 4, colors.dim, _("最低 %.0f"), low);
  const int bar = series == 0 ? MakeColor(255, 210, 80)
                  : series == 1 ? MakeColor(150, 230, 150)
                                : MakeColor(140, 200, 255);
  const int width = GraphColumnWidth(static_cast<int>(figures.size()));
  int left = kGraphArea.left;
  for (const TickFigures& tick : figures) {
    const int row = std::min(RowOf(SeriesValue(tick, series), bottom, top), kGraphArea.bottom);
    // Columns rise from the padded bottom, not from zero, so their heights don't compare as
    // ratios.
    DrawBox(left, row, left + width - 1, kGraphArea.bottom, bar, true);
    left += width;
  }
  // Marks zero, over the columns, when the scale crosses it: -100 to 400 has its bottom at -150
  // and the line at row 344. A lowest figure of 0 also gets the line, because the padding goes
  // below it.
  if (bottom < 0.0 && top > 0.0) {
    const int zero = RowOf(0.0, bottom, top);
    DrawBox(kGraphArea.left, zero, kGraphArea.right, zero, MakeColor(255, 110, 110), true);
  }
  DrawBox(kGraphArea.left, kGraphArea.bottom + 1, kGraphArea.right, kGraphArea.bottom + 1,
          colors.border, true);
  DrawFormattedText(kGraphArea.left + 130, kGraphArea.bottom + 4, colors.dim, _("%d 回目から %d 回目まで"),
                    figures.front().tick, figures.back().tick);
  FlipScreen();
}

Scene_Base* Scene_Statistics::Update() {
  std::vector<std::string> keys;
  StartFrame(nullptr, &keys);
  Draw();
  if (RightPress()) return SwitchScene(new Scene_Option);
  if (Scene_Base* next = SideFrameSwitch(kTabNone)) return next;
  // At least 2, as money and residences are there without any goods, so the remainders below have
  // a valid divisor.
  const int count = StatisticsSeriesCount();
  for (const std::string& key : keys) {
    if (key == "Escape") return SwitchScene(new Scene_Option);
    if (key == "Up") series = (series + count - 1) % count;
    if (key == "Down") series = (series + 1) % count;
  }
  if (LeftPress()) {
    const int row = StatisticsSeriesAt(g_mouseX, g_mouseY);
    if (row >= 0) {
      PlaySound(Sound::Button);
      series = row;
    }
  }
  FinishFrame();
  return this;
}
