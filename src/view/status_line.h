// The status line at the top left of the play screens: money, then the stocks of wood, stone
// and tools, each after its icon, on a dark translucent strip that keeps it readable over
// buildings. Stocks are shown truncated toward zero. Under it, what every map screen shows on
// top of everything else: the gauge of the next economy tick with the town stage, pause and
// speed, and the notes of the latest ticks at the bottom of the map area.
#pragma once

// The strip, the money and the three stocks, then the overlays.
void DrawStatusLine();
// The parts on their own, for screens with a status line of their own (the placing screen):
// the strip first, the overlays last.
void DrawStatusStrip();
void DrawStatusOverlays();

// A stock as the status line shows it: truncated toward zero, held within the int range.
int ShownStock(double amount);
