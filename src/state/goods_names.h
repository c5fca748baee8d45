// The goods the game itself refers to, by their names in the resource catalogue: the status line
// shows wood, stone and tools, and a new game starts with tools, wood and food. A catalogue
// without one of these names simply does without it.
#pragma once

inline constexpr char kGoodWood[] = "木";
inline constexpr char kGoodStone[] = "石材";
inline constexpr char kGoodTools[] = "道具";
inline constexpr char kGoodFood[] = "食糧";
