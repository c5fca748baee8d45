// Building strips (four equal frames, directions 0..3) and catalogue thumbnails.
// Each frame is bottom-centred on the anchor cell's bottom corner, as the map view draws it.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "building_models.h"

namespace {

// Renders the building models into two kinds of surface, a strip of four direction frames and a
// square thumbnail, and hands both to the picture list, which owns them from then on. FrameSize
// governs both: the strip draws at full size, clipped so one direction cannot spill into the next
// frame, while the thumbnail shrinks direction 0 to fit its card. The surface, path and noise
// helpers declared in art.h are defined here too.
cairo_surface_t* Strip(const Model& m) {
  int w, h;
  FrameSize(m, &w, &h);
  cairo_surface_t* s = NewSurface(4 * w, h);
  cairo_t* cr = cairo_create(s);
  for (int d = 0; d < 4; ++d) {
    cairo_save(cr);
    cairo_rectangle(cr, d * w, 0, w, h);
    cairo_clip(cr);
    DrawModel(cr, m, d, d * w + w / 2.0, h);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* Thumbnail(const Model& m) {
  int w, h;
  FrameSize(m, &w, &h);
  cairo_surface_t* s = NewSurface(kCardSize, kCardSize);
  cairo_t* cr = cairo_create(s);
  RoundedRect(cr, 0.5, 0.5, kCardSize - 1, kCardSize - 1, 4);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kCardSize);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.80, 0.90, 0.96);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.56, 0.74, 0.46);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_set_source_rgb(cr, 0.30, 0.24, 0.16);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double room = kCardSize - 4;
  // One scale serves both axes, set by the tighter side: room is 32, so a 64 x 80 frame gets k =
  // 0.4.
  double k = std::min(room / w, room / h);
  cairo_save(cr);
  // Lifts the base by half the unused height, so wide models sit centred.
  cairo_translate(cr, kCardSize / 2.0, kCardSize - 2 - (room - h * k) / 2);
  cairo_scale(cr, k, k);
  DrawModel(cr, m, 0, 0, 0);
  cairo_restore(cr);
  cairo_destroy(cr);
  return s;
}

}  // namespace

void AddBuildings(std::vector<Picture>& out) {
  for (const BuildingArt& art : BuildingModels()) {
    out.push_back({art.file + ".png", Strip(art.model)});
    out.push_back({art.file + "_s.png", Thumbnail(art.model)});
  }
}

cairo_surface_t* NewSurface(int width, int height) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path, cairo would join any current point to the first arc with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

double Noise(unsigned seed, int x, int y) {
  unsigned h = seed * 0x9e3779b9u ^ (unsigned(x) * 0x85ebca6bu) ^ (unsigned(y) * 0xc2b2ae35u);
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  // Keeps 24 bits and divides by 2^24, so the result stays below 1.
  return (h & 0xffffff) / double(0x1000000);
}

void FreePictures(std::vector<Picture>& pictures) {
  for (Picture& p : pictures) cairo_surface_destroy(p.surface);
  // Dropping the entries makes a second call harmless.
  pictures.clear();
}
