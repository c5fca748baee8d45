// The side panel and its buttons. Sizes follow the panel layout: tabs 50 x 26 (three fit
// between x 450 and 630), cards 36 x 36 (four a row), buttons no taller than their rows allow.
#include <cmath>

#include "art.h"

namespace {

// Draws the side panel, its button strips and its small icons with cairo. A picture function makes
// a surface, draws on it through a context of its own, destroys the context and returns the
// surface, which AddInterface appends to the caller's list. The helpers act on the context they
// are given: Fill uses up the current path, while Ink changes pen settings that last until they
// are set again or restored. Strips hold equal frames side by side, so the order of the frames is
// part of the picture.
void Fill(cairo_t* cr, double r, double g, double b, double a = 1.0) {
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_fill(cr);
}

// A raised wooden button face filling (x, y, w, h).
void ButtonFace(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b) {
  // The half-pixel inset centres the one-pixel border on pixels: at x + 0.5 it covers just the
  // column from x to x + 1, so it stays sharp and inside the frame.
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 5);
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, y, 0, y + h);
  // Light at the top and dark at the bottom look raised: the chips' red of 0.78 runs from 0.975
  // down to 0.624.
  cairo_pattern_add_color_stop_rgb(grad, 0, std::min(1.0, r * 1.25), std::min(1.0, g * 1.25),
                                   std::min(1.0, b * 1.25));
  cairo_pattern_add_color_stop_rgb(grad, 1, r * 0.8, g * 0.8, b * 0.8);
  cairo_set_source(cr, grad);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(grad);
  cairo_set_source_rgb(cr, r * 0.45, g * 0.45, b * 0.45);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void Ink(cairo_t* cr, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

cairo_surface_t* SidePanel() {
  cairo_surface_t* s = NewSurface(200, 480);
  cairo_t* cr = cairo_create(s);
  // washi-paper panel with a dark wooden frame
  cairo_rectangle(cr, 0, 0, 200, 480);
  Fill(cr, 0.33, 0.24, 0.16);
  cairo_rectangle(cr, 4, 4, 192, 472);
  Fill(cr, 0.24, 0.20, 0.17);
  // Pending drawing must reach the pixel memory before the loop writes to it directly, and cairo
  // must be told of the change before it draws again.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 4; y < 476; ++y)
    for (int x = 4; x < 196; ++x) {
      auto* px = reinterpret_cast<unsigned*>(data + y * stride) + x;
      // One offset for all three channels shifts the brightness, and x / 2 gives neighbouring
      // pairs of pixels the same grain. A Noise value of 0.37 gives k = -2 and the colour 0x38,
      // 0x2f, 0x27.
      int k = static_cast<int>(Noise(5, x / 2, y) * 10) - 5;
      int r = 0x3a + k, g = 0x31 + k, b = 0x29 + k;
      *px = 0xff000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
    }
  cairo_surface_mark_dirty(s);
  // separators under the tab row and above the bottom line
  cairo_set_source_rgba(cr, 0.85, 0.72, 0.48, 0.5);
  cairo_set_line_width(cr, 1);
  // At half-pixel heights a one-pixel line fills a single row, here 65 and 425.
  for (double y : {65.5, 425.5}) {
    cairo_move_to(cr, 8, y);
    cairo_line_to(cr, 192, y);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 0.5, 0.5, 199, 479);
  cairo_set_source_rgb(cr, 0.15, 0.10, 0.06);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* ResourceBack() {
  cairo_surface_t* s = NewSurface(kCardSize, kCardSize);
  cairo_t* cr = cairo_create(s);
  RoundedRect(cr, 0.5, 0.5, kCardSize - 1, kCardSize - 1, 4);
  cairo_set_source_rgb(cr, 0.93, 0.88, 0.76);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.55, 0.42, 0.28);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return s;
}

void HomeIcon(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 9, cy);
  cairo_line_to(cr, cx, cy - 8);
  cairo_line_to(cr, cx + 9, cy);
  cairo_close_path(cr);
  Fill(cr, 0.75, 0.25, 0.18);
  cairo_rectangle(cr, cx - 6, cy, 12, 8);
  Fill(cr, 0.96, 0.93, 0.85);
  cairo_rectangle(cr, cx - 2, cy + 3, 4, 5);
  Fill(cr, 0.35, 0.22, 0.12);
}

void GoodsIcon(cairo_t* cr, double cx, double cy) {
  // two stacked crates and a sack
  cairo_rectangle(cr, cx - 10, cy - 1, 9, 9);
  Fill(cr, 0.72, 0.50, 0.26);
  cairo_rectangle(cr, cx - 7, cy - 9, 9, 8);
  Fill(cr, 0.80, 0.58, 0.30);
  cairo_set_source_rgb(cr, 0.4, 0.26, 0.12);
  cairo_set_line_width(cr, 1);
  // Fill used up the crate paths, so they are laid again for the outlines.
  cairo_rectangle(cr, cx - 10, cy - 1, 9, 9);
  cairo_rectangle(cr, cx - 7, cy - 9, 9, 8);
  cairo_stroke(cr);
  cairo_arc(cr, cx + 6, cy + 3, 5.5, 0, 2 * M_PI);
  Fill(cr, 0.90, 0.84, 0.66);
  cairo_rectangle(cr, cx + 4, cy - 4, 4, 3);
  Fill(cr, 0.60, 0.45, 0.28);
}

// Walks round in 16 steps of pi / 8, with radius 10 and 7.5 by turns. A step spans pi / 16 to
// either side of its angle, so it ends where the next begins and the line between them is a
// tooth's flank.
void GearIcon(cairo_t* cr, double cx, double cy) {
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    double t = M_PI * i / teeth;
    double r = (i % 2 == 0) ? 10 : 7.5;
    double t0 = t - M_PI / teeth / 2, t1 = t + M_PI / teeth / 2;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(t0), cy + r * std::sin(t0));
    cairo_line_to(cr, cx + r * std::cos(t0), cy + r * std::sin(t0));
    cairo_line_to(cr, cx + r * std::cos(t1), cy + r * std::sin(t1));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // Runs against the outline's direction, so the windings cancel and the default fill rule leaves
  // a hole. The new sub-path keeps cairo from joining the two with a line.
  cairo_arc_negative(cr, cx, cy, 3.5, 2 * M_PI, 0);
  Fill(cr, 0.55, 0.58, 0.62);
}

cairo_surface_t* InfoChips() {
  cairo_surface_t* s = NewSurface(3 * kTabWidth, kTabHeight);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < 3; ++i) {
    double x = i * kTabWidth;
    ButtonFace(cr, x, 0, kTabWidth, kTabHeight, 0.78, 0.66, 0.46);
    double cx = x + kTabWidth / 2.0, cy = kTabHeight / 2.0 + 1;
    if (i == 0) HomeIcon(cr, cx, cy);
    if (i == 1) GoodsIcon(cr, cx, cy);
    if (i == 2) GearIcon(cr, cx, cy);
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* Money() {
  cairo_surface_t* s = NewSurface(16, 16);
  cairo_t* cr = cairo_create(s);
  // a koban: an upright gold oval with stamped lines
  cairo_save(cr);
  cairo_translate(cr, 8, 8);
  cairo_scale(cr, 5.6, 7.4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path keeps its oval shape, 11.2 by 14.8, after the restore, while the stroke below gets an
  // even pen instead of a stretched one.
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0.97, 0.80, 0.25);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.55, 0.38, 0.05);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.72, 0.52, 0.10);
  for (double y : {5.5, 8.5, 11.5}) {
    cairo_move_to(cr, 5, y);
    cairo_line_to(cr, 11, y);
  }
  cairo_stroke(cr);
  cairo_destroy(cr);
  return s;
}

// A curved arrow turning the map; `left` points anticlockwise.
void TurnArrow(cairo_t* cr, double cx, double cy, bool left) {
  // The arrow below is drawn clockwise; -1 mirrors it about its vertical axis.
  double dir = left ? -1 : 1;
  Ink(cr, 2.6);
  cairo_set_source_rgb(cr, 0.98, 0.96, 0.90);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, dir, 1);
  // With y pointing down, angles from pi to 2 pi pass over the top, so the arc ends on the right,
  // near (6.9, 0.9), where the head is laid.
  cairo_arc(cr, 0, 2, 7, M_PI * 1.05, M_PI * 1.95);
  cairo_stroke(cr);
  cairo_move_to(cr, 10, -1);
  cairo_line_to(cr, 6.5, 6);
  cairo_line_to(cr, 2, 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

cairo_surface_t* Rotate() {
  const int w = 50, h = 22;
  cairo_surface_t* s = NewSurface(2 * w, h);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < 2; ++i) {
    ButtonFace(cr, i * w, 0, w, h, 0.36, 0.52, 0.66);
    TurnArrow(cr, i * w + w / 2.0, h / 2.0 + 1, i == 0);
  }
  cairo_destroy(cr);
  return s;
}

// Digits drawn as strokes in a 6 x 10 box at (x, y).
void Digit(cairo_t* cr, int d, double x, double y) {
  // Adds a path and leaves the stroke to the caller. Just 0, 1 and 5 have shapes; another digit
  // adds nothing.
  switch (d) {
    case 0:
      cairo_save(cr);
      cairo_translate(cr, x + 3, y + 5);
      cairo_scale(cr, 3, 5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      break;
    case 1:
      cairo_move_to(cr, x + 1, y + 2);
      cairo_line_to(cr, x + 3.5, y);
      cairo_line_to(cr, x + 3.5, y + 10);
      break;
    case 5:
      cairo_move_to(cr, x + 6, y);
      cairo_line_to(cr, x + 0.5, y);
      cairo_line_to(cr, x + 0.5, y + 4.5);
      cairo_curve_to(cr, x + 4, y + 2.5, x + 6.5, y + 4.5, x + 6, y + 7);
      cairo_curve_to(cr, x + 5.5, y + 10.5, x + 1.5, y + 10.5, x, y + 8.5);
      break;
  }
}

cairo_surface_t* NumChips() {
  const int w = kCardSize, h = 28;
  cairo_surface_t* s = NewSurface(3 * w, h);
  cairo_t* cr = cairo_create(s);
  // The digits of each chip, -1 standing for no second one: the chips read 1, 5 and 10.
  const int values[3][2] = {{1, -1}, {5, -1}, {1, 0}};
  for (int i = 0; i < 3; ++i) {
    ButtonFace(cr, i * w, 0, w, h, 0.80, 0.68, 0.38);
    // Centres the text: one digit is 6 wide and starts 3 left of the middle; two take 6 + 2 + 6 =
    // 14 and start 7 left.
    double x = i * w + (values[i][1] < 0 ? w / 2.0 - 3 : w / 2.0 - 7);
    Ink(cr, 2.2);
    cairo_set_source_rgb(cr, 0.25, 0.15, 0.05);
    Digit(cr, values[i][0], x, 9);
    // The stroke also empties the path; otherwise a line would join the end of the 1 to the 0 of
    // 10.
    cairo_stroke(cr);
    if (values[i][1] >= 0) {
      Digit(cr, values[i][1], x + 8, 9);
      cairo_stroke(cr);
    }
  }
  cairo_destroy(cr);
  return s;
}

// Evolution toggle: a growing sprout while evolution is on, the same sprout barred when off.
cairo_surface_t* PermEvolve() {
  const int w = 50, h = 24;
  cairo_surface_t* s = NewSurface(2 * w, h);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < 2; ++i) {
    bool on = i == 0;
    ButtonFace(cr, i * w, 0, w, h, on ? 0.36 : 0.45, on ? 0.62 : 0.45, on ? 0.32 : 0.45);
    double cx = i * w + w / 2.0, cy = h / 2.0;
    Ink(cr, 2);
    cairo_set_source_rgb(cr, on ? 0.85 : 0.75, on ? 1.0 : 0.75, on ? 0.7 : 0.75);
    cairo_move_to(cr, cx, cy + 8);
    cairo_line_to(cr, cx, cy - 4);
    cairo_stroke(cr);
    cairo_save(cr);
    // Both leaves share one path. The line cairo adds from the first oval to the second is
    // retraced when the path closes, so it adds nothing to the fill, though a stroke would show
    // it.
    cairo_translate(cr, cx - 4.5, cy - 3);
    cairo_scale(cr, 4.5, 2.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + 4.5, cy - 6);
    cairo_scale(cr, 4.5, 2.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    // up arrows beside the sprout for "grows"; a bar for "held"
    if (on) {
      for (double ax : {cx - 14, cx + 14}) {
        cairo_move_to(cr, ax - 4, cy + 1);
        cairo_line_to(cr, ax, cy - 4);
        cairo_line_to(cr, ax + 4, cy + 1);
        cairo_stroke(cr);
      }
    } else {
      Ink(cr, 2.6);
      cairo_set_source_rgb(cr, 0.85, 0.18, 0.15);
      cairo_move_to(cr, cx - 12, cy + 8);
      cairo_line_to(cr, cx + 12, cy - 8);
      cairo_stroke(cr);
    }
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* Erase() {
  const int w = 50, h = 24;
  cairo_surface_t* s = NewSurface(w, h);
  cairo_t* cr = cairo_create(s);
  ButtonFace(cr, 0, 0, w, h, 0.72, 0.28, 0.22);
  // a wooden mallet knocking down a little house
  double cx = w / 2.0, cy = h / 2.0;
  cairo_move_to(cr, cx - 2, cy - 1);
  cairo_line_to(cr, cx + 6, cy - 7);
  cairo_line_to(cr, cx + 14, cy - 1);
  cairo_close_path(cr);
  Fill(cr, 0.95, 0.88, 0.75);
  cairo_rectangle(cr, cx, cy - 1, 12, 8);
  Fill(cr, 0.95, 0.88, 0.75);
  Ink(cr, 2.4);
  cairo_set_source_rgb(cr, 0.45, 0.30, 0.15);
  cairo_move_to(cr, cx - 14, cy + 8);
  cairo_line_to(cr, cx - 5, cy - 3);
  cairo_stroke(cr);
  // The head is drawn about the handle's upper end and turned by -0.87 radians, close to the
  // handle's slope of 11 up over 9 across.
  cairo_save(cr);
  cairo_translate(cr, cx - 5, cy - 3);
  cairo_rotate(cr, -0.87);
  cairo_rectangle(cr, -6, -4, 12, 8);
  cairo_restore(cr);
  Fill(cr, 0.62, 0.44, 0.24);
  cairo_destroy(cr);
  return s;
}

}  // namespace

// Appends without clearing, so pictures already in the list stay. The list takes over the
// surfaces, which main.cpp releases with FreePictures. The names are the files artgen writes and
// verifies, so a renamed picture is reported as missing until the directory is written again.
void AddInterface(std::vector<Picture>& out) {
  out.push_back({"side.png", SidePanel()});
  out.push_back({"resourceback.png", ResourceBack()});
  out.push_back({"infochip.png", InfoChips()});
  out.push_back({"money.png", Money()});
  out.push_back({"rotate.png", Rotate()});
  out.push_back({"numchip.png", NumChips()});
  out.push_back({"permevolve.png", PermEvolve()});
  out.push_back({"erase.png", Erase()});
}
