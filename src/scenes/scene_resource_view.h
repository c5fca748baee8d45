// The resource list: one card per resource in catalogue order, four to a row, each with a red
// gauge of its stock along its right edge and, under it, the stock and what the buildings add or
// take each tick; the name, stock and change of the card under the mouse. A clean click on a
// card opens trading for that resource.
#pragma once
#include "scenes/scene_base.h"
#include "view/rect.h"

class Scene_ResourceView : public Scene_Base {
 public:
  void Draw() override;
  Scene_Base* Update() override;
};

// Card i's rectangle (inclusive) for tab chip height h and card image size cw x ch; its two
// figures stand in the kCardFiguresHeight pixels under it.
constexpr int kCardFiguresHeight = 34;
Rect ResourceCardRect(int index, int chipHeight, int cardWidth, int cardHeight);
// The index of the card holding the point with the current images, -1 for none.
int ResourceCardAt(int x, int y);
// The gauge's top row for a stock: the card's top from 100 up, else top + (100 - a) / 100 * ch
// with the fraction cut off. Equal to the bottom (an empty gauge) at a stock of 0 or less.
int GaugeTop(double amount, int cardTop, int cardHeight);

// A figure short enough for a card's width: up to 9999 as it is, then in thousands ("12k",
// "1.5k") and millions ("3M"); a change is signed. Writes into `out`.
void ShortFigure(double value, bool signedFigure, char* out, int size);
