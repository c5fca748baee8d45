// The annotated picture of the modder's guide (docs/modding-layouts.png): the shipped terrain
// chip with the three config.txt sizes marked on it, the chip sheet with its tile numbers, a
// building strip cut into its four direction frames, a thumbnail and a goods icon on their card.
// Drawn from the same surfaces as the content, so the picture can never disagree with it.
#include "guide_picture.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kCanvasWidth = 960, kCanvasHeight = 600;

const Picture* Find(const std::vector<Picture>& pictures, const std::string& file) {
  for (const Picture& p : pictures)
    if (p.file == file) return &p;
  return nullptr;
}

int Width(const Picture& p) { return cairo_image_surface_get_width(p.surface); }
int Height(const Picture& p) { return cairo_image_surface_get_height(p.surface); }

// Paints `part` of a picture (x, y, w, h in its pixels) `scale` times larger at (left, top),
// pixel for pixel, on a checkerboard so transparent pixels show as such.
void Enlarged(cairo_t* cr, const Picture& p, double left, double top, int scale, int x = 0,
              int y = 0, int w = -1, int h = -1) {
  if (w < 0) w = Width(p);
  if (h < 0) h = Height(p);
  for (int cy = 0; cy < h * scale; cy += 6)
    for (int cx = 0; cx < w * scale; cx += 6) {
      double shade = ((cx / 6 + cy / 6) % 2) ? 0.86 : 0.94;
      cairo_set_source_rgb(cr, shade, shade, shade);
      cairo_rectangle(cr, left + cx, top + cy, 6, 6);
      cairo_fill(cr);
    }
  cairo_save(cr);
  cairo_rectangle(cr, left, top, w * scale, h * scale);
  cairo_clip(cr);
  cairo_translate(cr, left, top);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, p.surface, -x, -y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Label(cairo_t* cr, double x, double y, const std::string& text, double size = 14,
           bool bold = false) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

void Ink(cairo_t* cr) { cairo_set_source_rgb(cr, 0.8, 0.1, 0.1); }

// A measuring line from (x0, y0) to (x1, y1) with end ticks across it.
void Dimension(cairo_t* cr, double x0, double y0, double x1, double y1) {
  Ink(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  bool across = y0 == y1;
  for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
    cairo_move_to(cr, across ? x : x - 5, across ? y - 5 : y);
    cairo_line_to(cr, across ? x : x + 5, across ? y + 5 : y);
  }
  cairo_stroke(cr);
}

void Frame(cairo_t* cr, double x, double y, double w, double h) {
  Ink(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_rectangle(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5);
  cairo_stroke(cr);
}

// One chip of the sheet, with Chip_Width across, Chip_Length down the top face and
// Chip_Height down the side face.
void DrawChip(cairo_t* cr, const Picture& chips, double left, double top) {
  constexpr int kScale = 4;
  Label(cr, left, top - 34, "config.txt: one terrain chip", 16, true);
  Label(cr, left, top - 14, "(tile 1 of img/Chip.png, 4x)");
  Enlarged(cr, chips, left, top, kScale, kChipWidth, 0, kChipWidth, kChipLength + kChipHeight);
  const double w = kChipWidth * kScale, l = kChipLength * kScale, h = kChipHeight * kScale;
  // The diamond top face.
  Ink(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, left + w / 2, top);
  cairo_line_to(cr, left + w, top + l / 2);
  cairo_line_to(cr, left + w / 2, top + l);
  cairo_line_to(cr, left, top + l / 2);
  cairo_close_path(cr);
  cairo_stroke(cr);
  Dimension(cr, left, top + l + h + 14, left + w, top + l + h + 14);
  Label(cr, left + w / 2 - 70, top + l + h + 34, "Chip_Width = 64");
  Dimension(cr, left + w + 14, top, left + w + 14, top + l);
  Label(cr, left + w + 24, top + l / 2 + 5, "Chip_Length = 32 (top face)");
  Dimension(cr, left + w + 14, top + l, left + w + 14, top + l + h);
  Label(cr, left + w + 24, top + l + h / 2 + 5, "Chip_Height = 16 (side)");
}

void DrawSheet(cairo_t* cr, const Picture& chips, double left, double top) {
  constexpr int kScale = 2;
  Label(cr, left, top - 34, "img/Chip.png", 16, true);
  Label(cr, left, top - 14, "Chip_Variety = 2 tiles in one row (2x)");
  Enlarged(cr, chips, left, top, kScale);
  const int tiles = Width(chips) / kChipWidth;
  for (int i = 0; i < tiles; ++i) {
    Frame(cr, left + i * kChipWidth * kScale, top, kChipWidth * kScale, Height(chips) * kScale);
    Label(cr, left + i * kChipWidth * kScale + 6, top + Height(chips) * kScale + 18,
          "tile " + std::to_string(i) + (i == 1 ? ": every map cell" : ""));
  }
}

void DrawStrip(cairo_t* cr, const Picture& strip, double left, double top) {
  constexpr int kScale = 2;
  Label(cr, left, top - 34, "building.xml <img>: a building strip", 16, true);
  Label(cr, left, top - 14, "four frames of equal width, one per direction (2x)");
  Enlarged(cr, strip, left, top, kScale);
  const int frame = Width(strip) / 4;
  for (int i = 0; i < 4; ++i) {
    Frame(cr, left + i * frame * kScale, top, frame * kScale, Height(strip) * kScale);
    Label(cr, left + i * frame * kScale + 6, top + Height(strip) * kScale + 18,
          "direction " + std::to_string(i));
  }
  char note[96];
  std::snprintf(note, sizeof note, "%s: %d x %d, so each frame is %d x %d; drawn bottom-centred",
                strip.file.c_str(), Width(strip), Height(strip), frame, Height(strip));
  Label(cr, left, top + Height(strip) * kScale + 40, note);
}

void DrawCard(cairo_t* cr, const Picture& picture, const std::string& caption, double left,
              double top) {
  constexpr int kScale = 3;
  Enlarged(cr, picture, left, top, kScale);
  Frame(cr, left, top, kCardSize * kScale, kCardSize * kScale);
  Label(cr, left, top + kCardSize * kScale + 18, caption);
}

}  // namespace

bool WriteGuidePicture(const std::vector<Picture>& pictures, const std::string& path) {
  const Picture* chips = Find(pictures, "Chip.png");
  const Picture* strip = Find(pictures, "minka.png");
  const Picture* thumb = Find(pictures, "minka_s.png");
  const Picture* icon = Find(pictures, "res_wood.png");
  if (!chips || !strip || !thumb || !icon) {
    std::fprintf(stderr, "artgen: a picture the guide shows is not drawn any more\n");
    return false;
  }
  cairo_surface_t* canvas = NewSurface(kCanvasWidth, kCanvasHeight);
  cairo_t* cr = cairo_create(canvas);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  DrawChip(cr, *chips, 30, 60);
  DrawSheet(cr, *chips, 620, 60);
  DrawCard(cr, *thumb, "<thumb> minka_s.png: at most 36 x 36", 620, 230);
  DrawCard(cr, *icon, "resource.xml <img>: at most 36 x 36", 620, 400);
  DrawStrip(cr, *strip, 30, 420);
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(canvas, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(canvas);
  if (!written) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
  return written;
}
