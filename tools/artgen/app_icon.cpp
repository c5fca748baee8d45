// The application icon: a plastered house with a red roof and a pine on one grass cell, built
// from the same models and lighting as the town's buildings, so the icon looks like the game.
#include "app_icon.h"

#include <cairo-svg.h>

#include <cmath>

#include "art.h"
#include "iso_model.h"

namespace {

const Rgb kGrass{0.41, 0.64, 0.29};
const Rgb kSoil{0.50, 0.38, 0.24};
const Rgb kPlaster{0.94, 0.91, 0.83};
const Rgb kRoof{0.72, 0.27, 0.19};
const Rgb kWindow{0.22, 0.20, 0.22};
const Rgb kDoor{0.30, 0.19, 0.11};
const Rgb kPath{0.74, 0.68, 0.55};

// The model is drawn in map pixels (a cell is kChipWidth across) and scaled up to the icon.
constexpr double kScale = 3.1;

Model House() {
  Model m{1, 1, {}};
  AddGround(m, 0.76, 0.44, 1.0, 0.60, 0, kPath);
  const double a0 = 0.24, b0 = 0.22, a1 = 0.76, b1 = 0.74, h = 18;
  Piece& walls = AddBox(m, a0, b0, 0, a1, b1, h, kPlaster, kPlaster);
  // The door faces the front corner; a window on each of the other sides.
  AddPanel(walls, a0, b0, a1, b1, Side::PlusA, 0.42, 0.60, 0, 13, kDoor);
  AddPanel(walls, a0, b0, a1, b1, Side::PlusB, 0.38, 0.62, 8, 14, kWindow);
  AddPanel(walls, a0, b0, a1, b1, Side::MinusA, 0.40, 0.56, 8, 14, kWindow);
  AddPanel(walls, a0, b0, a1, b1, Side::MinusB, 0.40, 0.60, 8, 14, kWindow);
  AddGableRoof(m, 0.16, 0.14, 0.84, 0.82, h, 38, false, kRoof, kPlaster);
  AddConifer(m, 0.16, 0.86, 30, Rgb{0.18, 0.44, 0.22});
  return m;
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
}

void Fill(cairo_t* cr, Rgb c, double k) {
  cairo_set_source_rgb(cr, c.r * k, c.g * k, c.b * k);
  cairo_fill(cr);
}

// The grass cell the map is made of, with its bottom corner at the origin: a lit top, a turf
// edge over the soil on both sides, the right side in shade.
void GrassCell(cairo_t* cr) {
  const double hw = kChipWidth / 2.0, hl = kChipLength / 2.0, h = kChipHeight;
  const double turf = 3;
  Polygon(cr, {{-hw, -hl}, {0, 0}, {0, h}, {-hw, h - hl}});
  Fill(cr, kSoil, 0.92);
  Polygon(cr, {{0, 0}, {hw, -hl}, {hw, h - hl}, {0, h}});
  Fill(cr, kSoil, 0.70);
  Polygon(cr, {{-hw, -hl}, {0, 0}, {0, turf}, {-hw, turf - hl}});
  Fill(cr, kGrass, 0.80);
  Polygon(cr, {{0, 0}, {hw, -hl}, {hw, turf - hl}, {0, turf}});
  Fill(cr, kGrass, 0.62);

  Polygon(cr, {{0, -2 * hl}, {hw, -hl}, {0, 0}, {-hw, -hl}});
  cairo_pattern_t* light = cairo_pattern_create_linear(0, -2 * hl, 0, 0);
  cairo_pattern_add_color_stop_rgb(light, 0, kGrass.r * 1.12, kGrass.g * 1.12, kGrass.b * 1.12);
  cairo_pattern_add_color_stop_rgb(light, 1, kGrass.r * 0.94, kGrass.g * 0.94, kGrass.b * 0.94);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);

  // Tufts of grass scattered over the top, the same every time.
  cairo_set_line_width(cr, 0.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 28; ++i) {
    double u = Noise(5, i, 0), v = Noise(5, i, 1);  // a point of the diamond
    double x = hw * (u - v), y = -hl * (2 - u - v);
    Rgb c = Noise(5, i, 2) < 0.5 ? Rgb{0.30, 0.50, 0.21} : Rgb{0.55, 0.78, 0.38};
    cairo_move_to(cr, x - 1.2, y - 1.6);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + 1.0, y - 1.8);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_stroke(cr);
  }
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void DrawAppIcon(cairo_t* cr) {
  cairo_save(cr);
  // The drawing reaches from the roof's ridge, kRidge map pixels above the cell's bottom corner,
  // down to the soil, kChipHeight below it: centred in the square.
  const double kRidge = 60;
  const double top = (kIconSize - (kRidge + kChipHeight) * kScale) / 2;
  cairo_translate(cr, kIconSize / 2.0, top + kRidge * kScale);
  cairo_scale(cr, kScale, kScale);
  GrassCell(cr);
  DrawModel(cr, House(), 0, 0, 0);
  cairo_restore(cr);
}

std::string AppIconPng() {
  cairo_surface_t* s = NewSurface(kIconSize, kIconSize);
  cairo_t* cr = cairo_create(s);
  DrawAppIcon(cr);
  cairo_destroy(cr);
  std::string png;
  cairo_surface_write_to_png_stream(s, AppendBytes, &png);
  cairo_surface_destroy(s);
  return png;
}

std::string AppIconSvg() {
  std::string svg;
  cairo_surface_t* s = cairo_svg_surface_create_for_stream(AppendBytes, &svg, kIconSize, kIconSize);
  cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(s);
  DrawAppIcon(cr);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  cairo_surface_destroy(s);
  return svg;
}
