// The picture scaled into a window drawn in software: every window pixel of the part asked for
// shows the picture pixel under it, at every scale and offset (odd bars, a window smaller than
// the picture), and nothing outside that part is touched.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/scale_picture.h"

namespace {

// A colour that names its own place: (3, 5) gives 3 * 1024 + 5 = 3077. While y stays below 1024 no
// two pixels share a value, so a picture shifted by even one pixel shows up.
Uint32 PicturePixel(int x, int y) { return static_cast<Uint32>(x) << 10 | static_cast<Uint32>(y); }

TEST(ScalePicture, EveryPixelOfThePartShowsThePicturePixelUnderIt) {
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(picture, nullptr);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] = PicturePixel(x, y);
  struct Case {
    const char* what;
    int width, height, fixedScale;
    // In picture pixels, not window pixels.
    SDL_Rect area;
  };
  const Case cases[] = {
      {"scale 2, whole", 1280, 960, 0, {0, 0, kScreenWidth, kScreenHeight}},
      {"odd bars", 1283, 965, 2, {0, 0, kScreenWidth, kScreenHeight}},
      {"the gauge's row", 1283, 965, 2, {6, 19, 100, 20}},
      {"an odd part", 1280, 960, 2, {7, 25, 33, 5}},
      {"scale 3, a part", 1925, 1441, 0, {439, 470, 201, 10}},
      {"scale 1", 700, 500, 1, {0, 0, kScreenWidth, kScreenHeight}},
      {"window smaller than the picture", 1001, 701, 2, {0, 0, kScreenWidth, kScreenHeight}},
      {"a part beyond the window", 1001, 701, 2, {600, 440, 40, 40}},
  };
  // Read as a picture pixel this would be column 10995, which no window here reaches, so it cannot
  // pass for a scaled pixel.
  constexpr Uint32 kUntouched = 0xABCDEF;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Surface* window =
        SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(window, nullptr);
    SDL_FillRect(window, nullptr, kUntouched);
    const Letterbox box = PlacePicture(c.width, c.height, c.fixedScale);
    ScalePicture(picture, window, box, c.area);
    int wrong = 0;
    // Walks the whole window, not just the part, so stray writes into the bars or beside the part
    // are caught too.
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        // With a left bar of 1 and scale 2, columns 1 and 2 show picture column 0. Division rounds
        // toward zero, so column 0, in the bar, also gives 0; hence the separate tests against
        // box.left and box.top.
        const int px = (x - box.left) / box.scale, py = (y - box.top) / box.scale;
        const bool inPart = x >= box.left && y >= box.top && px >= c.area.x &&
                            px < c.area.x + c.area.w && py >= c.area.y && py < c.area.y + c.area.h;
        const Uint32 expected = inPart ? PicturePixel(px, py) : kUntouched;
        const Uint32 shown = static_cast<Uint32*>(window->pixels)[y * window->pitch / 4 + x];
        // The top byte of this format carries no colour and is masked off. Only the first wrong
        // pixel is reported in full; the rest are just counted.
        if ((shown & 0xFFFFFF) != expected && wrong++ == 0)
          ADD_FAILURE() << "first wrong at (" << x << ", " << y << ")";
      }
    EXPECT_EQ(wrong, 0);
    SDL_FreeSurface(window);
  }
  SDL_FreeSurface(picture);
}

}  // namespace
