// One 36 x 36 icon per resource, drawn on a transparent ground to sit on the resource card.
#include <cmath>

#include "art.h"

namespace {

void Rgb3(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r, g, b); }

void Outline(cairo_t* cr, double r, double g, double b) {
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void Wood(cairo_t* cr) {  // 木: three stacked logs
  const double logs[][2] = {{11, 25}, {25, 25}, {18, 13}};
  for (const auto& l : logs) {
    Ellipse(cr, l[0], l[1], 6.5, 6.5);
    Rgb3(cr, 0.62, 0.42, 0.22);
    Outline(cr, 0.35, 0.22, 0.10);
    Ellipse(cr, l[0], l[1], 4, 4);
    Rgb3(cr, 0.90, 0.76, 0.52);
    cairo_fill(cr);
    Ellipse(cr, l[0], l[1], 1.5, 1.5);
    Rgb3(cr, 0.70, 0.52, 0.30);
    cairo_fill(cr);
  }
}

void Stone(cairo_t* cr) {  // 石材: cut blocks
  const double blocks[][4] = {{5, 20, 13, 10}, {19, 20, 13, 10}, {11, 9, 14, 10}};
  for (const auto& b : blocks) {
    cairo_rectangle(cr, b[0], b[1], b[2], b[3]);
    Rgb3(cr, 0.68, 0.68, 0.66);
    Outline(cr, 0.30, 0.30, 0.32);
    cairo_rectangle(cr, b[0] + 1, b[1] + 1, b[2] - 2, 2);
    Rgb3(cr, 0.85, 0.85, 0.83);
    cairo_fill(cr);
  }
}

void Tools(cairo_t* cr) {  // 道具: a hammer crossed with a saw
  cairo_save(cr);
  cairo_translate(cr, 18, 18);
  cairo_rotate(cr, -0.7);
  cairo_rectangle(cr, -2, -4, 4, 18);
  Rgb3(cr, 0.62, 0.42, 0.22);
  Outline(cr, 0.3, 0.2, 0.1);
  cairo_rectangle(cr, -8, -10, 16, 7);
  Rgb3(cr, 0.50, 0.52, 0.56);
  Outline(cr, 0.2, 0.2, 0.24);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 18, 18);
  cairo_rotate(cr, 0.7);
  cairo_move_to(cr, -3, -13);
  cairo_line_to(cr, 3, -13);
  cairo_line_to(cr, 3, 6);
  cairo_line_to(cr, -3, 6);
  cairo_close_path(cr);
  Rgb3(cr, 0.80, 0.82, 0.86);
  Outline(cr, 0.3, 0.3, 0.34);
  cairo_rectangle(cr, -3.5, 6, 7, 8);
  Rgb3(cr, 0.55, 0.30, 0.15);
  Outline(cr, 0.3, 0.15, 0.05);
  cairo_restore(cr);
}

void Food(cairo_t* cr) {  // 食糧: a rice bale with ears of rice
  Ellipse(cr, 18, 21, 13, 9);
  Rgb3(cr, 0.90, 0.80, 0.50);
  Outline(cr, 0.55, 0.42, 0.18);
  Rgb3(cr, 0.55, 0.40, 0.18);
  cairo_set_line_width(cr, 1.4);
  for (double x : {11.0, 25.0}) {
    cairo_move_to(cr, x, 13);
    cairo_line_to(cr, x, 29);
  }
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    double x = 12 + i * 6;
    cairo_move_to(cr, x, 13);
    cairo_curve_to(cr, x + 1, 8, x + 4, 5, x + 6, 4);
    Rgb3(cr, 0.60, 0.55, 0.20);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Ellipse(cr, x + 5, 5, 2, 1.4);
    Rgb3(cr, 0.95, 0.82, 0.30);
    cairo_fill(cr);
  }
}

void Wool(cairo_t* cr) {  // 羊毛: a ball of yarn
  Ellipse(cr, 18, 19, 12, 12);
  Rgb3(cr, 0.96, 0.94, 0.88);
  Outline(cr, 0.55, 0.52, 0.48);
  Rgb3(cr, 0.70, 0.66, 0.60);
  cairo_set_line_width(cr, 1);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 9 + i * 2, 10 + i * 5);
    cairo_curve_to(cr, 15 + i * 2, 14 + i * 3, 22, 16 + i * 3, 28, 12 + i * 5);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, 28, 27);
  cairo_curve_to(cr, 32, 31, 30, 34, 34, 33);
  cairo_stroke(cr);
}

void Cloth(cairo_t* cr) {  // 布: a folded bolt of indigo cloth
  const double colors[][3] = {{0.20, 0.30, 0.65}, {0.85, 0.30, 0.40}, {0.25, 0.35, 0.72}};
  for (int i = 0; i < 3; ++i) {
    double y = 24 - i * 7;
    cairo_rectangle(cr, 6 + i, y, 24 - 2 * i, 7);
    Rgb3(cr, colors[i][0], colors[i][1], colors[i][2]);
    Outline(cr, 0.12, 0.12, 0.25);
  }
  Rgb3(cr, 0.95, 0.95, 0.98);
  cairo_set_line_width(cr, 1);
  for (double x = 10; x < 28; x += 5) {
    Ellipse(cr, x, 27.5, 1, 1);
    cairo_fill(cr);
  }
}

void Pottery(cairo_t* cr) {  // 陶器: a glazed jar
  cairo_move_to(cr, 13, 6);
  cairo_line_to(cr, 23, 6);
  cairo_curve_to(cr, 23, 10, 31, 12, 30, 21);
  cairo_curve_to(cr, 29, 29, 24, 32, 18, 32);
  cairo_curve_to(cr, 12, 32, 7, 29, 6, 21);
  cairo_curve_to(cr, 5, 12, 13, 10, 13, 6);
  cairo_close_path(cr);
  Rgb3(cr, 0.30, 0.48, 0.55);
  Outline(cr, 0.12, 0.22, 0.28);
  Ellipse(cr, 18, 6, 5, 1.6);
  Rgb3(cr, 0.15, 0.20, 0.22);
  cairo_fill(cr);
  Ellipse(cr, 13, 16, 2, 4);
  Rgb3(cr, 0.60, 0.78, 0.82);
  cairo_fill(cr);
}

void Iron(cairo_t* cr) {  // 鉄: stacked ingots
  auto ingot = [cr](double x, double y) {
    cairo_move_to(cr, x + 2, y);
    cairo_line_to(cr, x + 12, y);
    cairo_line_to(cr, x + 14, y + 7);
    cairo_line_to(cr, x, y + 7);
    cairo_close_path(cr);
    Rgb3(cr, 0.45, 0.47, 0.52);
    Outline(cr, 0.15, 0.15, 0.18);
    cairo_move_to(cr, x + 3, y + 1.5);
    cairo_line_to(cr, x + 11, y + 1.5);
    cairo_set_source_rgb(cr, 0.75, 0.77, 0.82);
    cairo_stroke(cr);
  };
  ingot(4, 24);
  ingot(18, 24);
  ingot(11, 16);
  ingot(11, 8);
}

}  // namespace

void AddResourceIcons(std::vector<Picture>& out) {
  struct Entry {
    const char* file;
    void (*draw)(cairo_t*);
  };
  const Entry entries[] = {{"res_wood.png", Wood},   {"res_stone.png", Stone},
                           {"res_tools.png", Tools}, {"res_food.png", Food},
                           {"res_wool.png", Wool},   {"res_cloth.png", Cloth},
                           {"res_pottery.png", Pottery}, {"res_iron.png", Iron}};
  for (const Entry& e : entries) {
    cairo_surface_t* s = NewSurface(kCardSize, kCardSize);
    cairo_t* cr = cairo_create(s);
    e.draw(cr);
    cairo_destroy(cr);
    out.push_back({e.file, s});
  }
}
