// Terrain chips, written pixel by pixel so the diamonds tile without seams:
// chip 0 a pond, chip 1 the grass every map cell shows.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art.h"

namespace {

struct Color8 {
  int r, g, b;
};

void Put(unsigned char* row, int x, Color8 c) {
  auto* px = reinterpret_cast<std::uint32_t*>(row) + x;
  *px = 0xff000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | std::uint32_t(c.b);
}

Color8 Shade(Color8 c, double k) {
  auto f = [k](int v) { return std::clamp(static_cast<int>(std::lround(v * k)), 0, 255); };
  return {f(c.r), f(c.g), f(c.b)};
}

// One chip at column `left` of the sheet. The top face holds the pixels whose centre lies in
// the diamond; the side faces hang below the lower edges, left lit and right in shade.
void DrawChip(cairo_surface_t* s, int left, Color8 top, Color8 side, unsigned seed, bool water) {
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  const double hw = kChipWidth / 2.0, hl = kChipLength / 2.0;
  for (int y = 0; y < kChipLength + kChipHeight; ++y) {
    for (int x = 0; x < kChipWidth; ++x) {
      double cx = x + 0.5, cy = y + 0.5;
      double dx = std::fabs(cx - hw) / hw;
      double inTop = dx + std::fabs(cy - hl) / hl;
      Color8 c;
      if (inTop < 1.0) {
        double n = Noise(seed, x, y);
        double k = 0.93 + 0.12 * n;
        if (water) {
          // gentle ripples across the pond
          k = 0.95 + 0.08 * std::sin((cx * 0.35 + cy * 0.9) + 3 * n);
        } else if (n > 0.93) {
          k = 1.18;  // a blade of grass catching the light
        } else if (n < 0.05) {
          k = 0.80;
        }
        // a faint rim along the upper edges keeps cells readable
        if (inTop > 0.94 && cy < hl) k *= 1.05;
        if (inTop > 0.94 && cy >= hl) k *= 0.92;
        c = Shade(top, k);
      } else {
        // side face: below the diamond's lower edges, above the same edges moved down
        double lowerEdge = hl + hl * (1.0 - dx);  // y of the top face's lower edge at this x
        if (cy <= lowerEdge || cy >= lowerEdge + kChipHeight) continue;
        double depth = (cy - lowerEdge) / kChipHeight;
        double k = (cx < hw ? 0.92 : 0.70) * (1.0 - 0.18 * depth);
        k *= 0.95 + 0.1 * Noise(seed + 7, x, y);
        Color8 face = side;
        if (!water && cy - lowerEdge < 3) face = Shade(top, 0.8);  // turf over the soil
        c = Shade(face, k);
      }
      Put(data + y * stride, left + x, c);
    }
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace

void AddTerrain(std::vector<Picture>& out) {
  cairo_surface_t* s = NewSurface(2 * kChipWidth, kChipLength + kChipHeight);
  DrawChip(s, 0, {70, 130, 190}, {120, 96, 70}, 11, true);
  DrawChip(s, kChipWidth, {104, 162, 74}, {128, 96, 62}, 23, false);
  out.push_back({"Chip.png", s});
}
