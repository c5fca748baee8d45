// A tiny 3-D model of a building and its drawing in the map's isometric projection.
// Models are built in their own cells (a along the type's x extent, b along its y extent,
// z in screen pixels up) and drawn for one of the four directions, turned the way the map turns.
#pragma once
#include <cairo.h>

#include <vector>

struct Rgb {
  double r, g, b;
};
Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b

struct Point3 {
  double a, b, z;
};

// One flat polygon; its vertices run counter-clockwise seen from outside, so faces turned away
// from the viewer can be dropped.
struct Face {
  std::vector<Point3> points;
  Rgb color;
  bool shade = true;  // false: drawn in its own colour whatever it faces
};

// A round screen-space blob (tree crown, bush, sheep, boulder) centred at a model point.
struct Blob {
  Point3 centre;
  double rx, ry;  // radii in pixels
  Rgb color;
};

// A convex piece drawn as a whole: pieces are painted back to front by their ground centre.
struct Piece {
  std::vector<Face> faces;
  std::vector<Blob> blobs;
  double depthBias = 0.0;  // added to the depth key (raise for things standing on others)
};

struct Model {
  int extentA = 1;  // the type's "x"
  int extentB = 1;  // the type's "y"
  std::vector<Piece> pieces;
};

// Building blocks. Boxes and roofs come with their outward winding set up.
enum class Side { MinusA, PlusA, MinusB, PlusB };
Piece& AddBox(Model& m, double a0, double b0, double z0, double a1, double b1, double z1, Rgb color,
              Rgb top);
// A panel (window, door, sign) on one side of the box last made with these bounds.
void AddPanel(Piece& box, double a0, double b0, double a1, double b1, Side side, double along0,
              double along1, double z0, double z1, Rgb color);
// A gabled roof over the rectangle, ridge running along a (alongA) or along b.
Piece& AddGableRoof(Model& m, double a0, double b0, double a1, double b1, double z0, double z1,
                    bool alongA, Rgb roof, Rgb gable);
// A hipped roof rising to a ridge (or a point when the rectangle is square and inset is half).
Piece& AddHipRoof(Model& m, double a0, double b0, double a1, double b1, double z0, double z1,
                  Rgb roof);
// A flat quad lying at height z (fields, yards, water).
Piece& AddGround(Model& m, double a0, double b0, double a1, double b1, double z, Rgb color);
Piece& AddBlob(Model& m, double a, double b, double z, double rx, double ry, Rgb color);
void AddTree(Model& m, double a, double b, double size, Rgb leaves);
void AddConifer(Model& m, double a, double b, double height, Rgb leaves);

// Screen layout of one direction's frame: where model point p lands, the frame's origin being
// the bottom corner of the anchor cell.
struct Projection {
  int direction = 0;
  int extentA = 1, extentB = 1;
  double originX = 0, originY = 0;  // frame pixel of the anchor's bottom corner
  void Map(const Point3& p, double* x, double* y) const;
};

// Frame size that holds every direction of the model, bottom-centred on the anchor corner.
void FrameSize(const Model& m, int* width, int* height);
// Draws direction `direction` of the model with the anchor corner at (originX, originY).
void DrawModel(cairo_t* cr, const Model& m, int direction, double originX, double originY);
