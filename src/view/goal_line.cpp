/*
 * Turns the town's next goal into one line of text for the status strip, and prepares the finale
 * message once the town is complete. The line is cached: DrawGoalLine compares a snapshot of the
 * town with its present state and asks NextGoal and GoalText again only when they differ. The
 * finale is handed over through g_finale: CelebrateIfComplete fills it after an economy tick and
 * TakeFinale empties it.
 */
#include "view/goal_line.h"

#include <optional>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "view/content_names.h"
#include "view/frame.h"
#include "view/side_frame.h"
#include "view/utf8_text.h"

namespace {

constexpr int kLeft = 6;

// What the goal line was worked out from, so that a frame in which nothing changed draws the
// text it already has.
struct GoalKey {
  std::size_t buildings = 0;
  int stage = 0;
  // Below zero, so that a fresh key does not match a town at tick 0 and the first draw works the
  // line out.
  int ticks = -1;
  bool evolve = true;
  std::vector<double> stocks;

  bool Matches(const Town& town) const {
    if (town.buildings.size() != buildings || town.stage != stage || town.clock.ticks != ticks ||
        g_evolvePermitted != evolve || town.goods.size() != stocks.size())
      return false;
    // The sizes are equal by now, so one index serves both. A NaN stock equals nothing, itself
    // included, and would have the line worked out every frame.
    for (std::size_t i = 0; i < stocks.size(); ++i)
      if (!(town.goods[i].stock == stocks[i])) return false;
    return true;
  }
  void Take(const Town& town) {
    buildings = town.buildings.size();
    stage = town.stage;
    ticks = town.clock.ticks;
    evolve = g_evolvePermitted;
    stocks.resize(town.goods.size());
    for (std::size_t i = 0; i < stocks.size(); ++i) stocks[i] = town.goods[i].stock;
  }
};

GoalKey g_goalKey;
std::string g_goalLine;
bool g_goalComplete = false;
bool g_goalUrgent = false;
std::optional<Finale> g_finale;

std::string ShortageList(const std::vector<GoalShortage>& shortages) {
  std::string list;
  for (const GoalShortage& shortage : shortages) {
    if (!list.empty()) list += _("、");
    // Rounded up: 0.5 short still needs one more unit in stock.
    const long long amount = static_cast<long long>(shortage.amount) +
                             (shortage.amount > static_cast<long long>(shortage.amount) ? 1 : 0);
    list += Format("%s %lld", GoodName(shortage.good), amount);
  }
  return list;
}

}  // namespace

std::string GoalText(const Goal& goal) {
  switch (goal.kind) {
    case Goal::Kind::Shortage:
      if (goal.producer >= 0)
        return Format(_("%s切れで%sが危険: %sを建てるか買う"),
                      GoodName(goal.producedGood), TypeName(goal.type), TypeName(goal.producer));
      return Format(_("%s切れで%sが危険: 資源タブで買う"),
                    GoodName(goal.producedGood), TypeName(goal.type));
    case Goal::Kind::Complete:
      return _("町は完成しました。このまま町を育てられます");
    case Goal::Kind::Evolve:
      // The order matters: a producer still to be built comes before any shortage, and the last
      // text is reached only with shortages to list.
      if (goal.producer >= 0)
        return Format(_("%sを建てて%sを作りましょう (%s→%s、段階 %d へ)"),
                      TypeName(goal.producer), GoodName(goal.producedGood), TypeName(goal.type),
                      TypeName(goal.successor), goal.stage);
      if (goal.shortages.empty())
        return Format(_("%sが%sに育つのを待ちましょう (段階 %d へ)"), TypeName(goal.type),
                      TypeName(goal.successor), goal.stage);
      return Format(_("%s→%s (段階 %d へ): あと %s"), TypeName(goal.type),
                    TypeName(goal.successor), goal.stage, ShortageList(goal.shortages).c_str());
    case Goal::Kind::EvolutionOff:
      return Format(_("進化を再開すると%sが%sに育ちます (段階 %d へ)"), TypeName(goal.type),
                    TypeName(goal.successor), goal.stage);
    case Goal::Kind::Place:
      return Format(_("%sを建てましょう (育つと段階 %d へ)"), TypeName(goal.type), goal.stage);
    case Goal::Kind::Grow:
      break;
  }
  return _("建物を建てて町を育てましょう");
}

void CelebrateIfComplete(const TickReport& report) {
  const int last = LastStage();
  // Only the tick that crosses into the last stage passes: with 5 as the last, 4 to 5 does and 5
  // to 5 does not.
  if (report.stageBefore >= last || report.stageAfter < last) return;
  // The tick that got here has just kept its figures.
  const int residences = g_town.figures.empty() ? 0 : g_town.figures.back().residences;
  // The time the ticks take at x1.
  const long long minutes =
      1LL * g_town.clock.ticks * kFramesPerEconomyTick * kFrameMs / (60 * 1000);
  Finale finale;
  finale.caption = _("町の完成");
  finale.text = Format(_("町が最後の段階 %d になりました。おめでとうございます! このまま町を育て続けられます。"),
                       last);
  // A tick counts as 600 frames of 16 ms, or 9.6 s, and the division drops the rest: 100 ticks
  // give 16 minutes, 99 give 15.
  finale.figures = Format(_("お金 %d、建物 %zu 軒 (住まい %d 軒)、決算 %d 回 (×1 でおよそ %lld 分)"),
                          g_town.money, g_town.buildings.size(), residences, g_town.clock.ticks,
                          minutes);
  g_finale = std::move(finale);
}

std::optional<Finale> TakeFinale() {
  std::optional<Finale> finale = std::move(g_finale);
  // Moving out of an optional leaves it engaged, so without the reset the next call would return
  // an emptied finale.
  g_finale.reset();
  return finale;
}

void DrawGoalLine(int top) {
  if (!g_goalKey.Matches(g_town)) {
    g_goalKey.Take(g_town);
    const Goal goal = NextGoal(g_town);
    g_goalComplete = goal.kind == Goal::Kind::Complete;
    g_goalUrgent = goal.kind == Goal::Kind::Shortage;
    // The text starts kLeft from the edge and keeps the same gap before the side panel, hence
    // twice the margin.
    g_goalLine = FitText(Format(_("目標: %s"), GoalText(goal).c_str()),
                         kSidePanelLeft - 2 * kLeft);
  }
  DrawText(kLeft, top, g_goalLine,
           g_goalUrgent     ? MakeColor(255, 130, 110)
           : g_goalComplete ? MakeColor(255, 220, 90)
                            : MakeColor(200, 235, 255));
}
