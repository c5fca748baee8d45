// Images: loading PNG files (whole or cut into tiles) as textures of the renderer, measuring
// and drawing them. Handles are positions in the table plus one, so 0 and -1 never name one.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform_internal.h"
#include "platform/png_header.h"

namespace {

struct Image {
  SDL_Texture* texture;  // shared by all tiles of one sheet
  SDL_Rect source;       // the part of the texture this image shows
};

std::vector<Image> g_images;
std::vector<SDL_Texture*> g_textures;  // owned; released only by EndPlatform

const Image* Find(int handle) {
  if (handle <= 0 || handle > static_cast<int>(g_images.size())) return nullptr;
  return &g_images[handle - 1];
}

// Decodes a PNG file once its header says the picture is no larger than the game loads; null
// otherwise. Other formats are never decoded, as their size cannot be known beforehand; a
// picture refused for its size is noted on stderr when `report` asks.
SDL_Surface* DecodePng(const std::string& path, bool report) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  unsigned char header[kPngHeaderBytes];
  std::optional<PngSize> size;
  if (SDL_RWread(file, header, 1, sizeof header) == sizeof header)
    size = ParsePngHeader(header, sizeof header);
  SDL_Surface* surface = nullptr;
  if (size && !FitsPictureBounds(*size)) {
    if (report) ReportProblem(TooLargePictureText(path, *size));
  } else if (size && SDL_RWseek(file, 0, RW_SEEK_SET) == 0) {
    surface = IMG_LoadPNG_RW(file);
  }
  SDL_RWclose(file);
  return surface;
}

// Loads a file as one texture; null (with a note on stderr) when it cannot be read.
SDL_Texture* LoadTexture(const std::string& path, int* width, int* height) {
  if (!g_platform.initialised) return nullptr;
  SDL_Surface* surface = DecodePng(path, true);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(g_platform.renderer, surface);
  *width = surface->w;
  *height = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    ReportProblem(Format(_("画像 %s を保持できません: %s"), path.c_str(), SDL_GetError()));
    return nullptr;
  }
  g_textures.push_back(texture);
  return texture;
}

int AddImage(SDL_Texture* texture, SDL_Rect source) {
  g_images.push_back(Image{texture, source});
  return static_cast<int>(g_images.size());
}

void Draw(const Image& image, const SDL_Rect& target, bool transparent, SDL_RendererFlip flip) {
  Uint8 alpha = g_platform.drawAlpha;
  SDL_SetTextureBlendMode(image.texture,
                          transparent || alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(image.texture, alpha);
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopy(g_platform.renderer, image.texture, &image.source, &target);
  else
    SDL_RenderCopyEx(g_platform.renderer, image.texture, &image.source, &target, 0.0, nullptr, flip);
}

}  // namespace

void ReleaseImages() {
  for (SDL_Texture* texture : g_textures) SDL_DestroyTexture(texture);
  g_textures.clear();
  g_images.clear();
}

int LoadImage(const std::string& path) {
  int width = 0, height = 0;
  SDL_Texture* texture = LoadTexture(path, &width, &height);
  if (!texture) return kFailedImage;
  return AddImage(texture, SDL_Rect{0, 0, width, height});
}

int LoadImageTiles(const std::string& path, int total, int across, int down, int tileWidth,
                   int tileHeight, int* handles) {
  if (!handles || total <= 0) return kFailedImage;
  for (int i = 0; i < total; ++i) handles[i] = kFailedImage;
  if (across <= 0 || down <= 0 || tileWidth <= 0 || tileHeight <= 0 ||
      static_cast<long long>(across) * down < total)
    return kFailedImage;
  // The sheet must hold every tile that is cut (a short last row needs only its own tiles).
  long long columnsUsed = total < across ? total : across;
  long long rowsUsed = (total + across - 1) / across;
  int width = 0, height = 0;
  SDL_Surface* probe = g_platform.initialised ? DecodePng(path, true) : nullptr;
  if (!probe) return kFailedImage;
  width = probe->w;
  height = probe->h;
  bool fits = columnsUsed * tileWidth <= width && rowsUsed * tileHeight <= height;
  SDL_Texture* texture = fits ? SDL_CreateTextureFromSurface(g_platform.renderer, probe) : nullptr;
  SDL_FreeSurface(probe);
  if (!texture) return kFailedImage;
  g_textures.push_back(texture);
  for (int i = 0; i < total; ++i) {
    SDL_Rect source{(i % across) * tileWidth, (i / across) * tileHeight, tileWidth, tileHeight};
    handles[i] = AddImage(texture, source);
  }
  return 0;
}

void GetImageSize(int handle, int* width, int* height) {
  const Image* image = Find(handle);
  if (width) *width = image ? image->source.w : 0;
  if (height) *height = image ? image->source.h : 0;
}

void DrawImage(int x, int y, int handle, bool transparent) {
  const Image* image = Find(handle);
  if (!image || !g_platform.initialised) return;
  Draw(*image, SDL_Rect{x, y, image->source.w, image->source.h}, transparent, SDL_FLIP_NONE);
}

void DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent) {
  const Image* image = Find(handle);
  if (!image || !g_platform.initialised || x1 == x2 || y1 == y2) return;
  // (x2, y2) is the corner just outside the image; swapped corners draw it mirrored.
  int flip = SDL_FLIP_NONE;
  if (x2 < x1) {
    std::swap(x1, x2);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (y2 < y1) {
    std::swap(y1, y2);
    flip |= SDL_FLIP_VERTICAL;
  }
  Draw(*image, SDL_Rect{x1, y1, x2 - x1, y2 - y1}, transparent,
       static_cast<SDL_RendererFlip>(flip));
}

bool DecodeImageFile(const std::string& path, int* width, int* height) {
  // Decodes the whole picture as LoadImage would, but keeps nothing and needs no window; the
  // checker names a refused size itself.
  SDL_Surface* surface = DecodePng(path, false);
  if (!surface) return false;
  *width = surface->w;
  *height = surface->h;
  SDL_FreeSurface(surface);
  return true;
}
