// The town's buildings as small models. Every model stays a little inside its footprint so
// neighbours show a strip of grass between them and wide frames still fit the side panel.
#include "building_models.h"

namespace {

// Builds the catalogue of buildings, each a Model assembled from boxes, panels, roofs, blobs and
// trees, with a and b measured in cells and heights on their own, larger scale. BuildingModels
// calls one builder per entry and pairs the result with a file name. The builders share just this
// palette and the Walls and Fence helpers and keep no state, so repeated calls give equal models.
// Storeys are stacked by hand: a piece starts at the height where the one below ends, so changing
// one height means moving whatever rests on it.
const Rgb kPlaster{0.94, 0.91, 0.83};
const Rgb kWood{0.60, 0.42, 0.25};
const Rgb kDarkWood{0.38, 0.25, 0.15};
const Rgb kThatch{0.80, 0.68, 0.40};
const Rgb kTile{0.33, 0.38, 0.48};
const Rgb kRedTile{0.66, 0.30, 0.22};
const Rgb kStone{0.64, 0.64, 0.61};
const Rgb kWindow{0.22, 0.20, 0.22};
const Rgb kPaper{0.98, 0.93, 0.72};
const Rgb kDoor{0.30, 0.19, 0.11};
const Rgb kLeaf{0.28, 0.55, 0.24};
const Rgb kDarkLeaf{0.18, 0.42, 0.22};
const Rgb kSoil{0.52, 0.38, 0.24};
const Rgb kLacquer{0.82, 0.20, 0.14};

// A walled block with a door on the +a side and windows on every side, so each direction shows
// a lived-in face.
Piece& Walls(Model& m, double a0, double b0, double a1, double b1, double z0, double h, Rgb wall,
             Rgb window, bool door) {
  // The box is returned so that callers can hang further panels on it or set its depthBias.
  // Callers use such a reference before adding another piece; keep it that way unless Model is
  // known to hold its pieces at stable addresses.
  Piece& box = AddBox(m, a0, b0, z0, a1, b1, z0 + h, wall, wall);
  double am = (a0 + a1) / 2, bm = (b0 + b1) / 2;
  // These are half-widths, so a window takes 32% of its wall. For the hut, a runs from 0.25 to
  // 0.78, which gives wa = 0.085 and a window from about 0.43 to 0.60.
  double wa = (a1 - a0) * 0.16, wb = (b1 - b0) * 0.16;
  // Heights are measured from z0, so upper storeys work unchanged. With z0 = 0 and h = 13 the
  // windows run from 5.85 to 10.4.
  double wz0 = z0 + h * 0.45, wz1 = z0 + h * 0.8;
  if (door) {
    // The door replaces the +a window and sits off centre, reaching 1.0 wb to one side of the
    // middle and 0.6 wb to the other. It starts at the floor z0 rather than at the window sill.
    AddPanel(box, a0, b0, a1, b1, Side::PlusA, bm - wb * 1.0, bm + wb * 0.6, z0, z0 + h * 0.72, kDoor);
  } else {
    AddPanel(box, a0, b0, a1, b1, Side::PlusA, bm - wb, bm + wb, wz0, wz1, window);
  }
  AddPanel(box, a0, b0, a1, b1, Side::PlusB, am - wa, am + wa, wz0, wz1, window);
  AddPanel(box, a0, b0, a1, b1, Side::MinusA, bm - wb, bm + wb, wz0, wz1, window);
  AddPanel(box, a0, b0, a1, b1, Side::MinusB, am - wa, am + wa, wz0, wz1, window);
  return box;
}

// Builds the fence from four thin boxes. The two along a take the corners, and the two along b
// stop t short at both ends, so no two boxes overlap.
void Fence(Model& m, double a0, double b0, double a1, double b1, double h) {
  const double t = 0.025;
  AddBox(m, a0, b0, 0, a1, b0 + t, h, kWood, kWood);
  AddBox(m, a0, b1 - t, 0, a1, b1, h, kWood, kWood);
  AddBox(m, a0, b0 + t, 0, a0 + t, b1 - t, h, kWood, kWood);
  AddBox(m, a1 - t, b0 + t, 0, a1, b1 - t, h, kWood, kWood);
}

Model Hut() {  // 小屋: a thatched hut with a vegetable patch
  Model m{1, 1, {}};
  AddGround(m, 0.08, 0.08, 0.92, 0.92, 0, Rgb{0.62, 0.55, 0.38});
  Walls(m, 0.25, 0.22, 0.78, 0.75, 0, 13, kWood, kWindow, true);
  // The roof starts at 13, exactly where the walls end, and overhangs them by 0.07 along a and
  // 0.06 along b.
  AddGableRoof(m, 0.18, 0.16, 0.85, 0.81, 13, 27, true, kThatch, kWood);
  AddBox(m, 0.82, 0.1, 0, 0.9, 0.2, 5, kDarkWood, kThatch);
  return m;
}

Model Minka() {  // 民家: plastered farmhouse with a tiled roof
  Model m{1, 1, {}};
  AddGround(m, 0.08, 0.08, 0.92, 0.92, 0, Rgb{0.70, 0.64, 0.50});
  Walls(m, 0.18, 0.2, 0.8, 0.8, 0, 16, kPlaster, kWindow, true);
  AddGableRoof(m, 0.12, 0.14, 0.86, 0.86, 16, 31, false, kTile, kPlaster);
  AddTree(m, 0.85, 0.12, 9, kLeaf);
  return m;
}

Model Machiya() {  // 町家: two-storey town house with latticed windows
  Model m{1, 1, {}};
  AddGround(m, 0.08, 0.08, 0.92, 0.92, 0, Rgb{0.66, 0.62, 0.56});
  Walls(m, 0.15, 0.15, 0.85, 0.85, 0, 15, kDarkWood, kPaper, true);
  // This low roof is a skirt between the storeys: it rises from 15 to 20, and the narrower upper
  // walls start at 20. They pass door = false, which puts a window on the +a side instead.
  AddHipRoof(m, 0.1, 0.1, 0.9, 0.9, 15, 20, kTile);
  Walls(m, 0.2, 0.2, 0.8, 0.8, 20, 12, kPlaster, kWindow, false);
  AddGableRoof(m, 0.14, 0.15, 0.86, 0.85, 32, 45, true, kTile, kPlaster);
  return m;
}

Model Yashiki() {  // 屋敷: walled mansion with a garden pine
  Model m{1, 1, {}};
  AddGround(m, 0.06, 0.06, 0.94, 0.94, 0, Rgb{0.78, 0.74, 0.64});
  // Garden walls stand on the low-b and low-a edges only, leaving the other two sides open. The
  // second one starts at b = 0.1, where the first ends, so the corner is not built twice.
  AddBox(m, 0.06, 0.06, 0, 0.94, 0.1, 6, kPlaster, kTile);
  AddBox(m, 0.06, 0.1, 0, 0.1, 0.94, 6, kPlaster, kTile);
  // The stone base lifts the whole house by 4. The stack above it is walls 4 to 20, roof 20 to 25,
  // walls 25 to 36 and roof 36 to 50.
  AddBox(m, 0.16, 0.2, 0, 0.84, 0.8, 4, kStone, kStone);
  Walls(m, 0.2, 0.24, 0.8, 0.76, 4, 16, kPlaster, kDarkWood, true);
  AddHipRoof(m, 0.13, 0.17, 0.87, 0.83, 20, 25, kTile);
  Walls(m, 0.28, 0.32, 0.72, 0.68, 25, 11, kPlaster, kDarkWood, false);
  AddHipRoof(m, 0.22, 0.26, 0.78, 0.74, 36, 50, kTile);
  AddConifer(m, 0.86, 0.86, 20, kDarkLeaf);
  return m;
}

Model Field() {  // 畑: crop rows along a, with a scarecrow
  Model m{2, 2, {}};
  AddGround(m, 0.06, 0.06, 1.94, 1.94, 0, kSoil);
  // Rows are 0.08 wide and 0.2 apart, so the ninth covers b 1.76 to 1.84. A tenth would start at
  // 1.96, beyond the soil's edge at 1.94.
  for (int row = 0; row < 9; ++row) {
    double b = 0.16 + row * 0.2;
    AddBox(m, 0.14, b, 0, 1.86, b + 0.08, 3, Rgb{0.40, 0.62, 0.20}, Rgb{0.55, 0.74, 0.26});
  }
  AddBox(m, 1.0, 1.0, 0, 1.04, 1.04, 16, kWood, kWood);
  // Post, crossbar and head meet at one spot, where position alone says little about which is in
  // front. The rising biases put the bar over the post and the head over the bar.
  AddBox(m, 0.9, 1.0, 11, 1.14, 1.04, 13, kWood, kWood).depthBias = 0.02;
  AddBlob(m, 1.02, 1.02, 18, 3, 3, kThatch).depthBias = 0.03;
  return m;
}

Model Orchard() {  // 果樹園: fruit trees in rows
  Model m{2, 2, {}};
  AddGround(m, 0.06, 0.06, 1.94, 1.94, 0, Rgb{0.42, 0.60, 0.28});
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Trees stand at 0.38, 1.0 and 1.62 on both axes, symmetric about the centre of the 2 x 2
      // plot.
      double a = 0.38 + i * 0.62, b = 0.38 + j * 0.62;
      AddTree(m, a, b, 12, kLeaf);
      // The fruit lies within the tree's crown, so it needs a small bias to be painted over the
      // leaves.
      AddBlob(m, a + 0.06, b + 0.08, 13, 1.6, 1.6, Rgb{0.90, 0.30, 0.18}).depthBias = 0.02;
      AddBlob(m, a - 0.08, b + 0.02, 15, 1.6, 1.6, Rgb{0.95, 0.55, 0.15}).depthBias = 0.02;
    }
  return m;
}

Model Woodcutter() {  // 木こり小屋: cabin, log pile and young pines
  Model m{2, 1, {}};
  AddGround(m, 0.06, 0.08, 1.94, 0.92, 0, Rgb{0.56, 0.50, 0.34});
  Walls(m, 1.1, 0.25, 1.8, 0.8, 0, 13, kWood, kWindow, true);
  AddGableRoof(m, 1.04, 0.18, 1.86, 0.86, 13, 26, true, kDarkWood, kWood);
  // Three logs with gaps of 0.02 between them. The i % 2 term makes the middle one higher, giving
  // heights of 4, 6 and 4.
  for (int i = 0; i < 3; ++i)
    AddBox(m, 0.55, 0.2 + i * 0.1, 0, 0.95, 0.28 + i * 0.1, 4 + 2 * (i % 2), Rgb{0.62, 0.44, 0.26},
           Rgb{0.85, 0.70, 0.45});
  AddConifer(m, 0.25, 0.3, 24, kDarkLeaf);
  AddConifer(m, 0.3, 0.75, 20, kDarkLeaf);
  return m;
}

Model Sawmill() {  // 製材所: a big open shed with planks and a water wheel
  Model m{2, 1, {}};
  AddGround(m, 0.06, 0.08, 1.94, 0.92, 0, Rgb{0.60, 0.54, 0.40});
  Walls(m, 0.2, 0.2, 1.5, 0.8, 0, 17, kWood, kDarkWood, true);
  AddGableRoof(m, 0.14, 0.12, 1.56, 0.88, 17, 32, true, kRedTile, kWood);
  // The wheel is a thin upright box that starts at a = 1.58, just clear of the roof edge at 1.56.
  AddBox(m, 1.58, 0.3, 0, 1.66, 0.75, 18, kDarkWood, kDarkWood);
  // The plank stacks grow along b, with heights of 3, 5 and 7, and the last one ends at b = 0.80.
  for (int i = 0; i < 3; ++i)
    AddBox(m, 1.7, 0.2 + i * 0.22, 0, 1.9, 0.36 + i * 0.22, 3 + 2 * i, Rgb{0.85, 0.70, 0.45},
           Rgb{0.92, 0.80, 0.55});
  return m;
}

Model Quarry() {  // 石切り場: a stepped pit with cut blocks and boulders
  Model m{2, 2, {}};
  AddGround(m, 0.06, 0.06, 1.94, 1.94, 0, Rgb{0.55, 0.52, 0.46});
  AddBox(m, 0.15, 0.15, 0, 1.2, 1.2, 14, Rgb{0.58, 0.57, 0.54}, Rgb{0.70, 0.69, 0.65});
  // The upper step shares its low corner with the one below and starts at that one's top, 14.
  // Being 0.4 shorter on both axes, it leaves a ledge on the +a and +b sides.
  AddBox(m, 0.15, 0.15, 14, 0.8, 0.8, 24, Rgb{0.56, 0.55, 0.52}, Rgb{0.72, 0.71, 0.67});
  AddBox(m, 1.35, 0.3, 0, 1.6, 0.55, 6, kStone, Rgb{0.78, 0.78, 0.74});
  AddBox(m, 1.35, 0.7, 0, 1.6, 0.95, 6, kStone, Rgb{0.78, 0.78, 0.74});
  // The third block bridges the other two: it rests on their tops at 6 and spans b 0.45 to 0.8,
  // overlapping each by 0.1.
  AddBox(m, 1.35, 0.45, 6, 1.6, 0.8, 12, kStone, Rgb{0.78, 0.78, 0.74});
  AddBlob(m, 0.5, 1.6, 5, 7, 5, Rgb{0.60, 0.60, 0.58});
  AddBlob(m, 1.6, 1.6, 4, 6, 4, Rgb{0.55, 0.55, 0.52});
  AddBox(m, 1.05, 1.45, 0, 1.1, 1.5, 14, kWood, kWood);
  return m;
}

Model Pasture() {  // 牧場: fenced meadow with sheep and a small barn
  Model m{3, 2, {}};
  AddGround(m, 0.1, 0.1, 2.9, 1.9, 0, Rgb{0.48, 0.70, 0.32});
  Fence(m, 0.12, 0.12, 2.88, 1.88, 5);
  Walls(m, 0.25, 0.25, 0.95, 0.95, 0, 14, kRedTile, kWood, true);
  AddGableRoof(m, 0.2, 0.2, 1.0, 1.0, 14, 26, false, kDarkWood, kRedTile);
  // Positions as a, b pairs. They have to stay inside the fence and clear of the barn, whose roof
  // reaches 1.0 on both axes.
  const double sheep[][2] = {{1.5, 0.5}, {2.2, 0.8}, {1.8, 1.3}, {2.5, 1.5}, {1.2, 1.5}, {0.6, 1.4}};
  for (const auto& s : sheep) {
    AddBlob(m, s[0], s[1], 5, 5.5, 4, Rgb{0.96, 0.95, 0.90});
    // The dark head is set slightly off the body's centre and biased so that the body does not
    // cover it.
    AddBlob(m, s[0] + 0.1, s[1] - 0.05, 6, 2, 2, Rgb{0.20, 0.18, 0.18}).depthBias = 0.02;
  }
  return m;
}

Model Weaver() {  // 機織り小屋: a workshop with dyed cloth drying outside
  Model m{1, 1, {}};
  AddGround(m, 0.08, 0.08, 0.92, 0.92, 0, Rgb{0.70, 0.64, 0.50});
  Walls(m, 0.15, 0.3, 0.7, 0.85, 0, 14, kPlaster, kWindow, true);
  AddGableRoof(m, 0.1, 0.25, 0.75, 0.9, 14, 27, true, kThatch, kPlaster);
  AddBox(m, 0.8, 0.15, 0, 0.83, 0.18, 16, kWood, kWood);
  AddBox(m, 0.8, 0.7, 0, 0.83, 0.73, 16, kWood, kWood);
  // The bar fills the gap between the posts from b 0.18 to 0.7 and ends level with their tops at
  // 16.
  AddBox(m, 0.8, 0.18, 15, 0.83, 0.7, 16, kWood, kWood);
  const Rgb cloths[] = {{0.25, 0.35, 0.75}, {0.85, 0.30, 0.45}, {0.95, 0.80, 0.25}};
  // Cloths hang from 15, the underside of the bar, down to 5. They are 0.14 wide with gaps of
  // 0.03, and the last ends at b = 0.68, before the second post. The loop count must match the
  // size of cloths.
  for (int i = 0; i < 3; ++i)
    AddBox(m, 0.805, 0.2 + i * 0.17, 5, 0.825, 0.34 + i * 0.17, 15, cloths[i], cloths[i])
        .depthBias = 0.02;
  return m;
}

Model Kiln() {  // 窯: a climbing kiln of brick chambers with a chimney, pots by the door
  Model m{2, 1, {}};
  AddGround(m, 0.06, 0.08, 1.94, 0.92, 0, Rgb{0.62, 0.52, 0.40});
  const Rgb brick{0.72, 0.42, 0.30};
  for (int i = 0; i < 3; ++i) {
    // Chambers start at a = 0.2, 0.65 and 1.1, and each wall top is 3 higher than the one before:
    // 9, 12, 15. The last chamber ends at 1.52, just short of the chimney at 1.55.
    double a0 = 0.2 + i * 0.45, z = i * 3;
    AddBox(m, a0, 0.25, 0, a0 + 0.42, 0.75, 9 + z, brick, brick);
    AddHipRoof(m, a0, 0.25, a0 + 0.42, 0.75, 9 + z, 15 + z, Rgb{0.58, 0.34, 0.26});
  }
  AddBox(m, 1.55, 0.4, 0, 1.7, 0.6, 34, brick, Rgb{0.2, 0.2, 0.2});
  AddBlob(m, 1.8, 0.3, 4, 3.5, 4, Rgb{0.70, 0.55, 0.38});
  AddBlob(m, 1.8, 0.7, 4, 3.5, 4, Rgb{0.45, 0.55, 0.65});
  return m;
}

Model Smithy() {  // 鍛冶屋: stone forge with a tall chimney and a lean-to
  Model m{2, 1, {}};
  AddGround(m, 0.06, 0.08, 1.94, 0.92, 0, Rgb{0.50, 0.47, 0.42});
  Walls(m, 0.2, 0.2, 1.3, 0.8, 0, 15, kStone, Rgb{0.95, 0.55, 0.20}, true);
  AddGableRoof(m, 0.14, 0.14, 1.36, 0.86, 15, 28, true, kTile, kStone);
  // The chimney starts at 20, inside the roof that spans 15 to 28, so it seems to come out of the
  // tiles and needs no lower part.
  AddBox(m, 0.3, 0.55, 20, 0.45, 0.7, 38, Rgb{0.50, 0.48, 0.45}, Rgb{0.15, 0.15, 0.15});
  AddBox(m, 1.4, 0.25, 0, 1.85, 0.75, 2, kDarkWood, kDarkWood);
  // Stands on the lean-to floor, whose top is at 2.
  AddBox(m, 1.55, 0.42, 2, 1.7, 0.58, 7, Rgb{0.30, 0.30, 0.33}, Rgb{0.45, 0.45, 0.5});
  return m;
}

Model Mine() {  // 鉱山: a rocky hill with a timbered entrance and a cart
  Model m{2, 2, {}};
  AddGround(m, 0.06, 0.06, 1.94, 1.94, 0, Rgb{0.50, 0.46, 0.40});
  // A hip roof set on the ground serves as the hill. Its footprint reaches a = 1.6 and so overlaps
  // the entrance frame, which starts at 1.45; the negative bias paints the hill first and keeps
  // the entrance visible.
  AddHipRoof(m, 0.1, 0.1, 1.6, 1.6, 0, 40, Rgb{0.52, 0.48, 0.42}).depthBias = -0.5;
  Piece& frame = AddBox(m, 1.45, 0.65, 0, 1.62, 1.05, 14, kWood, kWood);
  // The dark opening is narrower than the frame and stops at 11 of its 14, which leaves timber
  // showing at both sides and above.
  AddPanel(frame, 1.45, 0.65, 1.62, 1.05, Side::PlusA, 0.72, 0.98, 0, 11, Rgb{0.08, 0.07, 0.07});
  AddBox(m, 1.7, 1.3, 0, 1.9, 1.6, 6, kDarkWood, Rgb{0.30, 0.30, 0.34});
  AddBlob(m, 0.4, 1.75, 4, 5, 3.5, kStone);
  AddConifer(m, 1.75, 0.3, 18, kDarkLeaf);
  return m;
}

Model Market() {  // 市場: stalls with striped awnings around a little square
  Model m{2, 2, {}};
  AddGround(m, 0.06, 0.06, 1.94, 1.94, 0, Rgb{0.80, 0.74, 0.60});
  const Rgb awnings[] = {{0.85, 0.25, 0.20}, {0.20, 0.45, 0.80}, {0.95, 0.75, 0.20}, {0.30, 0.65, 0.35}};
  const double spots[][2] = {{0.2, 0.2}, {1.2, 0.2}, {0.2, 1.2}, {1.2, 1.2}};
  // One pass per stall; awnings and spots must both hold at least four entries. The roof overhangs
  // the stall walls by 0.05 all round, and the last stall's goods at a = 1.9 still lie within the
  // ground's 1.94.
  for (int i = 0; i < 4; ++i) {
    double a = spots[i][0], b = spots[i][1];
    Walls(m, a + 0.05, b + 0.05, a + 0.55, b + 0.55, 0, 8, kWood, kDarkWood, false);
    AddGableRoof(m, a, b, a + 0.6, b + 0.6, 8, 18, i % 2 == 0, awnings[i], Rgb{0.95, 0.93, 0.88});
    AddBlob(m, a + 0.7, b + 0.35, 3, 3, 2.5, Rgb{0.90, 0.55, 0.20}).depthBias = 0.3;
  }
  return m;
}

Model Shrine() {  // 神社: a red torii in front of a small shrine
  Model m{1, 1, {}};
  AddGround(m, 0.08, 0.08, 0.92, 0.92, 0, Rgb{0.82, 0.78, 0.68});
  AddBox(m, 0.12, 0.25, 0, 0.5, 0.75, 3, kStone, kStone);
  Walls(m, 0.16, 0.3, 0.46, 0.7, 3, 11, kWood, kDarkWood, true);
  AddGableRoof(m, 0.1, 0.22, 0.52, 0.78, 14, 26, false, Rgb{0.30, 0.50, 0.42}, kWood);
  AddBox(m, 0.72, 0.3, 0, 0.76, 0.34, 20, kLacquer, kLacquer);
  AddBox(m, 0.72, 0.66, 0, 0.76, 0.7, 20, kLacquer, kLacquer);
  // The top beam rests on the posts at 20 and reaches 0.08 past them at both ends. The lower beam
  // runs through the posts instead, so both beams carry a bias that paints them over the posts.
  AddBox(m, 0.71, 0.22, 20, 0.77, 0.78, 23, Rgb{0.2, 0.15, 0.15}, Rgb{0.2, 0.15, 0.15}).depthBias = 0.05;
  AddBox(m, 0.72, 0.3, 16, 0.76, 0.7, 17.5, kLacquer, kLacquer).depthBias = 0.04;
  AddTree(m, 0.2, 0.86, 9, kDarkLeaf);
  return m;
}

Model Fountain() {  // 噴水広場: paved square, a round basin and four trees
  Model m{2, 2, {}};
  AddGround(m, 0.06, 0.06, 1.94, 1.94, 0, Rgb{0.78, 0.76, 0.72});
  // A second ground sheet, raised by 0.5 for the inner paving. The large negative bias keeps it
  // behind the basin and the trees that stand on it.
  AddGround(m, 0.3, 0.3, 1.7, 1.7, 0.5, Rgb{0.70, 0.68, 0.64}).depthBias = -99;
  // The water is simply the blue top face of the stone box. The column starts on that face, at 5.
  AddBox(m, 0.65, 0.65, 0, 1.35, 1.35, 5, kStone, Rgb{0.40, 0.62, 0.85});
  AddBox(m, 0.92, 0.92, 5, 1.08, 1.08, 16, kStone, kStone);
  AddBlob(m, 1.0, 1.0, 20, 4, 5, Rgb{0.70, 0.85, 0.98}).depthBias = 0.1;
  const double trees[][2] = {{0.3, 0.3}, {1.7, 0.3}, {0.3, 1.7}, {1.7, 1.7}};
  for (const auto& t : trees) AddTree(m, t[0], t[1], 11, kLeaf);
  return m;
}

Model Castle() {  // 城: stone base, white keep and layered roofs
  Model m{3, 2, {}};
  AddGround(m, 0.1, 0.1, 2.9, 1.9, 0, Rgb{0.40, 0.55, 0.70});
  // The stone base starts 0.2 inside the ground sheet on all sides, so a band of its blue stays
  // visible around the castle.
  AddBox(m, 0.3, 0.3, 0, 2.7, 1.7, 16, kStone, Rgb{0.55, 0.66, 0.45});
  // Three storeys follow, narrowing upwards: walls 16 to 34, 42 to 57 and 64 to 76, with roofs
  // filling 34 to 42, 57 to 64 and 76 to 92. The ornament sits above the last roof, at 94.
  Walls(m, 0.6, 0.5, 2.4, 1.5, 16, 18, kPlaster, kDarkWood, true);
  AddHipRoof(m, 0.5, 0.4, 2.5, 1.6, 34, 42, kTile);
  Walls(m, 0.9, 0.7, 2.1, 1.3, 42, 15, kPlaster, kDarkWood, false);
  AddHipRoof(m, 0.8, 0.6, 2.2, 1.4, 57, 64, kTile);
  Walls(m, 1.15, 0.8, 1.85, 1.2, 64, 12, kPlaster, kDarkWood, false);
  AddHipRoof(m, 1.05, 0.72, 1.95, 1.28, 76, 92, kTile);
  AddBlob(m, 1.5, 1.0, 94, 2.5, 2, Rgb{0.95, 0.80, 0.30}).depthBias = 0.5;
  AddConifer(m, 2.75, 0.2, 20, kDarkLeaf);
  return m;
}

Model DaimyoManor() {  // 大名屋敷: a walled compound behind a roofed gate, a black-tiled hall
  Model m{1, 1, {}};
  const Rgb blackTile{0.20, 0.21, 0.25};
  AddGround(m, 0.05, 0.05, 0.95, 0.95, 0, Rgb{0.84, 0.80, 0.70});
  AddBox(m, 0.05, 0.05, 0, 0.95, 0.1, 9, kPlaster, blackTile);
  AddBox(m, 0.05, 0.1, 0, 0.1, 0.95, 9, kPlaster, blackTile);
  // The +a wall comes in two parts that leave b 0.35 to 0.65 open. The gate fills exactly that
  // gap, and it is deeper than the wall, so it stands out on both sides.
  AddBox(m, 0.9, 0.1, 0, 0.95, 0.35, 9, kPlaster, blackTile);
  AddBox(m, 0.9, 0.65, 0, 0.95, 0.95, 9, kPlaster, blackTile);
  AddBox(m, 0.1, 0.9, 0, 0.9, 0.95, 9, kPlaster, blackTile);
  Piece& gate = AddBox(m, 0.86, 0.35, 0, 0.97, 0.65, 12, kDarkWood, kDarkWood);
  AddPanel(gate, 0.86, 0.35, 0.97, 0.65, Side::PlusA, 0.42, 0.58, 0, 10, kLacquer);
  AddGableRoof(m, 0.84, 0.3, 0.99, 0.7, 12, 19, false, blackTile, kDarkWood).depthBias = 0.05;
  // The hall stacks up from this base: walls 4 to 21, roof 21 to 27, walls 27 to 37, roof 37 to
  // 52, with the golden blob at 53.
  AddBox(m, 0.18, 0.18, 0, 0.74, 0.82, 4, kStone, kStone);
  Walls(m, 0.22, 0.22, 0.7, 0.78, 4, 17, kPlaster, kDarkWood, true);
  AddHipRoof(m, 0.14, 0.14, 0.78, 0.86, 21, 27, blackTile);
  Walls(m, 0.3, 0.3, 0.62, 0.7, 27, 10, kPlaster, kDarkWood, false);
  AddHipRoof(m, 0.24, 0.24, 0.68, 0.76, 37, 52, blackTile);
  AddBlob(m, 0.46, 0.5, 53, 2.2, 1.8, Rgb{0.95, 0.80, 0.30}).depthBias = 0.5;
  AddTree(m, 0.8, 0.82, 8, Rgb{0.82, 0.30, 0.18});
  return m;
}

Model MerchantManor() {  // 豪商屋敷: a shop with an indigo curtain and a white storehouse behind
  Model m{1, 1, {}};
  AddGround(m, 0.06, 0.06, 0.94, 0.94, 0, Rgb{0.74, 0.70, 0.62});
  // The storehouse is two boxes on one footprint: a dark base up to 9 and white walls from 9 to
  // 31. The pale stripe is a panel on the base, so it has to stay below 9.
  Piece& kura = AddBox(m, 0.1, 0.1, 0, 0.5, 0.55, 9, Rgb{0.25, 0.25, 0.28}, kPlaster);
  AddPanel(kura, 0.1, 0.1, 0.5, 0.55, Side::PlusB, 0.15, 0.45, 3, 5, kPlaster);
  Walls(m, 0.1, 0.1, 0.5, 0.55, 9, 22, kPlaster, kWindow, false);
  AddGableRoof(m, 0.06, 0.06, 0.54, 0.59, 31, 43, true, kTile, kPlaster);
  Piece& shop = Walls(m, 0.55, 0.2, 0.9, 0.9, 0, 15, kDarkWood, kPaper, false);
  // The curtain spans b 0.3 to 0.8 and z 6 to 14, which takes in the whole +a window that Walls
  // places at about 0.44 to 0.66 and 6.75 to 12.
  AddPanel(shop, 0.55, 0.2, 0.9, 0.9, Side::PlusA, 0.3, 0.8, 6, 14, Rgb{0.16, 0.22, 0.50});
  AddGableRoof(m, 0.5, 0.14, 0.95, 0.96, 15, 27, false, kTile, kDarkWood);
  AddBox(m, 0.92, 0.4, 17, 0.95, 0.7, 23, Rgb{0.30, 0.20, 0.12}, Rgb{0.30, 0.20, 0.12}).depthBias = 0.1;
  return m;
}

Model MerchantHouse() {  // 商家: a two-storey wooden shop with an indigo curtain and a sign
  Model m{1, 1, {}};
  AddGround(m, 0.08, 0.08, 0.92, 0.92, 0, Rgb{0.72, 0.66, 0.54});
  Piece& shop = Walls(m, 0.15, 0.15, 0.82, 0.85, 0, 14, kWood, kPaper, false);
  AddPanel(shop, 0.15, 0.15, 0.82, 0.85, Side::PlusA, 0.25, 0.75, 5, 13, Rgb{0.16, 0.22, 0.50});
  AddHipRoof(m, 0.1, 0.1, 0.9, 0.9, 14, 19, kRedTile);
  Walls(m, 0.2, 0.2, 0.75, 0.8, 19, 11, kWood, kPaper, false);
  AddGableRoof(m, 0.14, 0.14, 0.81, 0.86, 30, 42, false, kRedTile, kWood);
  // The sign hangs clear of the building, starting at a = 0.84 where the upper roof ends at 0.81.
  // The bias keeps it in front of the upper storey.
  AddBox(m, 0.84, 0.35, 20, 0.87, 0.65, 26, kDarkWood, kDarkWood).depthBias = 0.1;
  return m;
}

Model PaperMill() {  // 紙漉き場: a thatched workshop, a water trough and sheets drying on boards
  Model m{2, 1, {}};
  AddGround(m, 0.06, 0.08, 1.94, 0.92, 0, Rgb{0.62, 0.58, 0.46});
  Walls(m, 1.05, 0.2, 1.85, 0.8, 0, 14, kWood, kPaper, true);
  AddGableRoof(m, 1.0, 0.14, 1.9, 0.86, 14, 28, true, kThatch, kWood);
  AddBox(m, 0.72, 0.25, 0, 0.92, 0.75, 5, kDarkWood, Rgb{0.45, 0.68, 0.88});
  for (int i = 0; i < 3; ++i) {
    double b = 0.15 + i * 0.25;
    // The sheet is added to both the +a and -a faces, so a board shows paper from either side. It
    // is inset by 0.02 at the edges to leave a wooden rim.
    Piece& board = AddBox(m, 0.2, b, 0, 0.24, b + 0.18, 16, kWood, kWood);
    AddPanel(board, 0.2, b, 0.24, b + 0.18, Side::PlusA, b + 0.02, b + 0.16, 4, 15,
             Rgb{0.98, 0.97, 0.92});
    AddPanel(board, 0.2, b, 0.24, b + 0.18, Side::MinusA, b + 0.02, b + 0.16, 4, 15,
             Rgb{0.98, 0.97, 0.92});
  }
  return m;
}

Model Brewery() {  // 酒蔵: long white storehouses, a cedar ball over the door, casks
  Model m{2, 2, {}};
  AddGround(m, 0.06, 0.06, 1.94, 1.94, 0, Rgb{0.70, 0.66, 0.58});
  const Rgb base{0.24, 0.24, 0.27};
  // The dark base and the white walls share a footprint, so the base shows as a band below 6. The
  // second storehouse does the same with a base of 5.
  AddBox(m, 0.15, 0.15, 0, 1.3, 0.85, 6, base, base);
  Walls(m, 0.15, 0.15, 1.3, 0.85, 6, 18, kPlaster, kWindow, true);
  AddGableRoof(m, 0.1, 0.08, 1.35, 0.92, 24, 38, true, kTile, kPlaster);
  // The cedar ball hangs on the door side, at the middle of the wall (b = 0.5) and just past the
  // roof edge at a = 1.35.
  AddBlob(m, 1.38, 0.5, 17, 4, 4, Rgb{0.30, 0.48, 0.22}).depthBias = 0.3;
  AddBox(m, 0.15, 1.1, 0, 0.85, 1.85, 5, base, base);
  Walls(m, 0.15, 1.1, 0.85, 1.85, 5, 14, kPlaster, kWindow, false);
  AddGableRoof(m, 0.1, 1.04, 0.9, 1.91, 19, 31, false, kTile, kPlaster);
  const double casks[][2] = {{1.3, 1.3}, {1.6, 1.3}, {1.45, 1.6}, {1.75, 1.65}};
  // The pairs are cask centres; a box reaches 0.1 from its centre in each direction.
  for (const auto& c : casks) {
    AddBox(m, c[0] - 0.1, c[1] - 0.1, 0, c[0] + 0.1, c[1] + 0.1, 8, Rgb{0.66, 0.48, 0.28},
           Rgb{0.80, 0.64, 0.40});
  }
  return m;
}

Model Restaurant() {  // 料亭: an elegant two-storey house with a garden pond and red lanterns
  Model m{1, 1, {}};
  AddGround(m, 0.06, 0.06, 0.94, 0.94, 0, Rgb{0.40, 0.58, 0.30});
  // The pond is a ground sheet like the fountain's inner paving, pushed back by the same bias so
  // that nothing standing nearby is hidden by it.
  AddGround(m, 0.62, 0.08, 0.92, 0.42, 0.5, Rgb{0.35, 0.55, 0.75}).depthBias = -99;
  Walls(m, 0.12, 0.3, 0.62, 0.9, 0, 14, kDarkWood, kPaper, true);
  AddHipRoof(m, 0.07, 0.25, 0.67, 0.95, 14, 19, kTile);
  Walls(m, 0.16, 0.36, 0.58, 0.84, 19, 11, kPlaster, kPaper, false);
  AddHipRoof(m, 0.1, 0.3, 0.64, 0.9, 30, 43, kTile);
  // The lanterns hang at a = 0.67, right on the lower roof's edge, so a bias settles that they are
  // painted in front of it.
  AddBlob(m, 0.67, 0.5, 10, 2.2, 3, Rgb{0.92, 0.25, 0.15}).depthBias = 0.2;
  AddBlob(m, 0.67, 0.75, 10, 2.2, 3, Rgb{0.92, 0.25, 0.15}).depthBias = 0.2;
  AddBox(m, 0.78, 0.6, 0, 0.84, 0.66, 7, kStone, kStone);
  AddConifer(m, 0.2, 0.14, 16, kDarkLeaf);
  return m;
}

Model Teahouse() {  // 茶屋: a small thatched teahouse, a red bench and a red parasol
  Model m{1, 1, {}};
  AddGround(m, 0.08, 0.08, 0.92, 0.92, 0, Rgb{0.76, 0.70, 0.56});
  Walls(m, 0.12, 0.15, 0.55, 0.7, 0, 12, kWood, kPaper, true);
  AddGableRoof(m, 0.07, 0.1, 0.6, 0.75, 12, 25, false, kThatch, kWood);
  AddBox(m, 0.65, 0.2, 0, 0.85, 0.6, 4, kLacquer, kLacquer);
  AddBox(m, 0.74, 0.74, 0, 0.76, 0.76, 20, kWood, kWood);
  // The canopy is centred on the thin pole, whose top is at 20, and biased to cover it.
  AddBlob(m, 0.75, 0.75, 21, 9, 4, kLacquer).depthBias = 0.2;
  return m;
}

Model SilkFarm() {  // 養蚕農家: a steep-roofed farmhouse among mulberry bushes
  Model m{2, 2, {}};
  AddGround(m, 0.06, 0.06, 1.94, 1.94, 0, Rgb{0.50, 0.66, 0.34});
  Walls(m, 0.3, 0.35, 1.3, 1.1, 0, 14, kWood, kPaper, true);
  // The roof rises 32 above walls of only 14, which gives the house its steep outline.
  AddGableRoof(m, 0.24, 0.27, 1.36, 1.18, 14, 46, true, kThatch, kDarkWood);
  for (int i = 0; i < 4; ++i) {
    // Two rows of four bushes, one along a and one along b, form an L around the house. Both lines
    // lie outside the roof, which ends at a = 1.36 and b = 1.18.
    AddBlob(m, 0.3 + i * 0.4, 1.55, 6, 5, 4, Rgb{0.22, 0.48, 0.20});
    AddBlob(m, 1.65, 0.3 + i * 0.4, 6, 5, 4, Rgb{0.22, 0.48, 0.20});
  }
  return m;
}

Model LacquerWorkshop() {  // 漆器工房: a dark workshop under a lacquer-red roof, bowls drying on a rack
  Model m{2, 1, {}};
  AddGround(m, 0.06, 0.08, 1.94, 0.92, 0, Rgb{0.58, 0.52, 0.44});
  Piece& shop = Walls(m, 0.2, 0.2, 1.25, 0.8, 0, 15, kDarkWood, kPaper, true);
  AddPanel(shop, 0.2, 0.2, 1.25, 0.8, Side::PlusB, 0.4, 1.05, 10, 14, kLacquer);
  AddGableRoof(m, 0.14, 0.14, 1.31, 0.86, 15, 29, true, Rgb{0.42, 0.13, 0.11}, kDarkWood);
  AddBox(m, 1.4, 0.2, 0, 1.85, 0.8, 7, kWood, kDarkWood);
  for (int i = 0; i < 3; ++i) {
    // Bowls stand above the rack's top at 7, at a = 1.5, 1.63 and 1.76. The bias stops the rack
    // from covering them.
    AddBlob(m, 1.5 + i * 0.13, 0.35, 9, 3, 2, kLacquer).depthBias = 0.2;
    AddBlob(m, 1.5 + i * 0.13, 0.65, 9, 3, 2, Rgb{0.12, 0.10, 0.10}).depthBias = 0.2;
  }
  return m;
}

Model KimonoShop() {  // 呉服屋: a wide shop front with kimonos on show and a sign on the roof
  Model m{2, 1, {}};
  AddGround(m, 0.06, 0.08, 1.94, 0.92, 0, Rgb{0.76, 0.72, 0.62});
  Piece& shop = Walls(m, 0.15, 0.15, 1.85, 0.85, 0, 16, kPlaster, kDarkWood, false);
  const Rgb kimonos[] = {{0.85, 0.30, 0.45}, {0.30, 0.40, 0.80}, {0.95, 0.75, 0.25}, {0.35, 0.65, 0.45}};
  // Kimonos are 0.25 wide with gaps of 0.13; the fourth ends at a = 1.69, within the wall's 1.85.
  // Another one would run past it.
  for (int i = 0; i < 4; ++i)
    AddPanel(shop, 0.15, 0.15, 1.85, 0.85, Side::PlusB, 0.3 + i * 0.38, 0.55 + i * 0.38, 3, 13,
             kimonos[i]);
  AddPanel(shop, 0.15, 0.15, 1.85, 0.85, Side::PlusA, 0.3, 0.7, 3, 13, kimonos[0]);
  AddGableRoof(m, 0.1, 0.08, 1.9, 0.92, 16, 30, true, kTile, kPlaster);
  // The sign starts at 24, below the roof's top at 30, so it looks planted in the tiles. It is
  // centred on the building along both axes.
  AddBox(m, 0.7, 0.47, 24, 1.3, 0.53, 36, kDarkWood, kDarkWood).depthBias = 0.3;
  return m;
}

Model Pagoda() {  // 五重塔: five red storeys under dark roofs, a golden spire on top
  Model m{1, 1, {}};
  AddGround(m, 0.08, 0.08, 0.92, 0.92, 0, Rgb{0.78, 0.76, 0.70});
  AddBox(m, 0.18, 0.18, 0, 0.82, 0.82, 3, kStone, kStone);
  double z = 3;
  for (int storey = 0; storey < 5; ++storey) {
    // Storeys shrink by 0.03 on every side and by 1 in height. With roofs of 3, the floors come at
    // 3, 15, 26, 36 and 45, and z leaves the loop at 53.
    double inset = 0.28 + storey * 0.03, h = 9 - storey;
    // Each storey is painted over the roof below it, which shares its ground centre.
    Walls(m, inset, inset, 1 - inset, 1 - inset, z, h, kLacquer, kDarkWood, storey == 0)
        .depthBias = 0.1 * storey;
    double eave = inset - 0.09;
    // The extra 0.05 puts a roof between its own walls and the next storey: storey 1 has walls at
    // 0.1 and its roof at 0.15, and storey 2 starts at 0.2.
    AddHipRoof(m, eave, eave, 1 - eave, 1 - eave, z + h, z + h + 3, Rgb{0.22, 0.24, 0.28})
        .depthBias = 0.1 * storey + 0.05;
    z += h + 3;
  }
  // The spire starts 2 below the last roof's top, so no gap shows, and runs from 51 to 69. Its
  // bias of 0.6 exceeds the top roof's 0.45.
  AddBox(m, 0.48, 0.48, z - 2, 0.52, 0.52, z + 16, Rgb{0.85, 0.70, 0.25}, Rgb{0.85, 0.70, 0.25})
      .depthBias = 0.6;
  return m;
}

}  // namespace

// All models are built anew on each call and returned by value. AddBuildings derives the picture
// names from these strings, so they must be unique, and WriteGuidePicture looks up minka.png and
// minka_s.png: renaming that entry makes it fail.
std::vector<BuildingArt> BuildingModels() {
  return {
      {"koya", Hut()},          {"minka", Minka()},       {"machiya", Machiya()},
      {"yashiki", Yashiki()},   {"hatake", Field()},      {"kajuen", Orchard()},
      {"kikori", Woodcutter()}, {"seizai", Sawmill()},    {"ishikiri", Quarry()},
      {"bokujo", Pasture()},    {"hataori", Weaver()},    {"kama", Kiln()},
      {"kajiya", Smithy()},     {"kozan", Mine()},        {"ichiba", Market()},
      {"jinja", Shrine()},      {"funsui", Fountain()},   {"shiro", Castle()},
      {"daimyo", DaimyoManor()},    {"gosho", MerchantManor()},     {"shoka", MerchantHouse()},
      {"kamisuki", PaperMill()},    {"sakagura", Brewery()},        {"ryotei", Restaurant()},
      {"chaya", Teahouse()},        {"yosan", SilkFarm()},          {"shikki", LacquerWorkshop()},
      {"gofuku", KimonoShop()},     {"gojunoto", Pagoda()},
  };
}
