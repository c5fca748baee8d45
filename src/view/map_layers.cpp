#include "view/map_layers.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "state/game_state.h"
#include "view/map_view.h"

namespace {

// The town picture is brought up to date in tiles of this side: those in view at once, the rest
// a few a frame, so that a turn costs about what drawing the view costs.
constexpr int kTileSide = 128;
constexpr int kTilesAFrame = 8;
// A frame that draws the view itself makes fewer, so that it stays within a 60th of a second
// on a slow machine (a 1600-building town at scale 2 on a software renderer).
constexpr int kTilesADirectFrame = 3;
// Beyond this many changed pictures the whole town is marked to be drawn again.
constexpr std::size_t kMostChangedAreas = 256;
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
// up to date or stale (to be drawn before it is shown). Each tile is a picture of its own, made
// when it is first drawn: the first frame of a town pays only for the tiles it shows.
struct TownPicture {
  bool made = false;                      // the tiles are laid out for the bounds
  std::vector<int> tileLayers;            // by tile: its picture; kFailedImage until first drawn
  Bounds bounds;                          // at view offset (0, 0)
  std::vector<std::vector<int>> terrain;  // what it shows, once every tile is up to date
  Geometry geometry;
  std::vector<Stamp> buildings;           // at view offset (0, 0)
  int tilesAcross = 0, tilesDown = 0;
  std::vector<char> stale;                // by tile, row by row
  std::vector<Bounds> dirty;              // by tile: the part of a stale tile to draw again
  std::size_t staleCount = 0;
  std::size_t nextStale = 0;              // where the search for a stale tile goes on
  int framesSinceWhole = 0;               // frames since every tile went stale (a turn, a load)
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
  std::vector<Bounds> changes;            // where the town changed, reused between ticks
  std::vector<std::size_t> orderBefore, orderAfter;  // stamps sorted, reused likewise
  std::vector<char> keptBefore, keptAfter;            // stamps found in both drawing orders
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

// Where two drawing orders differ when nothing but the stamps between their common beginning
// and common end is known: those stamps, of both.
Bounds SpanBetween(const std::vector<Stamp>& before, const std::vector<Stamp>& after) {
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

bool StampBefore(const Stamp& a, const Stamp& b) {
  return std::tie(a.x, a.y, a.image, a.width, a.height) <
         std::tie(b.x, b.y, b.image, b.width, b.height);
}

// Marks the stamps of each order that the other holds too (as many times) in keptBefore and
// keptAfter.
void FindKept(const std::vector<Stamp>& before, const std::vector<Stamp>& after) {
  const auto sort = [](const std::vector<Stamp>& stamps, std::vector<std::size_t>& order) {
    order.resize(stamps.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&stamps](std::size_t a, std::size_t b) {
      return StampBefore(stamps[a], stamps[b]);
    });
  };
  std::vector<std::size_t>& orderBefore = g_layers.orderBefore;
  std::vector<std::size_t>& orderAfter = g_layers.orderAfter;
  sort(before, orderBefore);
  sort(after, orderAfter);
  g_layers.keptBefore.assign(before.size(), 0);
  g_layers.keptAfter.assign(after.size(), 0);
  std::size_t i = 0, j = 0;
  while (i < orderBefore.size() && j < orderAfter.size()) {
    const Stamp& a = before[orderBefore[i]];
    const Stamp& b = after[orderAfter[j]];
    if (StampBefore(a, b)) {
      ++i;
    } else if (StampBefore(b, a)) {
      ++j;
    } else {
      g_layers.keptBefore[orderBefore[i++]] = 1;
      g_layers.keptAfter[orderAfter[j++]] = 1;
    }
  }
}

// Where two drawing orders differ: each stamp that only one of them holds, on its own, so a tick
// that changes a few buildings spread over the town marks only their pictures. Should the stamps
// both hold come in another order, everything between the orders' common beginning and end.
void ChangedAreas(const std::vector<Stamp>& before, const std::vector<Stamp>& after,
                  std::vector<Bounds>& areas) {
  areas.clear();
  // Most of the town moved in place (a turn): all of it, without sorting what moved.
  if (before.size() == after.size()) {
    std::size_t moved = 0;
    for (std::size_t i = 0; i < before.size() && moved <= kMostChangedAreas; ++i)
      moved += before[i] == after[i] ? 0 : 1;
    if (moved > kMostChangedAreas) {
      areas.assign(1, Bounds{});
      return;
    }
    if (moved == 0) return;  // the same town, as most frames find it
  }
  FindKept(before, after);
  for (std::size_t i = 0, j = 0;; ++i, ++j) {
    while (i < before.size() && !g_layers.keptBefore[i]) ++i;
    while (j < after.size() && !g_layers.keptAfter[j]) ++j;
    if (i == before.size() || j == after.size()) break;
    if (!(before[i] == after[j])) {
      areas.push_back(SpanBetween(before, after));
      return;
    }
  }
  const auto addLost = [&areas](const std::vector<Stamp>& stamps, const std::vector<char>& kept) {
    for (std::size_t k = 0; k < stamps.size(); ++k) {
      if (kept[k]) continue;
      areas.emplace_back();
      areas.back().Add(stamps[k].x, stamps[k].y, stamps[k].width, stamps[k].height);
    }
  };
  addLost(before, g_layers.keptBefore);
  addLost(after, g_layers.keptAfter);
  // Most of the town moved (a turn): all of it, at once.
  if (areas.size() > kMostChangedAreas) areas.assign(1, Bounds{});
}

// The tile's area at view offset (0, 0).
Bounds TileArea(const TownPicture& town, int tile) {
  Bounds area;
  area.Add(town.bounds.left + static_cast<long long>(tile % town.tilesAcross) * kTileSide,
           town.bounds.top + static_cast<long long>(tile / town.tilesAcross) * kTileSide,
           kTileSide, kTileSide);
  return area;
}

Bounds Overlap(const Bounds& a, const Bounds& b) {
  Bounds both;
  if (!a.Meets(b.left, b.top, b.right - b.left, b.bottom - b.top)) return both;
  const long long left = std::max(a.left, b.left), top = std::max(a.top, b.top);
  both.Add(left, top, std::min(a.right, b.right) - left, std::min(a.bottom, b.bottom) - top);
  return both;
}

// Marks the part of every tile that meets `area` (every tile whole when it is empty) to be drawn
// again.
void MarkStale(TownPicture& town, const Bounds& area) {
  if (area.empty) town.framesSinceWhole = 0;
  const Bounds& bounds = town.bounds;
  const Bounds within = area.empty ? bounds : Overlap(bounds, area);
  if (within.empty) return;
  const int left = static_cast<int>((within.left - bounds.left) / kTileSide);
  const int top = static_cast<int>((within.top - bounds.top) / kTileSide);
  const int right = static_cast<int>((within.right - bounds.left + kTileSide - 1) / kTileSide);
  const int bottom = static_cast<int>((within.bottom - bounds.top + kTileSide - 1) / kTileSide);
  for (int row = top; row < std::min(bottom, town.tilesDown); ++row)
    for (int column = left; column < std::min(right, town.tilesAcross); ++column) {
      const int tile = row * town.tilesAcross + column;
      const Bounds whole = TileArea(town, tile);
      const Bounds part = area.empty ? whole : Overlap(whole, area);
      if (part.empty) continue;
      town.dirty[tile].Add(part.left, part.top, part.right - part.left, part.bottom - part.top);
      if (town.stale[tile]) continue;
      town.stale[tile] = 1;
      ++town.staleCount;
    }
}

// Draws the stale part of one tile anew from black up, clipped to it: the chips and buildings
// that meet it, in drawing order. False when the tile's picture cannot be made.
bool RedrawTile(TownPicture& town, int tile) {
  int& layer = town.tileLayers[tile];
  if (layer == kFailedImage) layer = CreateLayer(kTileSide, kTileSide);
  if (layer == kFailedImage) return false;
  SetDrawTarget(layer);
  const Bounds whole = TileArea(town, tile);
  const Bounds area = town.dirty[tile];
  const int dx = static_cast<int>(-whole.left), dy = static_cast<int>(-whole.top);
  const int x = static_cast<int>(area.left) + dx, y = static_cast<int>(area.top) + dy;
  const int width = static_cast<int>(area.right - area.left);
  const int height = static_cast<int>(area.bottom - area.top);
  SetLayerClip(x, y, width, height);
  DrawBox(x, y, x + width - 1, y + height - 1, MakeColor(0, 0, 0), true);
  DrawStamps(g_layers.chips, area, dx, dy);
  DrawStamps(town.buildings, area, dx, dy);
  town.stale[tile] = 0;
  town.dirty[tile] = Bounds{};
  --town.staleCount;
  ++g_layers.counts.tileRedraws;
  return true;
}

// The tiles that meet the view: columns [*left, *right) and rows [*top, *bottom).
void TilesInView(const TownPicture& town, int* left, int* top, int* right, int* bottom) {
  const long long x = -g_scrollX - town.bounds.left, y = -g_scrollY - town.bounds.top;
  const auto first = [](long long from, int count) {
    return static_cast<int>(std::clamp<long long>(from < 0 ? 0 : from / kTileSide, 0, count));
  };
  const auto end = [](long long to, int count) {
    return static_cast<int>(
        std::clamp<long long>(to <= 0 ? 0 : (to + kTileSide - 1) / kTileSide, 0, count));
  };
  *left = first(x, town.tilesAcross);
  *right = end(x + kScreenWidth, town.tilesAcross);
  *top = first(y, town.tilesDown);
  *bottom = end(y + kScreenHeight, town.tilesDown);
}

// Brings the tiles in view up to date, and a few of the others; when most of the view is
// stale (a turn, a town just loaded) the frame draws the view itself instead (*direct), and the
// tiles follow a few a frame, those in view first, from the next frame on. False when a tile's
// picture cannot be made.
bool FreshenTiles(TownPicture& town, bool* direct) {
  *direct = false;
  if (town.staleCount == 0) return true;
  int left = 0, top = 0, right = 0, bottom = 0;
  TilesInView(town, &left, &top, &right, &bottom);
  int staleInView = 0;
  for (int row = top; row < bottom; ++row)
    for (int column = left; column < right; ++column)
      staleInView += town.stale[row * town.tilesAcross + column];
  *direct = 2 * staleInView > (right - left) * (bottom - top);
  const bool firstFrame = town.framesSinceWhole++ == 0;
  bool made = true;
  int drawn = 0;
  for (int row = top; row < bottom && made; ++row)
    for (int column = left; column < right && made; ++column) {
      const int tile = row * town.tilesAcross + column;
      if (!town.stale[tile] || (*direct && (firstFrame || drawn >= kTilesADirectFrame))) continue;
      made = RedrawTile(town, tile);
      ++drawn;
    }
  // A frame that had to draw tiles it shows does nothing more, nor does the first one after a
  // turn or a load.
  const int tiles = town.tilesAcross * town.tilesDown;
  const int budget = *direct ? kTilesADirectFrame : kTilesAFrame;
  const int more = (!*direct && drawn > 0) || firstFrame ? 0 : budget - drawn;
  for (int done = 0; made && done < more && town.staleCount > 0; ++done) {
    while (!town.stale[town.nextStale]) town.nextStale = (town.nextStale + 1) % tiles;
    made = RedrawTile(town, static_cast<int>(town.nextStale));
  }
  ResetLayerClip();
  SetDrawTarget(kBackBuffer);
  return made;
}

void ReleaseTiles(TownPicture& town) {
  for (int& layer : town.tileLayers)
    if (layer != kFailedImage) ReleaseLayer(layer);
  town.tileLayers.clear();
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
    ChangedAreas(town.buildings, buildings, g_layers.changes);
    for (const Bounds& area : g_layers.changes) MarkStale(town, area);
  } else {
    // Tiles cover the bounds, so the picture is a whole number of tiles.
    const int across = static_cast<int>((bounds.right - bounds.left + kTileSide - 1) / kTileSide);
    const int down = static_cast<int>((bounds.bottom - bounds.top + kTileSide - 1) / kTileSide);
    if (!town.made || town.tilesAcross != across || town.tilesDown != down) {
      ReleaseTiles(town);
      town.made = true;
      town.tileLayers.assign(static_cast<std::size_t>(across) * down, kFailedImage);
      town.tilesAcross = across;
      town.tilesDown = down;
      town.stale.assign(static_cast<std::size_t>(across) * down, 0);
      town.dirty.assign(static_cast<std::size_t>(across) * down, Bounds{});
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
  const bool sameGround = town.made && town.terrain == g_terrain && IsCurrent(town.geometry);
  bool direct = false;
  if ((!(sameGround && town.buildings == buildings) && !FollowTown(town, buildings, sameGround)) ||
      !FreshenTiles(town, &direct)) {
    ReleaseTiles(town);
    town = TownPicture{};
    return false;
  }
  if (direct) {
    Bounds view;
    view.Add(-g_scrollX, -g_scrollY, kScreenWidth, kScreenHeight);
    DrawStamps(g_layers.chips, view, g_scrollX, g_scrollY);
    DrawStamps(town.buildings, view, g_scrollX, g_scrollY);
    return true;
  }
  int left = 0, top = 0, right = 0, bottom = 0;
  TilesInView(town, &left, &top, &right, &bottom);
  for (int row = top; row < bottom; ++row)
    for (int column = left; column < right; ++column)
      DrawImage(g_scrollX + static_cast<int>(town.bounds.left) + column * kTileSide,
                g_scrollY + static_cast<int>(town.bounds.top) + row * kTileSide,
                town.tileLayers[row * town.tilesAcross + column], false);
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
