// The status line at the top left of the play screens: money, then the stocks of wood, stone
// and tools, each after its icon, on a dark translucent strip that keeps it readable over
// buildings. Stocks are shown truncated toward zero. Under it, what every map screen shows on
// top of everything else: the gauge of the next economy tick with the town stage, pause and
// speed, and the notes of the latest ticks at the bottom of the map area.
#pragma once
#include <string_view>

#include "state/game_state.h"
#include "state/goods_names.h"
#include "view/rect.h"

// The goods the status line shows and where: each icon's x; its number follows 16 pixels to
// the right. Matched to the catalogue's names byte for byte.
struct StatusSlot {
  const char* name;
  int left;
};
// Where the money's icon and the row of the tick gauge stand (inclusive), for their tooltips too.
inline constexpr Rect kMoneyIcon{0, 0, 15, 15};
inline constexpr Rect kTickGauge{6, 19, 105, 38};

inline constexpr StatusSlot kStatusSlots[] = {{kGoodWood, 150}, {kGoodStone, 250}, {kGoodTools, 350}};

// Calls show(left, goodIndex, good) for every good whose name is a slot's, slot by slot and in
// catalogue order: a second good of the same name is drawn over the first.
template <typename Show>
void ForEachStatusGood(Show show) {
  for (const StatusSlot& slot : kStatusSlots)
    for (std::size_t i = 0; i < g_goods.size(); ++i)
      if (g_goods[i].type && std::string_view(g_goods[i].type->name) == slot.name)
        show(slot.left, static_cast<int>(i), g_goods[i]);
}

// The strip, the money and the three stocks, then the overlays.
void DrawStatusLine();
// The parts on their own, for screens with a status line of their own (the placing screen):
// the strip first, the overlays last.
void DrawStatusStrip();
void DrawStatusOverlays();

// A stock as the status line shows it: truncated toward zero, held within the int range.
int ShownStock(double amount);
