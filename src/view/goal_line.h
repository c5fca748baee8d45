// The goal line under the tick gauge: the town's next step in one line, so a player always knows
// what to aim for (see economy/goal.h). And the finale when the town reaches the last stage.
#pragma once
#include <optional>
#include <string>

#include "economy/economy_tick.h"
#include "economy/goal.h"

// The goal in the player's words, without the leading label.
std::string GoalText(const Goal& goal);

// Draws the goal line at `top` in the status strip. Worked out anew only when the town changed.
void DrawGoalLine(int top);

// After a tick (whose figures the town has kept): when it raised the town to the last stage, the
// finale waits to be shown.
void CelebrateIfComplete(const TickReport& report);

// The finale's message: what it says and the town's figures at that tick.
struct Finale {
  std::string caption, text, figures;
};
// The finale waiting to be shown, once; nothing when none waits.
std::optional<Finale> TakeFinale();
