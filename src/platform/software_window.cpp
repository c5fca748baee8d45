// The picture drawn in software: the game draws into a 640 x 480 surface (headless, and in a
// window when the software renderer draws it), and presenting scales that surface into the
// window's own surface with plain copies of whole pixels, paints the bars only when the window
// changed, and hands the window system only the part that changed.
// SDL's own scaled copy converts pixel by pixel and its clearing writes the whole window; both
// cost several times this.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/platform_internal.h"

namespace {

// The window surface the last present went to, and its size: another one (a resize, a new
// surface) is painted whole, bars and all.
struct ShownSurface {
  SDL_Surface* surface = nullptr;
  int width = 0, height = 0;
};
ShownSurface g_shown;

bool Scalable(const SDL_Surface* from, const SDL_Surface* to) {
  return from->format->format == to->format->format && from->format->BytesPerPixel == 4 &&
         to->format->Amask == 0;
}

void PaintBars(SDL_Surface* window, const SDL_Rect& picture) {
  const Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
  const int right = picture.x + picture.w, bottom = picture.y + picture.h;
  const SDL_Rect bars[] = {
      {0, 0, window->w, picture.y},
      {0, bottom, window->w, window->h - bottom},
      {0, picture.y, picture.x, picture.h},
      {right, picture.y, window->w - right, picture.h},
  };
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(window, &bar, black);
}

}  // namespace

SDL_Surface* MakeFrameSurface(Uint32 format) {
  return SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, format);
}

Uint32 FrameFormatFor(SDL_Window* window) {
  // A window of 32-bit pixels without alpha gets a picture in its own order, so presenting is
  // a plain copy; any other is converted by SDL.
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (surface && surface->format->BytesPerPixel == 4 && surface->format->Amask == 0 &&
      !SDL_ISPIXELFORMAT_INDEXED(surface->format->format))
    return surface->format->format;
  return SDL_PIXELFORMAT_RGB888;
}

SDL_Rect ScaledArea(const Letterbox& box, const SDL_Rect& area, int windowWidth, int windowHeight) {
  const int left = std::max(0, box.left + area.x * box.scale);
  const int top = std::max(0, box.top + area.y * box.scale);
  const int right = std::min(windowWidth, box.left + (area.x + area.w) * box.scale);
  const int bottom = std::min(windowHeight, box.top + (area.y + area.h) * box.scale);
  if (right <= left || bottom <= top) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{left, top, right - left, bottom - top};
}

void ScalePicture(const SDL_Surface* from, SDL_Surface* to, const Letterbox& box,
                  const SDL_Rect& area) {
  const SDL_Rect out = ScaledArea(box, area, to->w, to->h);
  if (out.w <= 0) return;
  if (!Scalable(from, to)) {
    SDL_Rect target{box.left, box.top, kScreenWidth * box.scale, kScreenHeight * box.scale};
    SDL_Rect clip = out;
    SDL_SetClipRect(to, &clip);
    SDL_BlitScaled(const_cast<SDL_Surface*>(from), nullptr, to, &target);
    SDL_SetClipRect(to, nullptr);
    return;
  }
  const int s = box.scale;
  const std::size_t rowBytes = static_cast<std::size_t>(out.w) * 4;
  // Each picture row is widened once into the first window row it covers, then copied down.
  for (int y = out.y; y < out.y + out.h;) {
    const int pictureY = (y - box.top) / s;
    const int blockEnd = std::min(out.y + out.h, box.top + (pictureY + 1) * s);
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                     pictureY * from->pitch);
    Uint8* first = static_cast<Uint8*>(to->pixels) + static_cast<std::ptrdiff_t>(y) * to->pitch;
    auto* row = reinterpret_cast<Uint32*>(first) + out.x;
    int x = out.x;
    int pictureX = (x - box.left) / s;
    int repeat = s - (x - box.left) % s;  // window pixels left of this picture pixel
    if (s == 2 && repeat == 2) {
      // The usual scale: two window pixels for each picture pixel.
      const int pairs = out.w / 2;
      for (int i = 0; i < pairs; ++i) row[2 * i] = row[2 * i + 1] = in[pictureX + i];
      if (out.w % 2) row[out.w - 1] = in[pictureX + pairs];
    } else {
      for (int i = 0; i < out.w; ++i) {
        row[i] = in[pictureX];
        if (--repeat == 0) {
          ++pictureX;
          repeat = s;
        }
      }
    }
    for (int copy = y + 1; copy < blockEnd; ++copy)
      std::memcpy(static_cast<Uint8*>(to->pixels) + static_cast<std::ptrdiff_t>(copy) * to->pitch +
                      out.x * 4,
                  first + out.x * 4, rowBytes);
    y = blockEnd;
  }
}

void PresentSoftwareFrame(const SDL_Rect& changed) {
  SDL_Surface* window = SDL_GetWindowSurface(g_platform.window);
  if (!window) return;
  g_platform.outputWidth = window->w;
  g_platform.outputHeight = window->h;
  g_platform.placement =
      PlacePicture(window->w, window->h, g_platform.fullscreen ? 0 : g_platform.options.scale);
  const Letterbox& box = g_platform.placement;
  const bool whole = g_platform.windowNeedsPresent || g_shown.surface != window ||
                     g_shown.width != window->w || g_shown.height != window->h;
  const SDL_Rect everything{0, 0, kScreenWidth, kScreenHeight};
  const SDL_Rect area = whole ? everything : changed;
  if (SDL_MUSTLOCK(window)) SDL_LockSurface(window);
  if (whole)
    PaintBars(window, SDL_Rect{box.left, box.top, kScreenWidth * box.scale,
                               kScreenHeight * box.scale});
  ScalePicture(g_platform.frame, window, box, area);
  if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
  g_shown = ShownSurface{window, window->w, window->h};
  if (whole) {
    SDL_UpdateWindowSurface(g_platform.window);
    return;
  }
  const SDL_Rect out = ScaledArea(box, area, window->w, window->h);
  if (out.w > 0) SDL_UpdateWindowSurfaceRects(g_platform.window, &out, 1);
}

void ForgetShownSurface() { g_shown = ShownSurface{}; }
