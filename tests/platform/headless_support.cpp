#include "platform/headless_support.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/test_hooks.h"

void Headless::Start(PlatformOptions options) {
  options.headless = true;
  SetPlatformOptions(options);
  ASSERT_EQ(InitPlatform(), 0);
}

void Headless::TearDown() {
  EndPlatform();
  SetPlatformOptions(PlatformOptions{});
}

std::string WritePng(const std::string& path, int width, int height,
                     const std::function<std::uint32_t(int x, int y)>& pixel) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  EXPECT_NE(surface, nullptr);
  if (!surface) return path;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface->pixels) +
                                                 y * surface->pitch);
    for (int x = 0; x < width; ++x) row[x] = pixel(x, y);
  }
  EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(surface);
  return path;
}

int PixelAt(int x, int y) {
  int rgb = -1;
  EXPECT_TRUE(ReadPixel(x, y, &rgb)) << x << "," << y;
  return rgb;
}
