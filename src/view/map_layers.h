// The map as a picture kept between frames: the whole town (every terrain chip with every
// building on it), drawn again only where something changed: the part covered by the buildings
// that came, went or moved in the drawing order; all of it when the terrain or the geometry
// changed (a turn). It is drawn in tiles: those in view at once, the others a few a frame, so
// even a turn costs about what drawing the view does. A frame copies the part in view, so
// scrolling costs a copy as well.
// Where a picture of the whole town would be too large (huge chips, a building placed far off
// the map) a screen-sized picture of the view is kept instead, drawn again whenever anything in
// the view changes. The pixels are those of DrawMapLiteral in every case.
#pragma once

// DrawMap's cached form; the literal drawing when the platform draws literally or cannot hold
// the pictures.
void DrawMapFromLayers();

// Tests and benchmarks: how the pictures were drawn since the platform started.
struct MapLayerCounts {
  int townRedraws = 0;    // the whole town marked to be drawn again
  int tileRedraws = 0;    // tiles of it drawn
  int viewRedraws = 0;    // the screen-sized picture, used only where the town picture is not
};
MapLayerCounts MapLayerRedraws();
