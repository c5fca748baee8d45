#include "view/map_layers.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "state/game_state.h"
#include "view/map_view.h"

namespace {

// A terrain picture larger than this is not kept (a huge chip size): chips are drawn one by one.
constexpr long long kMostTerrainPixels = 8192LL * 8192LL;
// Terrain pictures kept: one per quarter turn, should the terrain differ between turns.
constexpr std::size_t kTerrainPictures = 4;

struct Geometry {
  int chipWidth = 0;
  int chipLength = 0;
  std::vector<int> chipImages;
  bool operator==(const Geometry&) const = default;
};

// The whole terrain drawn at view offset (-left, -top): its top-left corner is the screen point
// (g_scrollX + left, g_scrollY + top).
struct TerrainPicture {
  int layer = kFailedImage;
  int left = 0, top = 0;
  std::vector<std::vector<int>> terrain;
  Geometry geometry;
};

// One building as the map draws it.
struct Stamp {
  int image = 0;
  int x = 0, y = 0;
  bool operator==(const Stamp&) const = default;
};

struct ViewPicture {
  int layer = kFailedImage;
  unsigned generation = 0;         // the platform's layer generation it was drawn in
  int scrollX = 0, scrollY = 0;
  int terrainLayer = kFailedImage;  // the terrain picture copied; none: chips drawn one by one
  std::vector<std::vector<int>> chipsTerrain;  // the terrain when drawn chip by chip
  Geometry geometry;
  std::vector<Stamp> stamps;
};

struct MapLayers {
  unsigned generation = 0;
  std::vector<TerrainPicture> terrains;  // most recently used first
  ViewPicture view;
  std::vector<Stamp> scratch;            // this frame's stamps, swapped in when they differ
  MapLayerCounts counts;
};

MapLayers g_layers;

bool OnScreen(int x, int y, int width, int height) {
  return x < kScreenWidth && y < kScreenHeight && x + width > 0 && y + height > 0;
}

Geometry CurrentGeometry() {
  return Geometry{g_config[kChipWidth], g_config[kChipLength], g_chipImages};
}

int ChipImage(int chip) {
  return chip >= 0 && chip < static_cast<int>(g_chipImages.size()) ? g_chipImages[chip] : 0;
}

// Forgets pictures of an ended platform (their handles name nothing now) or of lost targets.
void FollowPlatform() {
  if (g_layers.generation == LayerGeneration()) return;
  g_layers.generation = LayerGeneration();
  g_layers.terrains.clear();
  g_layers.view = ViewPicture{};
  g_layers.counts = MapLayerCounts{};
}

// Draws the chips of the terrain at view offset (scrollX, scrollY); only those that show on the
// screen when `cull`.
void DrawChips(int scrollX, int scrollY, bool cull) {
  const int w = g_config[kChipWidth];
  const int l = g_config[kChipLength];
  for (int y = 0; y < static_cast<int>(g_terrain.size()); ++y) {
    const std::vector<int>& row = g_terrain[y];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const int image = ChipImage(row[x]);
      if (image <= 0) continue;
      const ScreenPoint at = ChipPosition(x, y, scrollX, scrollY, w, l);
      if (cull) {
        int width = 0, height = 0;
        GetImageSize(image, &width, &height);
        if (!OnScreen(at.x, at.y, width, height)) continue;
      }
      DrawImage(at.x, at.y, image, true);
    }
  }
}

// The terrain picture for the current terrain and geometry, drawn now if none is kept; null when
// it would be too large or the platform cannot hold it.
const TerrainPicture* FindTerrainPicture() {
  const Geometry geometry = CurrentGeometry();
  auto& kept = g_layers.terrains;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i].terrain == g_terrain && kept[i].geometry == geometry) {
      std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                  kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return &kept.front();
    }
  }
  // The bounds of every chip at view offset (0, 0).
  long long left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  for (int y = 0; y < static_cast<int>(g_terrain.size()); ++y) {
    for (int x = 0; x < static_cast<int>(g_terrain[y].size()); ++x) {
      int width = 0, height = 0;
      GetImageSize(ChipImage(g_terrain[y][x]), &width, &height);
      if (width <= 0 || height <= 0) continue;
      const ScreenPoint at = ChipPosition(x, y, 0, 0, geometry.chipWidth, geometry.chipLength);
      left = any ? std::min<long long>(left, at.x) : at.x;
      top = any ? std::min<long long>(top, at.y) : at.y;
      right = any ? std::max<long long>(right, at.x + width) : at.x + width;
      bottom = any ? std::max<long long>(bottom, at.y + height) : at.y + height;
      any = true;
    }
  }
  if (!any || (right - left) * (bottom - top) > kMostTerrainPixels) return nullptr;
  const int layer = CreateLayer(static_cast<int>(right - left), static_cast<int>(bottom - top));
  if (layer == kFailedImage) return nullptr;
  SetDrawTarget(layer);
  DrawChips(static_cast<int>(-left), static_cast<int>(-top), false);
  SetDrawTarget(kBackBuffer);
  ++g_layers.counts.terrainRedraws;
  if (kept.size() >= kTerrainPictures) {
    ReleaseLayer(kept.back().layer);
    kept.pop_back();
  }
  kept.insert(kept.begin(), TerrainPicture{layer, static_cast<int>(left), static_cast<int>(top),
                                           g_terrain, geometry});
  return &kept.front();
}

// The buildings as drawn now, those on the screen only, into `stamps`.
void StampBuildings(std::vector<Stamp>& stamps) {
  stamps.clear();
  const int w = g_config[kChipWidth];
  const int l = g_config[kChipLength];
  for (const auto& building : g_buildings) {
    const int direction = building->direction;
    if (direction < 0 || direction >= static_cast<int>(building->images.size())) continue;
    const int image = building->images[direction];
    int width = 0, height = 0;
    GetImageSize(image, &width, &height);
    const ScreenPoint at =
        BuildingDrawPosition(building->x, building->y, width, height, g_scrollX, g_scrollY, w, l);
    if (width > 0 && height > 0 && OnScreen(at.x, at.y, width, height))
      stamps.push_back({image, at.x, at.y});
  }
}

void RedrawView(ViewPicture& view, const TerrainPicture* terrain) {
  SetDrawTarget(view.layer);
  ClearLayer(view.layer);
  if (terrain)
    DrawImage(g_scrollX + terrain->left, g_scrollY + terrain->top, terrain->layer, false);
  else
    DrawChips(g_scrollX, g_scrollY, true);
  for (const Stamp& stamp : view.stamps) DrawImage(stamp.x, stamp.y, stamp.image, true);
  SetDrawTarget(kBackBuffer);
  ++g_layers.counts.viewRedraws;
}

}  // namespace

void DrawMapFromLayers() {
  FollowPlatform();
  ViewPicture& view = g_layers.view;
  if (!LiteralDrawing() && view.layer == kFailedImage)
    view.layer = CreateLayer(kScreenWidth, kScreenHeight);
  if (LiteralDrawing() || view.layer == kFailedImage) {
    DrawMapLiteral();
    return;
  }
  const TerrainPicture* terrain = FindTerrainPicture();
  StampBuildings(g_layers.scratch);
  const int terrainLayer = terrain ? terrain->layer : kFailedImage;
  const bool same = view.generation == g_layers.generation && view.terrainLayer == terrainLayer &&
                    view.scrollX == g_scrollX && view.scrollY == g_scrollY &&
                    view.geometry.chipWidth == g_config[kChipWidth] &&
                    view.geometry.chipLength == g_config[kChipLength] &&
                    view.geometry.chipImages == g_chipImages &&
                    (terrain != nullptr || view.chipsTerrain == g_terrain) &&
                    view.stamps == g_layers.scratch;
  if (!same) {
    view.generation = g_layers.generation;
    view.terrainLayer = terrainLayer;
    view.scrollX = g_scrollX;
    view.scrollY = g_scrollY;
    view.geometry.chipWidth = g_config[kChipWidth];
    view.geometry.chipLength = g_config[kChipLength];
    view.geometry.chipImages = g_chipImages;
    if (terrain == nullptr) view.chipsTerrain = g_terrain;
    view.stamps.swap(g_layers.scratch);
    RedrawView(view, terrain);
  }
  DrawImage(0, 0, view.layer, false);
}

MapLayerCounts MapLayerRedraws() { return g_layers.counts; }

void DrawMap() { DrawMapFromLayers(); }
