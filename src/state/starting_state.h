// The state a new game starts from: money, stage, terrain, starting stocks, view and input.
// Needs the resource catalogue loaded; touches no platform resource (tests call it directly).
#pragma once

constexpr int kMapSize = 40;  // the terrain is kMapSize x kMapSize cells

void SetStartingState();
