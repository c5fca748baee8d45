// The status line at the top left of the play screens: money, then the stocks of wood, stone
// and tools, each after its icon. Stocks are shown truncated toward zero.
#pragma once

void DrawStatusLine();

// A stock as the status line shows it: truncated toward zero, held within the int range.
int ShownStock(double amount);
