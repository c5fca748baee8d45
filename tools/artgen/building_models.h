// The building models of the shipped catalogue: which picture files each type uses and the
// little 3-D model its four direction frames and its thumbnail are drawn from.
#pragma once
#include <string>
#include <vector>

#include "iso_model.h"

struct BuildingArt {
  std::string file;   // "<file>.png" is the four-frame strip, "<file>_s.png" the thumbnail
  Model model;        // extents are the type's "x" and "y"
};

std::vector<BuildingArt> BuildingModels();
