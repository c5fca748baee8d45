#include "view/map_layers.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "state/game_state.h"
#include "view/map_view.h"

namespace {

// The town picture is brought up to date in tiles of this side: those in view at once, the rest
// a few a frame, so that a turn costs about what drawing the view costs.
constexpr int kTileSide = 128;
constexpr int kTilesAFrame = 8;
// A picture of the whole town larger than this is not kept (huge chips, far-off buildings).
constexpr long long kMostPicturePixels = 4096LL * 4096LL;  // 64 MB
constexpr long long kMostPictureSide = 8192;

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

// The whole town at view offset (-left, -top) of its own bounds, in square tiles, each either
// up to date or stale (to be drawn before it is shown).
struct TownPicture {
  int layer = kFailedImage;
  Bounds bounds;                          // at view offset (0, 0)
  std::vector<std::vector<int>> terrain;  // what it shows, once every tile is up to date
  Geometry geometry;
  std::vector<Stamp> buildings;           // at view offset (0, 0)
  int tilesAcross = 0, tilesDown = 0;
  std::vector<char> stale;                // by tile, row by row
  std::size_t staleCount = 0;
  std::size_t nextStale = 0;              // where the search for a stale tile goes on
};

struct ViewPicture {
  int layer = kFailedImage;
  std::vector<std::vector<int>> terrain;
  Geometry geometry;
  int scrollX = 0, scrollY = 0;
  std::vector<Stamp> buildings;           // at the view offset, those on the screen
};

struct MapLayers {
  unsigned generation = 0;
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

// Compared in place: taken every frame.
bool IsCurrent(const Geometry& geometry) {
  return geometry.chipWidth == g_config[kChipWidth] &&
         geometry.chipLength == g_config[kChipLength] && geometry.chipImages == g_chipImages;
}

int ChipImage(int chip) {
  return chip >= 0 && chip < static_cast<int>(g_chipImages.size()) ? g_chipImages[chip] : 0;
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
      GetImageSize(image, &width, &height);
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
  for (const auto& building : g_buildings) {
    BuildingPicture p;
    if (!PictureOf(*building, scrollX, scrollY, &p) || p.width <= 0 || p.height <= 0) continue;
    if (cull && (p.at.x >= kScreenWidth || p.at.y >= kScreenHeight || p.at.x + p.width <= 0 ||
                 p.at.y + p.height <= 0))
      continue;
    stamps.push_back({p.image, p.at.x, p.at.y, p.width, p.height});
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

// The tile's area at view offset (0, 0).
Bounds TileArea(const TownPicture& town, int tile) {
  Bounds area;
  area.Add(town.bounds.left + static_cast<long long>(tile % town.tilesAcross) * kTileSide,
           town.bounds.top + static_cast<long long>(tile / town.tilesAcross) * kTileSide,
           kTileSide, kTileSide);
  return area;
}

// Marks the tiles that meet `area` (all of them when it is empty) as stale.
void MarkStale(TownPicture& town, const Bounds& area) {
  for (int tile = 0; tile < town.tilesAcross * town.tilesDown; ++tile) {
    if (town.stale[tile] || (!area.empty && !TileArea(town, tile).Meets(
                                                area.left, area.top, area.right - area.left,
                                                area.bottom - area.top)))
      continue;
    town.stale[tile] = 1;
    ++town.staleCount;
  }
}

// Draws one stale tile anew from black up, clipped to it: the chips and buildings that meet it,
// in drawing order. The town picture is the draw target.
void RedrawTile(TownPicture& town, int tile) {
  const Bounds area = TileArea(town, tile);
  const int dx = static_cast<int>(-town.bounds.left), dy = static_cast<int>(-town.bounds.top);
  const int x = static_cast<int>(area.left) + dx, y = static_cast<int>(area.top) + dy;
  SetLayerClip(x, y, kTileSide, kTileSide);
  DrawBox(x, y, x + kTileSide - 1, y + kTileSide - 1, MakeColor(0, 0, 0), true);
  DrawStamps(g_layers.chips, area, dx, dy);
  DrawStamps(town.buildings, area, dx, dy);
  town.stale[tile] = 0;
  --town.staleCount;
  ++g_layers.counts.tileRedraws;
}

// Brings the tiles in view up to date, and a few of the others.
void FreshenTiles(TownPicture& town) {
  if (town.staleCount == 0) return;
  SetDrawTarget(town.layer);
  const int tiles = town.tilesAcross * town.tilesDown;
  bool drewInView = false;
  for (int tile = 0; tile < tiles; ++tile) {
    if (town.stale[tile] &&
        TileArea(town, tile).Meets(-g_scrollX, -g_scrollY, kScreenWidth, kScreenHeight)) {
      RedrawTile(town, tile);
      drewInView = true;
    }
  }
  // A frame that had to draw what it shows does nothing more.
  for (int done = 0; done < kTilesAFrame && town.staleCount > 0 && !drewInView; ++done) {
    while (!town.stale[town.nextStale]) town.nextStale = (town.nextStale + 1) % tiles;
    RedrawTile(town, static_cast<int>(town.nextStale));
  }
  ResetLayerClip();
  SetDrawTarget(kBackBuffer);
}

// Takes the town as it is now into the picture: marks what changed stale, or all of it when the
// ground changed or the town outgrew the picture. False when the town is too large to keep.
bool FollowTown(TownPicture& town, std::vector<Stamp>& buildings, bool sameGround) {
  if (!sameGround) StampChips(g_layers.chips);
  Bounds bounds;
  for (const Stamp& chip : g_layers.chips) bounds.Add(chip.x, chip.y, chip.width, chip.height);
  for (const Stamp& stamp : buildings) bounds.Add(stamp.x, stamp.y, stamp.width, stamp.height);
  if (!bounds.Keepable()) return false;
  if (sameGround && bounds == town.bounds) {
    MarkStale(town, ChangedArea(town.buildings, buildings));
  } else {
    // Tiles cover the bounds, so the picture is a whole number of tiles.
    const int across = static_cast<int>((bounds.right - bounds.left + kTileSide - 1) / kTileSide);
    const int down = static_cast<int>((bounds.bottom - bounds.top + kTileSide - 1) / kTileSide);
    if (town.layer == kFailedImage || town.tilesAcross != across || town.tilesDown != down) {
      if (town.layer != kFailedImage) ReleaseLayer(town.layer);
      town.layer = CreateLayer(across * kTileSide, down * kTileSide);
      if (town.layer == kFailedImage) return false;
      town.tilesAcross = across;
      town.tilesDown = down;
      town.stale.assign(static_cast<std::size_t>(across) * down, 0);
      town.staleCount = 0;
      town.nextStale = 0;
    }
    town.bounds = bounds;
    town.terrain = g_terrain;
    town.geometry = CurrentGeometry();
    MarkStale(town, Bounds{});
    ++g_layers.counts.townRedraws;
  }
  town.buildings.swap(buildings);
  return true;
}

// The whole town: false (and nothing drawn) when it would be too large to keep.
bool DrawFromTownPicture() {
  TownPicture& town = g_layers.town;
  std::vector<Stamp>& buildings = g_layers.scratch;
  StampBuildings(0, 0, false, buildings);
  const bool sameGround =
      town.layer != kFailedImage && town.terrain == g_terrain && IsCurrent(town.geometry);
  if (!(sameGround && town.buildings == buildings) && !FollowTown(town, buildings, sameGround)) {
    if (town.layer != kFailedImage) ReleaseLayer(town.layer);
    town = TownPicture{};
    return false;
  }
  FreshenTiles(town);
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
                    view.terrain == g_terrain && IsCurrent(view.geometry) &&
                    view.buildings == buildings;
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
