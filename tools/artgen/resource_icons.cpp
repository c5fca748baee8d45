// One 36 x 36 icon per resource, drawn on a transparent ground to sit on the resource card.
#include <cmath>

#include "art.h"

namespace {

// Sets the source colour only and paints nothing. The colour stays in force until the next call
// that sets one, so it has to come before the fill or stroke it is meant for.
void Rgb3(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r, g, b); }

// Fills the current path with the colour already set, then strokes the same path in r, g, b.
// Callers therefore build the path, set the fill colour and call this last. Afterwards the path is
// empty, the line width is 1 and the outline colour is the current source. The stroke is centred
// on the path, so half a pixel falls outside the shape.
void Outline(cairo_t* cr, double r, double g, double b) {
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Adds an ellipse to the path without painting it, by scaling a unit circle. rx and ry must not be
// zero, since cairo rejects a scale that cannot be inverted.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Without a new sub-path, cairo would join an existing current point to the start of the arc
  // with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Restoring drops the scale but keeps the path, so a later stroke has an even width all round.
  cairo_restore(cr);
}

void Wood(cairo_t* cr) {  // 木: three stacked logs
  // Neighbouring centres are about 14 apart and each log reaches 7 with its outline, so the logs
  // just touch.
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
    // The highlight is inset by one pixel to clear the inner half of the outline: the first block
    // gets x 6 to 17, y 21 to 23.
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
  // The head spans y -10 to -3 and the handle starts at -4, so painting the head second hides the
  // joint.
  cairo_rectangle(cr, -8, -10, 16, 7);
  Rgb3(cr, 0.50, 0.52, 0.56);
  Outline(cr, 0.2, 0.2, 0.24);
  // Undoes the first turn; otherwise the saw's 0.7 would cancel the -0.7 and its centre would be
  // moved twice.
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
  // One stroke paints both binding cords, as each move_to began a separate line.
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // The ears start at x 12, 18 and 24; each is stroked before its grain is added, because the
    // stroke empties the path.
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
  // The loose end reuses the strands' colour and line width, and starts just outside the ball's
  // outline.
  cairo_move_to(cr, 28, 27);
  cairo_curve_to(cr, 32, 31, 30, 34, 34, 33);
  cairo_stroke(cr);
}

void Cloth(cairo_t* cr) {  // 布: a folded bolt of indigo cloth
  const double colors[][3] = {{0.20, 0.30, 0.65}, {0.85, 0.30, 0.40}, {0.25, 0.35, 0.72}};
  for (int i = 0; i < 3; ++i) {
    // The layers are 7 high and 7 apart, at y 24, 17 and 10, each one pixel narrower on both sides
    // than the one below.
    double y = 24 - i * 7;
    cairo_rectangle(cr, 6 + i, y, 24 - 2 * i, 7);
    Rgb3(cr, colors[i][0], colors[i][1], colors[i][2]);
    Outline(cr, 0.12, 0.12, 0.25);
  }
  Rgb3(cr, 0.95, 0.95, 0.98);
  cairo_set_line_width(cr, 1);
  // Gives dots at x 10, 15, 20 and 25, halfway up the bottom layer, which spans y 24 to 31.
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
  // The mouth spans x 13 to 23, exactly the neck's width, and covers the straight top edge of the
  // body.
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
    // Relies on the line width of 1 that Outline leaves behind.
    cairo_stroke(cr);
  };
  ingot(4, 24);
  ingot(18, 24);
  ingot(11, 16);
  ingot(11, 8);
}

void Paper(cairo_t* cr) {  // 紙: a stack of sheets, the top one turned a little
  for (int i = 0; i < 3; ++i) {
    // Each sheet is 5 high but only 3 above the last, so it hides the upper 2 pixels of the one
    // beneath.
    cairo_rectangle(cr, 6, 24 - i * 3, 24, 5);
    Rgb3(cr, 0.94 - i * 0.02, 0.92 - i * 0.02, 0.84);
    Outline(cr, 0.55, 0.52, 0.45);
  }
  cairo_save(cr);
  cairo_translate(cr, 18, 12);
  cairo_rotate(cr, -0.18);
  cairo_rectangle(cr, -12, -8, 24, 14);
  Rgb3(cr, 0.99, 0.98, 0.94);
  Outline(cr, 0.55, 0.52, 0.45);
  Rgb3(cr, 0.78, 0.76, 0.70);
  cairo_set_line_width(cr, 0.8);
  for (int line = 0; line < 3; ++line) {
    // Measured in the turned sheet's own coordinates, so the writing tilts with it; the lines end
    // at x 8, 5 and 2.
    cairo_move_to(cr, -8, -4 + line * 3.5);
    cairo_line_to(cr, 8 - line * 3, -4 + line * 3.5);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Sake(cairo_t* cr) {  // 酒: a white flask with a blue band and a little cup
  cairo_move_to(cr, 13, 4);
  cairo_line_to(cr, 17, 4);
  cairo_curve_to(cr, 17, 10, 26, 14, 25, 23);
  cairo_curve_to(cr, 24, 30, 20, 32, 15, 32);
  cairo_curve_to(cr, 10, 32, 6, 30, 5, 23);
  cairo_curve_to(cr, 4, 14, 13, 10, 13, 4);
  cairo_close_path(cr);
  Rgb3(cr, 0.95, 0.93, 0.86);
  Outline(cr, 0.45, 0.42, 0.38);
  // Kept narrower than the body at this height, so the band's square ends do not cross the curved
  // outline.
  cairo_rectangle(cr, 7.5, 17, 15, 3.5);
  Rgb3(cr, 0.20, 0.32, 0.65);
  cairo_fill(cr);
  cairo_move_to(cr, 24, 26);
  cairo_line_to(cr, 33, 26);
  cairo_line_to(cr, 31, 32);
  cairo_line_to(cr, 26, 32);
  cairo_close_path(cr);
  Rgb3(cr, 0.95, 0.93, 0.86);
  Outline(cr, 0.45, 0.42, 0.38);
  // The surface of the drink spans x 24 to 33, the full width of the cup's rim.
  Ellipse(cr, 28.5, 26, 4.5, 1.3);
  Rgb3(cr, 0.60, 0.72, 0.85);
  cairo_fill(cr);
}

void Silk(cairo_t* cr) {  // 絹: a lustrous roll of silk with two cocoons
  cairo_rectangle(cr, 8, 9, 20, 16);
  // The gradient runs from y 9 to 25, the top and bottom of the roll, so its end colours fall on
  // the edges.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 9, 0, 25);
  cairo_pattern_add_color_stop_rgb(sheen, 0, 0.92, 0.80, 0.85);
  cairo_pattern_add_color_stop_rgb(sheen, 0.4, 1.0, 0.96, 0.97);
  cairo_pattern_add_color_stop_rgb(sheen, 1, 0.80, 0.62, 0.70);
  cairo_set_source(cr, sheen);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this one can be released before the
  // stroke.
  cairo_pattern_destroy(sheen);
  cairo_set_source_rgb(cr, 0.55, 0.38, 0.46);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Centred on the roll's right edge and as tall as the roll, so it reads as the round end.
  Ellipse(cr, 28, 17, 3.5, 8);
  Rgb3(cr, 0.90, 0.76, 0.82);
  Outline(cr, 0.55, 0.38, 0.46);
  Ellipse(cr, 28, 17, 1.2, 2.5);
  Rgb3(cr, 0.60, 0.44, 0.50);
  cairo_fill(cr);
  for (double x : {11.0, 21.0}) {
    Ellipse(cr, x, 29, 4.5, 3);
    Rgb3(cr, 0.98, 0.96, 0.88);
    Outline(cr, 0.62, 0.58, 0.50);
  }
}

void Lacquer(cairo_t* cr) {  // 漆器: a red lacquered bowl under a black lid with a gold rim
  cairo_move_to(cr, 5, 19);
  cairo_curve_to(cr, 6, 29, 12, 32, 18, 32);
  cairo_curve_to(cr, 24, 32, 30, 29, 31, 19);
  cairo_close_path(cr);
  Rgb3(cr, 0.78, 0.14, 0.10);
  Outline(cr, 0.35, 0.05, 0.04);
  cairo_move_to(cr, 6, 18);
  cairo_curve_to(cr, 8, 9, 14, 7, 18, 7);
  cairo_curve_to(cr, 22, 7, 28, 9, 30, 18);
  cairo_close_path(cr);
  Rgb3(cr, 0.12, 0.10, 0.10);
  Outline(cr, 0.02, 0.02, 0.02);
  Ellipse(cr, 18, 6, 3.5, 1.6);
  Rgb3(cr, 0.12, 0.10, 0.10);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.90, 0.72, 0.25);
  cairo_set_line_width(cr, 1.4);
  // The rim is painted last: 1.4 wide at y 18.5, it covers the gap between the lid's edge at 18
  // and the bowl's at 19.
  cairo_move_to(cr, 5, 18.5);
  cairo_line_to(cr, 31, 18.5);
  cairo_stroke(cr);
  Ellipse(cr, 12, 12, 1.5, 2.5);
  Rgb3(cr, 0.45, 0.42, 0.40);
  cairo_fill(cr);
}

}  // namespace

// Appends one picture per table entry, in table order, leaving what is already in the list. The
// drawing functions use fixed coordinates for a 36-pixel square, so a different kCardSize would
// not scale them.
void AddResourceIcons(std::vector<Picture>& out) {
  struct Entry {
    const char* file;
    void (*draw)(cairo_t*);
  };
  const Entry entries[] = {{"res_wood.png", Wood},   {"res_stone.png", Stone},
                           {"res_tools.png", Tools}, {"res_food.png", Food},
                           {"res_wool.png", Wool},   {"res_cloth.png", Cloth},
                           {"res_pottery.png", Pottery}, {"res_iron.png", Iron},
                           {"res_paper.png", Paper}, {"res_sake.png", Sake},
                           {"res_silk.png", Silk},   {"res_lacquer.png", Lacquer}};
  for (const Entry& e : entries) {
    cairo_surface_t* s = NewSurface(kCardSize, kCardSize);
    // A fresh context for each icon keeps colours, line widths and paths from carrying over to the
    // next.
    cairo_t* cr = cairo_create(s);
    e.draw(cr);
    cairo_destroy(cr);
    // The surface is not destroyed here, because the picture in the list still refers to it.
    out.push_back({e.file, s});
  }
}
