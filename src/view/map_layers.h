// The map as pictures kept between frames. The terrain, which only a turn or a load changes, is
// drawn once into a picture of the whole map; the part in view, with the buildings on it, is
// drawn into a screen-sized picture that is drawn again only when what it shows changed (the
// terrain, the buildings and their images, the view offset, the geometry). A frame copies it.
// The pixels are those of DrawMapLiteral in every case.
#pragma once

// DrawMap's cached form; the literal drawing when the platform draws literally or cannot hold
// the pictures.
void DrawMapFromLayers();

// Tests and benchmarks: how many times the screen-sized picture and the terrain picture were
// drawn since the platform started.
struct MapLayerCounts {
  int viewRedraws = 0;
  int terrainRedraws = 0;
};
MapLayerCounts MapLayerRedraws();
