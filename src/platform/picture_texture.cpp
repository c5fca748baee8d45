// A decoded picture made a texture in the format that copies fastest. SDL's software renderer
// copies a picture onto one of the very same pixel format with streaming SSE stores, which on
// some machines (virtual ones among them) run ten times slower than its converting copy; a
// picture with no alpha channel would get the screen's own format. So every picture is kept with
// an alpha channel: a picture without transparency copies through the converter (its alpha is
// opaque throughout, so blending it still gives the same pixels).
#include <SDL.h>

#include "platform/platform_internal.h"

SDL_Texture* TextureFromPicture(SDL_Surface* picture) {
  if (picture->format->Amask != 0 || SDL_HasColorKey(picture))
    return SDL_CreateTextureFromSurface(g_platform.renderer, picture);
  SDL_Surface* withAlpha = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!withAlpha) return SDL_CreateTextureFromSurface(g_platform.renderer, picture);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(g_platform.renderer, withAlpha);
  SDL_FreeSurface(withAlpha);
  return texture;
}
