// Isometric drawing of building models: turning, projecting, culling, shading, painting order.
#include "iso_model.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds models out of boxes, roofs, flat quads and blobs, and paints them in the map's isometric
// view. The Add functions append pieces to a Model; FrameSize measures it over the four
// directions, and DrawModel sorts the pieces by DepthKey and paints them from back to front. Turn
// is shared by projection, lighting and depth, so the three agree on the direction. Faces must
// keep their outward winding, because DrawFace uses it to drop the hidden ones and Lighting to
// find which way they look.
constexpr double kHalfWidth = 32.0;   // half of Chip_Width
constexpr double kHalfLength = 16.0;  // half of Chip_Length
// A square cell drawn 64 wide across its diagonal has sides of 64 / sqrt(2), about 45.25.
constexpr double kCellMetric = 45.25; // a cell side in pixels, for lighting only
constexpr double kZMetric = 1.0 / 0.82;

// Turns model coordinates into offsets (u, v) from the anchor's bottom corner in map cells.
// Direction d is direction 0 turned anticlockwise d quarter turns on the map, so turning the map
// clockwise (direction - 1) shows the same building turned with it.
void Turn(int direction, int extentA, int extentB, double a, double b, double* u, double* v) {
  // The mask accepts any integer: -1 counts as 3 and 4 as 0. Points inside the footprint give u
  // and v of zero or less, so the model lies up-screen from the anchor corner. With extents 2 x 1,
  // point (0, 0) becomes (-2, -1), (0, -2), (0, 0) and (-1, 0) in directions 0 to 3.
  switch (direction & 3) {
    case 0: *u = a - extentA; *v = b - extentB; break;
    case 1: *u = -b; *v = a - extentA; break;
    case 2: *u = -a; *v = -b; break;
    default: *u = b - extentB; *v = -a; break;
  }
}

// The clamp is needed because Lighting can return slightly more than 1.
Rgb Scale(Rgb c, double k) {
  return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0),
          std::clamp(c.b * k, 0.0, 1.0)};
}

// Light from the upper left of the screen: left-facing walls lit, right-facing ones in shade.
double Lighting(const Projection& p, const std::vector<Point3>& pts) {
  // Sums over the edges (Newell's method) to get the polygon's normal; it copes with repeated
  // points, as in the pointed hip roof.
  double nu = 0, nv = 0, nz = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Point3& s = pts[i];
    const Point3& t = pts[(i + 1) % pts.size()];
    double su, sv, tu, tv;
    Turn(p.direction, p.extentA, p.extentB, s.a, s.b, &su, &sv);
    Turn(p.direction, p.extentA, p.extentB, t.a, t.b, &tu, &tv);
    su *= kCellMetric; sv *= kCellMetric; tu *= kCellMetric; tv *= kCellMetric;
    double sz = s.z * kZMetric, tz = t.z * kZMetric;
    nu += (sv - tv) * (sz + tz);
    nv += (sz - tz) * (su + tu);
    nz += (su - tu) * (sv + tv);
  }
  double len = std::sqrt(nu * nu + nv * nv + nz * nz);
  if (len == 0) return 1.0;
  const double lu = 0.50, lv = -0.12, lz = 0.86;
  double d = (nu * lu + nv * lv + nz * lz) / len;
  // Faces turned from the light keep 0.58. A flat top gets about 0.96, a wall facing +u (left on
  // screen) about 0.80, and one facing +v (right) 0.58.
  return 0.58 + 0.44 * std::max(0.0, d);
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The anchor corner lands on the origin. Going one cell towards smaller u moves 32 right and 16
// up, towards smaller v 32 left and 16 up. In a 1 x 1 model in direction 0, point (0, 0, 10) lands
// at x 0, y -42 from the origin.
void Projection::Map(const Point3& p, double* x, double* y) const {
  double u, v;
  Turn(direction, extentA, extentB, p.a, p.b, &u, &v);
  *x = originX + kHalfWidth * (v - u);
  *y = originY + kHalfLength * (u + v) - p.z;
}

// Makes the top and four walls; a bottom would never be seen from above. The returned reference
// points into m.pieces, so adding another piece can invalidate it: add panels to the box first.
Piece& AddBox(Model& m, double a0, double b0, double z0, double a1, double b1, double z1, Rgb color,
              Rgb top) {
  Piece piece;
  piece.faces.push_back({{{a0, b0, z1}, {a1, b0, z1}, {a1, b1, z1}, {a0, b1, z1}}, top});
  piece.faces.push_back({{{a1, b0, z0}, {a1, b1, z0}, {a1, b1, z1}, {a1, b0, z1}}, color});
  piece.faces.push_back({{{a0, b0, z0}, {a0, b0, z1}, {a0, b1, z1}, {a0, b1, z0}}, color});
  piece.faces.push_back({{{a0, b1, z0}, {a0, b1, z1}, {a1, b1, z1}, {a1, b1, z0}}, color});
  piece.faces.push_back({{{a0, b0, z0}, {a1, b0, z0}, {a1, b0, z1}, {a0, b0, z1}}, color});
  m.pieces.push_back(piece);
  return m.pieces.back();
}

// The piece doesn't store its bounds, so pass the ones given to AddBox. along0 and along1 are
// model coordinates (b on the A sides, a on the B sides), not offsets from a corner. Keep along0 <
// along1 and z0 < z1: reversing one pair flips the winding, and the panel vanishes from the
// visible wall.
void AddPanel(Piece& box, double a0, double b0, double a1, double b1, Side side, double along0,
              double along1, double z0, double z1, Rgb color) {
  const double e = 0.012;  // stands just proud of the wall
  Face f{{}, color};
  switch (side) {
    case Side::PlusA:
      f.points = {{a1 + e, along0, z0}, {a1 + e, along1, z0}, {a1 + e, along1, z1}, {a1 + e, along0, z1}};
      break;
    case Side::MinusA:
      f.points = {{a0 - e, along0, z0}, {a0 - e, along0, z1}, {a0 - e, along1, z1}, {a0 - e, along1, z0}};
      break;
    case Side::PlusB:
      f.points = {{along0, b1 + e, z0}, {along0, b1 + e, z1}, {along1, b1 + e, z1}, {along1, b1 + e, z0}};
      break;
    case Side::MinusB:
      f.points = {{along0, b0 - e, z0}, {along1, b0 - e, z0}, {along1, b0 - e, z1}, {along0, b0 - e, z1}};
      break;
  }
  box.faces.push_back(f);
}

namespace {

// Faces written for a roof whose ridge runs along a; `swap` mirrors them to run along b
// (mirroring flips the winding, so the vertex order is reversed too).
Face Oriented(std::vector<Point3> pts, Rgb color, bool swap) {
  if (swap) {
    for (auto& p : pts) std::swap(p.a, p.b);
    std::reverse(pts.begin(), pts.end());
  }
  return {pts, color};
}

}  // namespace

Piece& AddGableRoof(Model& m, double a0, double b0, double a1, double b1, double z0, double z1,
                    bool alongA, Rgb roof, Rgb gable) {
  bool swap = !alongA;
  // Works in swapped coordinates from here on; Oriented swaps the points back.
  if (swap) { std::swap(a0, b0); std::swap(a1, b1); }
  double bm = (b0 + b1) / 2;
  Piece piece;
  piece.faces.push_back(Oriented({{a0, b0, z0}, {a1, b0, z0}, {a1, bm, z1}, {a0, bm, z1}}, roof, swap));
  piece.faces.push_back(Oriented({{a1, b1, z0}, {a0, b1, z0}, {a0, bm, z1}, {a1, bm, z1}}, roof, swap));
  piece.faces.push_back(Oriented({{a0, b0, z0}, {a0, bm, z1}, {a0, b1, z0}}, gable, swap));
  piece.faces.push_back(Oriented({{a1, b0, z0}, {a1, b1, z0}, {a1, bm, z1}}, gable, swap));
  // The roof and a box without panels over the same rectangle have the same centre, so this small
  // bias paints the roof later.
  piece.depthBias = 0.01;
  m.pieces.push_back(piece);
  return m.pieces.back();
}

Piece& AddHipRoof(Model& m, double a0, double b0, double a1, double b1, double z0, double z1,
                  Rgb roof) {
  bool swap = (b1 - b0) > (a1 - a0);
  if (swap) { std::swap(a0, b0); std::swap(a1, b1); }
  // Insetting the ridge by half the shorter side gives all four slopes the same pitch. A 3 x 2
  // roof has r = 1 and a ridge 1 long; on a square the ridge shrinks to a point.
  double bm = (b0 + b1) / 2, r = (b1 - b0) / 2;
  Piece piece;
  piece.faces.push_back(Oriented({{a0, b0, z0}, {a1, b0, z0}, {a1 - r, bm, z1}, {a0 + r, bm, z1}}, roof, swap));
  piece.faces.push_back(Oriented({{a1, b1, z0}, {a0, b1, z0}, {a0 + r, bm, z1}, {a1 - r, bm, z1}}, roof, swap));
  piece.faces.push_back(Oriented({{a0, b0, z0}, {a0 + r, bm, z1}, {a0, b1, z0}}, roof, swap));
  piece.faces.push_back(Oriented({{a1, b0, z0}, {a1, b1, z0}, {a1 - r, bm, z1}}, roof, swap));
  piece.depthBias = 0.01;
  m.pieces.push_back(piece);
  return m.pieces.back();
}

Piece& AddGround(Model& m, double a0, double b0, double a1, double b1, double z, Rgb color) {
  Piece piece;
  piece.faces.push_back({{{a0, b0, z}, {a1, b0, z}, {a1, b1, z}, {a0, b1, z}}, color});
  piece.depthBias = -100.0;  // lies under everything else
  m.pieces.push_back(piece);
  return m.pieces.back();
}

Piece& AddBlob(Model& m, double a, double b, double z, double rx, double ry, Rgb color) {
  Piece piece;
  piece.blobs.push_back({{a, b, z}, rx, ry, color});
  m.pieces.push_back(piece);
  return m.pieces.back();
}

void AddTree(Model& m, double a, double b, double size, Rgb leaves) {
  const Rgb trunk{0.45, 0.30, 0.18};
  AddBox(m, a - 0.03, b - 0.03, 0, a + 0.03, b + 0.03, size * 0.8, trunk, trunk);
  // The crown overlaps the trunk: at size 20 the trunk reaches 16 and the crown spans 12 to 32.
  // Sharing the trunk's centre, it needs the bias to be painted after it.
  Piece& crown = AddBlob(m, a, b, size * 1.1, size * 0.55, size * 0.5, leaves);
  crown.depthBias = 0.005;
}

void AddConifer(Model& m, double a, double b, double height, Rgb leaves) {
  const Rgb trunk{0.42, 0.28, 0.16};
  AddBox(m, a - 0.025, b - 0.025, 0, a + 0.025, b + 0.025, height * 0.3, trunk, trunk);
  for (int tier = 0; tier < 2; ++tier) {
    // The radius is in cells, the heights in pixels. At height 24 the lower cone has radius 0.2
    // and spans 6 to 18, the upper one 0.14 and 13.2 to 24; the rising bias paints the upper one
    // last.
    double r = (tier == 0 ? 0.2 : 0.14) * height / 24.0;
    double z0 = height * (0.25 + 0.3 * tier), z1 = height * (0.75 + 0.25 * tier);
    Piece piece;
    const int sides = 8;
    for (int i = 0; i < sides; ++i) {
      double t0 = 2 * M_PI * i / sides, t1 = 2 * M_PI * (i + 1) / sides;
      piece.faces.push_back({{{a + r * std::cos(t0), b + r * std::sin(t0), z0},
                              {a + r * std::cos(t1), b + r * std::sin(t1), z0},
                              {a, b, z1}},
                             Mix(leaves, Rgb{0, 0, 0}, 0.1 * tier)});
    }
    piece.depthBias = 0.005 * (tier + 1);
    m.pieces.push_back(piece);
  }
}

namespace {

void ForEachPoint(const Model& m, int direction, double* minX, double* maxX, double* minY) {
  Projection p{direction, m.extentA, m.extentB, 0, 0};
  for (const Piece& piece : m.pieces) {
    for (const Face& f : piece.faces)
      for (const Point3& q : f.points) {
        double x, y;
        p.Map(q, &x, &y);
        *minX = std::min(*minX, x); *maxX = std::max(*maxX, x); *minY = std::min(*minY, y);
      }
    for (const Blob& b : piece.blobs) {
      double x, y;
      p.Map(b.centre, &x, &y);
      *minX = std::min(*minX, x - b.rx); *maxX = std::max(*maxX, x + b.rx);
      *minY = std::min(*minY, y - b.ry);
    }
  }
}

// Averages u + v, which grows towards the viewer, over all points, hidden faces and added panels
// included. Height plays no part, so things standing on others rely on depthBias. An empty piece
// gets the bare bias.
double DepthKey(const Piece& piece, const Projection& p) {
  double sum = 0;
  int n = 0;
  auto add = [&](const Point3& q) {
    double u, v;
    Turn(p.direction, p.extentA, p.extentB, q.a, q.b, &u, &v);
    sum += u + v;
    ++n;
  };
  for (const Face& f : piece.faces)
    for (const Point3& q : f.points) add(q);
  for (const Blob& b : piece.blobs) add(b.centre);
  return (n ? sum / n : 0) + piece.depthBias;
}

void DrawFace(cairo_t* cr, const Projection& p, const Face& f) {
  std::vector<double> xs, ys;
  for (const Point3& q : f.points) {
    double x, y;
    p.Map(q, &x, &y);
    xs.push_back(x);
    ys.push_back(y);
  }
  // Twice the signed area on screen. With y pointing down, faces towards the viewer come out
  // negative: a flat 1 x 1 top gives -2048, its 1024 pixels doubled.
  double area = 0;
  for (size_t i = 0; i < xs.size(); ++i) {
    size_t j = (i + 1) % xs.size();
    area += xs[i] * ys[j] - xs[j] * ys[i];
  }
  if (area >= -1e-6) return;  // faces away from the viewer, or edge-on
  Rgb c = f.shade ? Scale(f.color, Lighting(p, f.points)) : f.color;
  cairo_move_to(cr, xs[0], ys[0]);
  for (size_t i = 1; i < xs.size(); ++i) cairo_line_to(cr, xs[i], ys[i]);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_fill_preserve(cr);
  Rgb edge = Scale(c, 0.72);
  cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void DrawBlob(cairo_t* cr, const Projection& p, const Blob& b) {
  double x, y;
  p.Map(b.centre, &x, &y);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, b.rx, b.ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(-0.35, -0.4, 0.1, 0, 0, 1.0);
  Rgb hi = Mix(b.color, Rgb{1, 1, 1}, 0.25), lo = Scale(b.color, 0.62);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, b.color.r, b.color.g, b.color.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Set while the scaling is active, so the gradient stretches with the oval. The radii must not
  // be zero, as cairo rejects such a scale.
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

}  // namespace

void FrameSize(const Model& m, int* width, int* height) {
  double minX = 0, maxX = 0, minY = 0;
  for (int d = 0; d < 4; ++d) ForEachPoint(m, d, &minX, &maxX, &minY);
  // Taking the wider side for both halves keeps the anchor in the middle of an even width. A flat
  // 1 x 1 model reaches 32 either way, so half is 32.4 and the frame is 66 wide and 33 high.
  double half = std::max(-minX, maxX) + 0.4;  // room for the edge line
  *width = 2 * static_cast<int>(std::ceil(half));
  *height = static_cast<int>(std::ceil(-minY + 1.0));
}

void DrawModel(cairo_t* cr, const Model& m, int direction, double originX, double originY) {
  Projection p{direction, m.extentA, m.extentB, originX, originY};
  std::vector<std::pair<double, size_t>> order;
  for (size_t i = 0; i < m.pieces.size(); ++i) order.push_back({DepthKey(m.pieces[i], p), i});
  // Stable, so pieces with equal keys are painted in the order they were added.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& l, const auto& r) { return l.first < r.first; });
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& [key, index] : order) {
    const Piece& piece = m.pieces[index];
    // Faces need no sorting: in a convex piece the visible ones don't overlap, and panels come
    // after the walls they lie on.
    for (const Face& f : piece.faces) DrawFace(cr, p, f);
    for (const Blob& b : piece.blobs) DrawBlob(cr, p, b);
  }
}
