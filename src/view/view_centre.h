// Where the view looks: the point of the map at the centre of the map area, kept there when the
// map turns a quarter, and the view centred on the town. Points are in cell units (MapPoint).
#pragma once
#include "view/map_view.h"

// The map point under the centre of the map area for the current view.
MapPoint ViewCentre();
// Scrolls so that `point` sits at the centre of the map area, held within the view's limits.
void CentreViewOn(MapPoint point);
// The middle of all buildings (the box around their cells), or the map's centre without any.
MapPoint TownCentre();
// The view a town opens with (a new game, a loaded one): centred on TownCentre, the pictures
// of its buildings made ready.
void CentreViewOnTown();
// Turns the map a quarter (clockwise on screen when true) about its own centre, keeping the map
// point at the centre of the map area there.
void TurnMapInPlace(bool clockwise);
