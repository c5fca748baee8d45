// A proof sheet: a small grass map with every building placed on it, drawn exactly as the map
// view draws (chip positions, bottom-centred frames, painting order by anchor x then y), once
// for each quarter turn of the map. A misplaced footprint or a frame turned the wrong way shows
// at a glance.
#include "preview.h"

#include <algorithm>
#include <cstdio>

#include "building_models.h"

namespace {

struct Placed {
  int model;
  int x, y, direction;
};

constexpr int kRows = 20;

void Extents(const Model& m, int direction, int* ex, int* ey) {
  bool even = direction % 2 == 0;
  *ex = even ? m.extentA : m.extentB;
  *ey = even ? m.extentB : m.extentA;
}

// The map's clockwise quarter turn: direction - 1, new x = old y, new y = rows - 2 + ex - old x.
void TurnClockwise(std::vector<Placed>& town, const std::vector<BuildingArt>& art) {
  for (Placed& p : town) {
    int ex, ey;
    Extents(art[p.model].model, p.direction, &ex, &ey);
    int oldX = p.x;
    p.x = p.y;
    p.y = kRows - 2 + ex - oldX;
    p.direction = (p.direction + 3) % 4;
  }
  std::sort(town.begin(), town.end(),
            [](const Placed& a, const Placed& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
}

void DrawTown(cairo_t* cr, const std::vector<Picture>& pictures,
              const std::vector<BuildingArt>& art, const std::vector<Placed>& town, double ox,
              double oy) {
  cairo_surface_t* chips = nullptr;
  for (const Picture& p : pictures)
    if (p.file == "Chip.png") chips = p.surface;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kRows; ++x) {
      double X = ox - (64 * (x - y)) / 2, Y = oy + (32 * (x + y)) / 2;
      cairo_save(cr);
      cairo_rectangle(cr, X, Y, 64, 48);
      cairo_clip(cr);
      cairo_set_source_surface(cr, chips, X - 64, Y);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  for (const Placed& p : town) {
    cairo_surface_t* strip = nullptr;
    for (const Picture& pic : pictures)
      if (pic.file == art[p.model].file + ".png") strip = pic.surface;
    int w = cairo_image_surface_get_width(strip) / 4, h = cairo_image_surface_get_height(strip);
    double X = ox + (64 * (p.y - p.x + 1)) / 2 - w / 2, Y = oy + (32 * (p.x + p.y)) / 2 + 32 - h;
    cairo_save(cr);
    cairo_rectangle(cr, X, Y, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, strip, X - p.direction * w, Y);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // footprint outlines on top: every building should sit just inside its own
  cairo_set_source_rgba(cr, 1.0, 0.9, 0.2, 0.7);
  cairo_set_line_width(cr, 1.0);
  for (const Placed& p : town) {
    int ex, ey;
    Extents(art[p.model].model, p.direction, &ex, &ey);
    auto corner = [&](double mx, double my, bool first) {
      double sx = ox + 32 * (my - mx) + 32, sy = oy + 16 * (mx + my);
      first ? cairo_move_to(cr, sx, sy) : cairo_line_to(cr, sx, sy);
    };
    corner(p.x + 1 - ex, p.y + 1 - ey, true);
    corner(p.x + 1, p.y + 1 - ey, false);
    corner(p.x + 1, p.y + 1, false);
    corner(p.x + 1 - ex, p.y + 1, false);
    cairo_close_path(cr);
    cairo_stroke(cr);
  }
}

}  // namespace

bool WritePreview(const std::vector<Picture>& pictures, const std::string& path) {
  std::vector<BuildingArt> art = BuildingModels();
  std::vector<Placed> town;
  // Lay the models out in rows, each in a direction of its own, leaving a free cell between.
  int x = 2, y = 1, rowDepth = 0, turn = 0;
  for (int i = 0; i < static_cast<int>(art.size()); ++i) {
    int ex, ey;
    Extents(art[i].model, turn % 4, &ex, &ey);
    if (y + ey > kRows - 1) {
      y = 1;
      x += rowDepth + 1;
      rowDepth = 0;
    }
    town.push_back({i, x + ex - 1, y + ey - 1, turn % 4});
    y += ey + 1;
    rowDepth = std::max(rowDepth, ex);
    ++turn;
  }
  const int panelW = 64 * kRows + 40, panelH = 32 * kRows + 140;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, panelW * 2, panelH * 2);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
  cairo_paint(cr);
  for (int t = 0; t < 4; ++t) {
    DrawTown(cr, pictures, art, town, (t % 2) * panelW + panelW / 2 - 32, (t / 2) * panelH + 120);
    TurnClockwise(town, art);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (x + rowDepth > kRows) std::fprintf(stderr, "artgen: preview town runs off its map\n");
  return ok;
}
