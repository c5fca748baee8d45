// The picture's place in windows of every shape, and the pointer mapped back through it: a click
// lands on the same picture pixel at every scale, and the bars are outside the picture.
#include <gtest/gtest.h>

#include "platform/letterbox.h"

namespace {

TEST(Letterbox, WholeScalesCentredBetweenBars) {
  struct Case {
    int width, height, fixed;
    Letterbox expected;
  };
  const Case cases[] = {
      {640, 480, 0, {1, 0, 0}},
      {1280, 960, 0, {2, 0, 0}},
      {1920, 1080, 0, {2, 320, 60}},     // a full-HD screen: scale 2, bars all round
      {1024, 768, 0, {1, 192, 144}},
      {1300, 2000, 0, {2, 10, 520}},     // tall: the width decides
      {3000, 1500, 0, {3, 540, 30}},     // wide: the height decides
      {500, 300, 0, {1, -70, -90}},      // smaller than the picture: never below scale 1
      {1920, 1080, 1, {1, 640, 300}},    // a fixed scale is kept in a larger window
      {1280, 960, 3, {3, -320, -240}},   // and overhangs evenly in a smaller one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " fixed " << c.fixed);
    const Letterbox box = PlacePicture(c.width, c.height, c.fixed);
    EXPECT_EQ(box.scale, c.expected.scale);
    EXPECT_EQ(box.left, c.expected.left);
    EXPECT_EQ(box.top, c.expected.top);
  }
}

TEST(Letterbox, WindowPointsMapToPicturePixelsAndBarsToNothing) {
  struct Case {
    Letterbox box;
    int x, y;
    bool inside;
    int pictureX, pictureY;
  };
  const Case cases[] = {
      {{1, 0, 0}, 0, 0, true, 0, 0},
      {{1, 0, 0}, 639, 479, true, 639, 479},
      {{1, 0, 0}, 640, 10, false, 0, 0},
      {{2, 320, 60}, 320, 60, true, 0, 0},          // the picture's first pixel
      {{2, 320, 60}, 321, 61, true, 0, 0},          // still the first pixel, doubled
      {{2, 320, 60}, 1599, 1019, true, 639, 479},   // the last
      {{2, 320, 60}, 319, 500, false, 0, 0},        // the left bar
      {{2, 320, 60}, 1600, 500, false, 0, 0},       // the right bar
      {{2, 320, 60}, 900, 59, false, 0, 0},         // the top bar
      {{2, 320, 60}, 900, 1020, false, 0, 0},       // the bottom bar
      {{3, 540, 30}, 540 + 3 * 217 + 2, 30 + 3 * 100, true, 217, 100},
      {{1, -70, -90}, 0, 0, true, 70, 90},          // a window smaller than the picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.box.scale << " at " << c.box.left << ","
                                    << c.box.top << ": " << c.x << "," << c.y);
    int x = -7, y = -7;
    EXPECT_EQ(WindowToPicture(c.box, c.x, c.y, &x, &y), c.inside);
    if (c.inside) {
      EXPECT_EQ(x, c.pictureX);
      EXPECT_EQ(y, c.pictureY);
    }
  }
}

TEST(Letterbox, TheSamePicturePixelIsHitAtEveryScale) {
  // The centre of picture pixel (123, 321), clicked in windows of several sizes.
  for (const auto& [width, height] : {std::pair{640, 480}, {1366, 768}, {1920, 1080},
                                      {2560, 1440}, {3840, 2160}}) {
    const Letterbox box = PlacePicture(width, height, 0);
    int x = 0, y = 0;
    ASSERT_TRUE(WindowToPicture(box, box.left + 123 * box.scale + box.scale / 2,
                                box.top + 321 * box.scale + box.scale / 2, &x, &y));
    EXPECT_EQ(x, 123) << width << "x" << height;
    EXPECT_EQ(y, 321) << width << "x" << height;
  }
}

}  // namespace
