#include "view/map_layers.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "state/game_state.h"
#include "view/map_view.h"

namespace {

// A picture of the whole town larger than this is not kept (huge chips, far-off buildings).
constexpr long long kMostPicturePixels = 8192LL * 8192LL;
constexpr long long kMostPictureSide = 16384;

// A rectangle in screen pixels; right and bottom exclusive.
struct Bounds {
  long long left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;

  void Add(long long x, long long y, long long width, long long height) {
    if (width <= 0 || height <= 0) return;
    left = empty ? x : std::min(left, x);
    top = empty ? y : std::min(top, y);
    right = empty ? x + width : std::max(right, x + width);
    bottom = empty ? y + height : std::max(bottom, y + height);
    empty = false;
  }
  bool Meets(long long x, long long y, long long width, long long height) const {
    return !empty && x < right && y < bottom && x + width > left && y + height > top;
  }
  bool Keepable() const {
    return !empty && right - left <= kMostPictureSide && bottom - top <= kMostPictureSide &&
           (right - left) * (bottom - top) <= kMostPicturePixels;
  }
  bool operator==(const Bounds&) const = default;
};

struct Geometry {
  int chipWidth = 0;
  int chipLength = 0;
  std::vector<int> chipImages;
  bool operator==(const Geometry&) const = default;
};

// One building or chip as the map draws it, at some view offset.
struct Stamp {
  int image = 0;
  int x = 0, y = 0;
  int width = 0, height = 0;
  bool operator==(const Stamp&) const = default;
};

// The whole town at view offset (-left, -top) of its own bounds.
struct TownPicture {
  int layer = kFailedImage;
  Bounds bounds;                          // at view offset (0, 0)
  std::vector<std::vector<int>> terrain;  // what it shows
  Geometry geometry;
  std::vector<Stamp> buildings;           // at view offset (0, 0)
};

struct ViewPicture {
  int layer = kFailedImage;
  std::vector<std::vector<int>> terrain;
  Geometry geometry;
  int scrollX = 0, scrollY = 0;
  std::vector<Stamp> buildings;           // at the view offset, those on the screen
};

struct Size {
  int width = -1, height = -1;  // -1: not asked yet
};

struct MapLayers {
  unsigned generation = 0;
  std::vector<Size> sizes;                // by image handle: a picture's size never changes
  TownPicture town;
  ViewPicture view;
  std::vector<Stamp> scratch;             // this frame's stamps, swapped in when they differ
  std::vector<Stamp> chips;               // the terrain's chips, reused between redraws
  MapLayerCounts counts;
};

MapLayers g_layers;

Geometry CurrentGeometry() {
  return Geometry{g_config[kChipWidth], g_config[kChipLength], g_chipImages};
}

int ChipImage(int chip) {
  return chip >= 0 && chip < static_cast<int>(g_chipImages.size()) ? g_chipImages[chip] : 0;
}

constexpr int kMostRememberedHandle = 1 << 16;

// GetImageSize, remembered: the town's stamps are taken every frame.
void SizeOf(int image, int* width, int* height) {
  if (image <= 0 || image >= kMostRememberedHandle) {
    GetImageSize(image, width, height);
    return;
  }
  auto& sizes = g_layers.sizes;
  if (image >= static_cast<int>(sizes.size())) sizes.resize(static_cast<std::size_t>(image) + 1);
  Size& size = sizes[static_cast<std::size_t>(image)];
  if (size.width < 0) GetImageSize(image, &size.width, &size.height);
  *width = size.width;
  *height = size.height;
}

// Forgets pictures of an ended platform (their handles name nothing now) or of lost targets.
void FollowPlatform() {
  if (g_layers.generation == LayerGeneration()) return;
  g_layers = MapLayers{};
  g_layers.generation = LayerGeneration();
}

// The terrain's chips at view offset (0, 0), in drawing order.
void StampChips(std::vector<Stamp>& stamps) {
  stamps.clear();
  const int w = g_config[kChipWidth];
  const int l = g_config[kChipLength];
  for (int y = 0; y < static_cast<int>(g_terrain.size()); ++y) {
    const std::vector<int>& row = g_terrain[y];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const int image = ChipImage(row[x]);
      int width = 0, height = 0;
      SizeOf(image, &width, &height);
      if (width <= 0 || height <= 0) continue;
      const ScreenPoint at = ChipPosition(x, y, 0, 0, w, l);
      stamps.push_back({image, at.x, at.y, width, height});
    }
  }
}

// The buildings at view offset (scrollX, scrollY), in drawing order; those that show on the
// screen only when `cull`.
void StampBuildings(int scrollX, int scrollY, bool cull, std::vector<Stamp>& stamps) {
  stamps.clear();
  const int w = g_config[kChipWidth];
  const int l = g_config[kChipLength];
  for (const auto& building : g_buildings) {
    const int direction = building->direction;
    if (direction < 0 || direction >= static_cast<int>(building->images.size())) continue;
    const int image = building->images[direction];
    int width = 0, height = 0;
    SizeOf(image, &width, &height);
    if (width <= 0 || height <= 0) continue;
    const ScreenPoint at =
        BuildingDrawPosition(building->x, building->y, width, height, scrollX, scrollY, w, l);
    if (cull && (at.x >= kScreenWidth || at.y >= kScreenHeight || at.x + width <= 0 ||
                 at.y + height <= 0))
      continue;
    stamps.push_back({image, at.x, at.y, width, height});
  }
}

// Draws the stamps that meet `area`, moved by (dx, dy); all of them when `area` is empty.
void DrawStamps(const std::vector<Stamp>& stamps, const Bounds& area, int dx, int dy) {
  for (const Stamp& stamp : stamps)
    if (area.empty || area.Meets(stamp.x, stamp.y, stamp.width, stamp.height))
      DrawImage(stamp.x + dx, stamp.y + dy, stamp.image, true);
}

// Where two drawing orders differ: the stamps between their common beginning and common end,
// of both. Everything else is drawn alike by both.
Bounds ChangedArea(const std::vector<Stamp>& before, const std::vector<Stamp>& after) {
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tailBefore = before.size(), tailAfter = after.size();
  while (tailBefore > head && tailAfter > head && before[tailBefore - 1] == after[tailAfter - 1]) {
    --tailBefore;
    --tailAfter;
  }
  Bounds area;
  for (std::size_t i = head; i < tailBefore; ++i)
    area.Add(before[i].x, before[i].y, before[i].width, before[i].height);
  for (std::size_t i = head; i < tailAfter; ++i)
    area.Add(after[i].x, after[i].y, after[i].width, after[i].height);
  return area;
}

// Draws `area` of the town picture anew (all of it when empty), from black up.
void RedrawTown(TownPicture& town, const Bounds& area) {
  const int dx = static_cast<int>(-town.bounds.left), dy = static_cast<int>(-town.bounds.top);
  SetDrawTarget(town.layer);
  if (area.empty) {
    ClearLayer(town.layer);
    ++g_layers.counts.townRedraws;
  } else {
    const int x = static_cast<int>(area.left) + dx, y = static_cast<int>(area.top) + dy;
    const int width = static_cast<int>(area.right - area.left);
    const int height = static_cast<int>(area.bottom - area.top);
    SetLayerClip(x, y, width, height);
    DrawBox(x, y, x + width - 1, y + height - 1, MakeColor(0, 0, 0), true);
    ++g_layers.counts.regionRedraws;
  }
  DrawStamps(g_layers.chips, area, dx, dy);
  DrawStamps(town.buildings, area, dx, dy);
  ResetLayerClip();
  SetDrawTarget(kBackBuffer);
}

// The whole town: false (and nothing drawn) when it would be too large to keep.
bool DrawFromTownPicture() {
  TownPicture& town = g_layers.town;
  std::vector<Stamp>& buildings = g_layers.scratch;
  StampBuildings(0, 0, false, buildings);
  const bool sameGround = town.layer != kFailedImage && town.terrain == g_terrain &&
                          town.geometry.chipWidth == g_config[kChipWidth] &&
                          town.geometry.chipLength == g_config[kChipLength] &&
                          town.geometry.chipImages == g_chipImages;
  if (sameGround && town.buildings == buildings) {
    DrawImage(g_scrollX + static_cast<int>(town.bounds.left),
              g_scrollY + static_cast<int>(town.bounds.top), town.layer, false);
    return true;
  }
  if (!sameGround) StampChips(g_layers.chips);
  Bounds bounds;
  for (const Stamp& chip : g_layers.chips) bounds.Add(chip.x, chip.y, chip.width, chip.height);
  for (const Stamp& stamp : buildings) bounds.Add(stamp.x, stamp.y, stamp.width, stamp.height);
  if (!bounds.Keepable()) {
    if (town.layer != kFailedImage) ReleaseLayer(town.layer);
    town = TownPicture{};
    return false;
  }
  Bounds changed;  // empty: all of it
  if (sameGround && bounds == town.bounds) {
    changed = ChangedArea(town.buildings, buildings);
  } else {
    const int width = static_cast<int>(bounds.right - bounds.left);
    const int height = static_cast<int>(bounds.bottom - bounds.top);
    if (town.layer == kFailedImage || town.bounds.right - town.bounds.left != width ||
        town.bounds.bottom - town.bounds.top != height) {
      if (town.layer != kFailedImage) ReleaseLayer(town.layer);
      town.layer = CreateLayer(width, height);
      if (town.layer == kFailedImage) {
        town = TownPicture{};
        return false;
      }
    }
    town.bounds = bounds;
    town.terrain = g_terrain;
    town.geometry = CurrentGeometry();
  }
  town.buildings.swap(buildings);
  RedrawTown(town, changed);
  DrawImage(g_scrollX + static_cast<int>(town.bounds.left),
            g_scrollY + static_cast<int>(town.bounds.top), town.layer, false);
  return true;
}

// The screen-sized picture of the view, drawn again whenever anything in it changed.
void DrawFromViewPicture() {
  ViewPicture& view = g_layers.view;
  if (view.layer == kFailedImage) view.layer = CreateLayer(kScreenWidth, kScreenHeight);
  if (view.layer == kFailedImage) {
    DrawMapLiteral();
    return;
  }
  std::vector<Stamp>& buildings = g_layers.scratch;
  StampBuildings(g_scrollX, g_scrollY, true, buildings);
  const bool same = view.scrollX == g_scrollX && view.scrollY == g_scrollY &&
                    view.terrain == g_terrain && view.geometry.chipWidth == g_config[kChipWidth] &&
                    view.geometry.chipLength == g_config[kChipLength] &&
                    view.geometry.chipImages == g_chipImages && view.buildings == buildings;
  if (!same) {
    view.scrollX = g_scrollX;
    view.scrollY = g_scrollY;
    view.terrain = g_terrain;
    view.geometry = CurrentGeometry();
    view.buildings.swap(buildings);
    StampChips(g_layers.chips);
    Bounds screen;
    screen.Add(-g_scrollX, -g_scrollY, kScreenWidth, kScreenHeight);  // at view offset (0, 0)
    SetDrawTarget(view.layer);
    ClearLayer(view.layer);
    DrawStamps(g_layers.chips, screen, g_scrollX, g_scrollY);
    DrawStamps(view.buildings, Bounds{}, 0, 0);
    SetDrawTarget(kBackBuffer);
    ++g_layers.counts.viewRedraws;
  }
  DrawImage(0, 0, view.layer, false);
}

}  // namespace

void DrawMapFromLayers() {
  if (LiteralDrawing()) {
    DrawMapLiteral();
    return;
  }
  FollowPlatform();
  if (!DrawFromTownPicture()) DrawFromViewPicture();
}

MapLayerCounts MapLayerRedraws() { return g_layers.counts; }

void DrawMap() { DrawMapFromLayers(); }
