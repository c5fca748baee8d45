// The state a new game starts from: money, stage, an empty terrain without buildings, starting
// stocks, view and input. The view offset is (0, 0) here; the game then centres the view on the
// map (CentreViewOnTown, which knows the map area). Needs the resource catalogue loaded; touches
// no platform resource (tests call it directly).
#pragma once

constexpr int kMapSize = 40;  // the terrain is kMapSize x kMapSize cells

void SetStartingState();
