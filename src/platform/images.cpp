// Images: loading PNG files (whole or cut into tiles) as textures of the renderer, measuring
// and drawing them. Handles are positions in the table plus one, so 0 and -1 never name one.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform_internal.h"
#include "platform/png_header.h"

namespace {

struct Image {
  SDL_Texture* texture = nullptr;  // shared by all tiles of one sheet; null once released
  SDL_Rect source{0, 0, 0, 0};     // the part of the texture this image shows
  bool opaque = false;             // no pixel of that part is transparent: copied, not blended
  bool layer = false;              // a render target the game draws into
};

// A texture the platform owns, with the file it was made from ("" for a layer), so that it can
// be made again when the renderer loses its textures.
struct HeldTexture {
  SDL_Texture* texture = nullptr;  // null once released
  std::string path;
};

std::vector<Image> g_images;
std::vector<HeldTexture> g_textures;  // released by ReleaseLayer, a renderer reset or EndPlatform

Image* Find(int handle) {
  if (handle <= 0 || handle > static_cast<int>(g_images.size())) return nullptr;
  Image* image = &g_images[handle - 1];
  return image->texture ? image : nullptr;
}

// Whether every pixel of `part` is fully opaque. Decoded pictures without an alpha channel or a
// colour key are; others are looked at pixel by pixel in a 32-bit copy with alpha.
class OpacityProbe {
 public:
  explicit OpacityProbe(SDL_Surface* surface) {
    Uint32 key = 0;
    allOpaque_ = surface->format->Amask == 0 && SDL_GetColorKey(surface, &key) != 0;
    if (!allOpaque_) argb_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  }
  ~OpacityProbe() {
    if (argb_) SDL_FreeSurface(argb_);
  }
  OpacityProbe(const OpacityProbe&) = delete;
  OpacityProbe& operator=(const OpacityProbe&) = delete;

  bool Opaque(const SDL_Rect& part) const {
    if (allOpaque_) return true;
    if (!argb_) return false;  // could not look: blend, as always correct
    for (int y = part.y; y < part.y + part.h; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb_->pixels) + y * argb_->pitch);
      for (int x = part.x; x < part.x + part.w; ++x)
        if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
  }

 private:
  bool allOpaque_ = false;
  SDL_Surface* argb_ = nullptr;
};

// Decodes a PNG file once its header says the picture is no larger than the game loads; null
// otherwise. Other formats are never decoded, as their size cannot be known beforehand; a
// picture refused for its size is noted on stderr when `report` asks.
SDL_Surface* DecodePng(const std::string& path, bool report) {
  FileFault fault = FileFault::kNone;
  SDL_RWops* file = OpenRegularFileForSdl(path, &fault);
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
SDL_Texture* LoadTexture(const std::string& path, int* width, int* height, bool* opaque) {
  if (!g_platform.initialised) return nullptr;
  SDL_Surface* surface = DecodePng(path, true);
  if (!surface) return nullptr;
  SDL_Texture* texture = TextureFromPicture(surface);
  *width = surface->w;
  *height = surface->h;
  *opaque = OpacityProbe(surface).Opaque(SDL_Rect{0, 0, surface->w, surface->h});
  SDL_FreeSurface(surface);
  if (!texture) {
    ReportProblem(Format(_("画像 %s を保持できません: %s"), path.c_str(), SDL_GetError()));
    return nullptr;
  }
  g_textures.push_back({texture, path});
  return texture;
}

int AddImage(const Image& image) {
  g_images.push_back(image);
  return static_cast<int>(g_images.size());
}

void Draw(const Image& image, const SDL_Rect& target, bool transparent, SDL_RendererFlip flip) {
  DrawCall call;
  call.kind = DrawCall::Kind::Copy;
  call.texture = image.texture;
  call.source = image.source;
  call.target = target;
  call.alpha = g_platform.drawAlpha;
  call.flip = flip;
  // Blending a picture with no transparent pixel gives the same pixels as copying it, slowly.
  const bool copies = image.opaque && !g_platform.literalDrawing;
  call.blend = (transparent && !copies) || call.alpha < 255 ? SDL_BLENDMODE_BLEND
                                                            : SDL_BLENDMODE_NONE;
  SubmitDraw(call);
}

// Points every image that shows `from` at `to` (null: they name nothing any more).
void Retarget(SDL_Texture* from, SDL_Texture* to) {
  for (Image& image : g_images)
    if (image.texture == from) image.texture = to;
}

}  // namespace

void ReleaseImages() {
  for (const HeldTexture& held : g_textures)
    if (held.texture) SDL_DestroyTexture(held.texture);
  g_textures.clear();
  g_images.clear();
}

void ReleaseLayers() {
  if (g_platform.layerTarget) SetBackBufferTarget();
  for (HeldTexture& held : g_textures) {
    if (!held.texture || !held.path.empty()) continue;
    Retarget(held.texture, nullptr);
    SDL_DestroyTexture(held.texture);
    held.texture = nullptr;
  }
}

void ReloadImages() {
  for (HeldTexture& held : g_textures) {
    if (!held.texture || held.path.empty()) continue;
    SDL_Surface* surface = DecodePng(held.path, true);
    SDL_Texture* again =
        surface ? TextureFromPicture(surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!again)
      ReportProblem(Format(_("画像 %s を読み込み直せません: %s"), held.path.c_str(), SDL_GetError()));
    // A picture that cannot be read again draws as nothing, like one that never loaded; the
    // tiles keep their places in the sheet.
    Retarget(held.texture, again);
    SDL_DestroyTexture(held.texture);
    held.texture = again;
  }
}

int HeldImageTextureCount() {
  int count = 0;
  for (const HeldTexture& held : g_textures)
    if (held.texture) ++count;
  return count;
}

int LoadImage(const std::string& path) {
  int width = 0, height = 0;
  bool opaque = false;
  SDL_Texture* texture = LoadTexture(path, &width, &height, &opaque);
  if (!texture) return kFailedImage;
  return AddImage(Image{texture, SDL_Rect{0, 0, width, height}, opaque, false});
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
  SDL_Texture* texture = fits ? TextureFromPicture(probe) : nullptr;
  if (!texture) {
    SDL_FreeSurface(probe);
    return kFailedImage;
  }
  g_textures.push_back({texture, path});
  const OpacityProbe opacity(probe);
  for (int i = 0; i < total; ++i) {
    SDL_Rect source{(i % across) * tileWidth, (i / across) * tileHeight, tileWidth, tileHeight};
    handles[i] = AddImage(Image{texture, source, opacity.Opaque(source), false});
  }
  SDL_FreeSurface(probe);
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

int CreateLayer(int width, int height) {
  if (!g_platform.initialised || width <= 0 || height <= 0) return kFailedImage;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(g_platform.renderer, &info) == 0 &&
      ((info.max_texture_width > 0 && width > info.max_texture_width) ||
       (info.max_texture_height > 0 && height > info.max_texture_height)))
    return kFailedImage;
  // In software, in the picture's own format: a layer is opaque, and copying it then needs no
  // conversion pixel by pixel.
  const Uint32 format =
      g_platform.frame ? g_platform.frame->format->format : SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* texture =
      SDL_CreateTexture(g_platform.renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return kFailedImage;
  g_textures.push_back({texture, ""});
  const int handle = AddImage(Image{texture, SDL_Rect{0, 0, width, height}, true, true});
  ClearLayer(handle);
  return handle;
}

void ClearLayer(int handle) {
  const Image* image = Find(handle);
  if (!image || !image->layer) return;
  SDL_Texture* previous = g_platform.layerTarget;
  SetDrawTarget(handle);
  SubmitDraw(DrawCall{});
  if (previous == nullptr) {
    SetBackBufferTarget();
  } else {
    SDL_SetRenderTarget(g_platform.renderer, previous);
    g_platform.layerTarget = previous;
  }
}

void ReleaseLayer(int handle) {
  Image* image = Find(handle);
  if (!image || !image->layer) return;
  if (g_platform.layerTarget == image->texture) SetBackBufferTarget();
  CarryOutPendingDraws();  // a kept call may still copy from it
  for (HeldTexture& held : g_textures)
    if (held.texture == image->texture) held.texture = nullptr;
  SDL_DestroyTexture(image->texture);
  image->texture = nullptr;
  ForceRedraw();
}

unsigned LayerGeneration() { return g_platform.layerGeneration; }

void SetLayerClip(int x, int y, int width, int height) {
  if (!g_platform.initialised || !g_platform.layerTarget) return;
  const SDL_Rect clip{x, y, width, height};
  SDL_RenderSetClipRect(g_platform.renderer, &clip);
}

void ResetLayerClip() {
  if (g_platform.initialised) SDL_RenderSetClipRect(g_platform.renderer, nullptr);
}

void SetDrawTarget(int target) {
  if (!g_platform.initialised) return;
  if (target == kBackBuffer) {
    if (g_platform.layerTarget) SetBackBufferTarget();
    return;
  }
  const Image* image = Find(target);
  if (!image || !image->layer || image->texture == g_platform.layerTarget) return;
  // Calls kept for the back buffer may copy from this layer: they see it as it is now.
  CarryOutPendingDraws();
  SDL_SetRenderTarget(g_platform.renderer, image->texture);
  SDL_RenderSetClipRect(g_platform.renderer, nullptr);
  g_platform.layerTarget = image->texture;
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
