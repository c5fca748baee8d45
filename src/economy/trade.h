// Buying and selling one resource for money: a unit is bought at the resource's price and sold
// at half of it, cut down to whole money. The 5- and 10-unit steps trade as many whole units as
// the money or the stock allows when the full step cannot be paid or delivered.
#pragma once
#include "state/town.h"

// The money one unit sells for: the whole-number part of half the price.
int SellPrice(int price);

// Buys `quantity` (1, 5 or 10) units of the town's good at a resource index (nothing for an
// index outside the catalogue) at its price. A price of 0 or less buys
// nothing, and so does money below the price of one unit (negative money included).
void BuyResource(Town& town, int resourceIndex, int quantity);
// Sells `quantity` (1, 5 or 10) units; a short stock sells all its whole units, and a stock
// below one unit (or a negative one) sells nothing.
void SellResource(Town& town, int resourceIndex, int quantity);
