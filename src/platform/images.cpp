// Images: loading PNG files (whole or cut into tiles) as textures of the renderer, measuring
// and drawing them. Handles are positions in the table plus one, so 0 and -1 never name one.
#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform_internal.h"
#include "platform/png_decode.h"
#include "platform/png_header.h"

namespace {

struct Image {
  SDL_Texture* texture = nullptr;  // shared by all tiles of one sheet; null once released
  SDL_Rect source{0, 0, 0, 0};     // the part of the texture this image shows
  bool opaque = false;             // its file has no transparency: copied, not blended
  bool layer = false;              // a render target the game draws into
  int held = -1;                   // its picture's place in g_textures
};

// A texture the platform owns, with the file it was made from ("" for a layer), so that it can
// be made again when the renderer loses its textures.
struct HeldTexture {
  SDL_Texture* texture = nullptr;  // null once released, or until decoded (later)
  std::string path;
  bool later = false;  // measured, counted in the budget, decoded when first drawn
};

std::vector<Image> g_images;
std::vector<HeldTexture> g_textures;  // released by ReleaseLayer, a renderer reset or EndPlatform

// Each picture file is decoded and held once, however many images show it: a catalogue naming
// one strip for thousands of types, or measuring a sheet before cutting it, costs one picture.
struct HeldPicture {
  std::size_t texture = 0;  // position in g_textures, which follows a reload
  int width = 0, height = 0;
  bool opaque = false;
};
std::unordered_map<std::string, HeldPicture> g_picturesByPath;

void MakeLaterPicture(std::size_t held);

Image* Find(int handle) {
  if (handle <= 0 || handle > static_cast<int>(g_images.size())) return nullptr;
  Image* image = &g_images[handle - 1];
  if (!image->texture && image->held >= 0) MakeLaterPicture(static_cast<std::size_t>(image->held));
  return image->texture ? image : nullptr;
}

// Decoded pictures the platform holds, counted from their headers against the budget; the
// first picture refused for it, as a sentence naming it.
std::uint64_t g_pictureBudget = kPictureBudgetBytes;
std::uint64_t g_heldPictureBytes = 0;
std::string g_budgetRefusal;

// Why a picture did not decode, on stderr, naming the file; nothing for a file that is not there
// or no PNG, which the callers name as they need.
void ReportDecodeFault(const std::string& path, const PngDecodeResult& result) {
  const bool special = result.fault == PngFault::kFile && result.fileFault == FileFault::kNotRegular;
  if (result.fault == PngFault::kBroken || special)
    ReportProblem(Format(_("画像 %s を読み込めません: %s"), path.c_str(),
                         DecodeProblemText(result, g_pictureBudget).c_str()));
  else if (result.fault == PngFault::kRefused && result.size && !FitsPictureBounds(*result.size))
    ReportProblem(TooLargePictureText(path, *result.size));
}

// Decodes a PNG file once its header says the picture is no larger than the game loads (and,
// when `counted`, that it fits in what is left of the budget; the caller takes it from the
// budget when it keeps the picture). Other formats are never decoded, as their size cannot be
// known beforehand.
// Whether a picture of `size` fits in what is left of the budget (in the whole budget when not
// `counted`); one that does not is kept as the refusal (the first) and said when `report` asks.
bool FitsBudget(const std::string& path, PngSize size, bool counted, bool report) {
  const std::uint64_t held = counted ? g_heldPictureBytes : 0;
  const std::uint64_t left = held < g_pictureBudget ? g_pictureBudget - held : 0;
  if (DecodedPictureBytes(size) <= left) return true;
  if (g_budgetRefusal.empty()) g_budgetRefusal = OverPictureBudgetText(path, g_pictureBudget);
  if (report) ReportProblem(OverPictureBudgetText(path, g_pictureBudget));
  return false;
}

std::optional<DecodedPicture> DecodePng(const std::string& path, bool counted, bool report) {
  bool overBudget = false;
  PngDecodeResult result = DecodePngFile(path, [&](PngSize size) {
    if (!FitsPictureBounds(size)) return false;
    overBudget = !FitsBudget(path, size, counted, report);
    return !overBudget;
  });
  if (report && !overBudget) ReportDecodeFault(path, result);
  if (result.fault != PngFault::kNone) return std::nullopt;
  return std::move(result.picture);
}

// A texture of the renderer holding the picture, in the format that copies fastest
// (TextureFromPicture).
SDL_Texture* TextureOf(DecodedPicture& picture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      picture.rgba.data(), picture.width, picture.height, 32, picture.width * 4,
      picture.opaque ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Texture* texture = TextureFromPicture(surface);
  SDL_FreeSurface(surface);
  return texture;
}

void KeepTexture(SDL_Texture* texture, const std::string& path, const DecodedPicture& picture) {
  g_picturesByPath[path] = {g_textures.size(), picture.width, picture.height, picture.opaque};
  g_textures.push_back({texture, path});
  g_heldPictureBytes += picture.rgba.size();
}

// The picture of `path` as held already (decoded now if it waited to be drawn), or null.
const HeldPicture* AlreadyHeld(const std::string& path) {
  const auto found = g_picturesByPath.find(path);
  if (found == g_picturesByPath.end()) return nullptr;
  MakeLaterPicture(found->second.texture);
  if (!g_textures[found->second.texture].texture) return nullptr;
  return &found->second;
}

// Loads a file as one texture; null (with a note on stderr) when it cannot be read.
SDL_Texture* LoadTexture(const std::string& path, int* width, int* height, bool* opaque) {
  if (!g_platform.initialised) return nullptr;
  if (const HeldPicture* held = AlreadyHeld(path)) {
    *width = held->width;
    *height = held->height;
    *opaque = held->opaque;
    return g_textures[held->texture].texture;
  }
  std::optional<DecodedPicture> picture = DecodePng(path, true, true);
  if (!picture) return nullptr;
  SDL_Texture* texture = TextureOf(*picture);
  *width = picture->width;
  *height = picture->height;
  *opaque = picture->opaque;
  if (!texture) {
    ReportProblem(Format(_("画像 %s を保持できません: %s"), path.c_str(), SDL_GetError()));
    return nullptr;
  }
  KeepTexture(texture, path, *picture);
  return texture;
}

// Decodes a picture that waited to be drawn and gives its texture to every image of it.
void MakeLaterPicture(std::size_t index) {
  if (!g_textures[index].later) return;
  g_textures[index].later = false;
  const std::string& path = g_textures[index].path;
  std::optional<DecodedPicture> picture = DecodePng(path, false, true);  // counted already
  SDL_Texture* texture = picture ? TextureOf(*picture) : nullptr;
  if (picture && !texture)
    ReportProblem(Format(_("画像 %s を保持できません: %s"), path.c_str(), SDL_GetError()));
  if (!texture) return;
  g_textures[index].texture = texture;
  g_picturesByPath[path].opaque = picture->opaque;
  for (Image& image : g_images)
    if (image.held == static_cast<int>(index)) {
      image.texture = texture;
      image.opaque = picture->opaque;
    }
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
  g_picturesByPath.clear();
  g_images.clear();
  g_heldPictureBytes = 0;
  g_budgetRefusal.clear();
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
    std::optional<DecodedPicture> picture = DecodePng(held.path, false, true);
    SDL_Texture* again = picture ? TextureOf(*picture) : nullptr;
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

bool MeasurePictureFile(const std::string& path, int* width, int* height) {
  if (ReadImageFileSize(path, width, height)) return true;
  FileFault fault = FileFault::kNone;
  const int descriptor = OpenRegularFile(path, &fault);
  if (descriptor >= 0) close(descriptor);
  if (fault == FileFault::kNotRegular)
    ReportProblem(Format(_("画像 %s を読み込めません: %s"), path.c_str(),
                         _("通常のファイルではありません")));
  return false;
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
  bool opaque = false;
  SDL_Texture* texture = LoadTexture(path, &width, &height, &opaque);
  if (!texture || columnsUsed * tileWidth > width || rowsUsed * tileHeight > height)
    return kFailedImage;
  for (int i = 0; i < total; ++i) {
    SDL_Rect source{(i % across) * tileWidth, (i / across) * tileHeight, tileWidth, tileHeight};
    handles[i] = AddImage(Image{texture, source, opaque, false});
  }
  return 0;
}

int LoadImageTilesWhenDrawn(const std::string& path, int total, int across, int down,
                            int tileWidth, int tileHeight, int* handles) {
  if (!handles || total <= 0) return kFailedImage;
  const auto known = g_picturesByPath.find(path);
  if (!g_platform.initialised || known != g_picturesByPath.end())
    return LoadImageTiles(path, total, across, down, tileWidth, tileHeight, handles);
  for (int i = 0; i < total; ++i) handles[i] = kFailedImage;
  if (across <= 0 || down <= 0 || tileWidth <= 0 || tileHeight <= 0 ||
      static_cast<long long>(across) * down < total)
    return kFailedImage;
  const std::optional<PngSize> size = ReadPngSize(path);
  if (!size) return LoadImageTiles(path, total, across, down, tileWidth, tileHeight, handles);
  const long long columnsUsed = total < across ? total : across;
  const long long rowsUsed = (total + across - 1) / across;
  if (!FitsPictureBounds(*size) || columnsUsed * tileWidth > size->width ||
      rowsUsed * tileHeight > size->height)
    return LoadImageTiles(path, total, across, down, tileWidth, tileHeight, handles);
  if (!FitsBudget(path, *size, true, true)) return kFailedImage;
  const std::size_t index = g_textures.size();
  g_textures.push_back({nullptr, path, true});
  g_picturesByPath[path] = {index, static_cast<int>(size->width), static_cast<int>(size->height),
                            false};
  g_heldPictureBytes += DecodedPictureBytes(*size);
  for (int i = 0; i < total; ++i) {
    SDL_Rect source{(i % across) * tileWidth, (i / across) * tileHeight, tileWidth, tileHeight};
    handles[i] = AddImage(Image{nullptr, source, false, false, static_cast<int>(index)});
  }
  return 0;
}

void PrepareImage(int handle) { Find(handle); }

void GetImageSize(int handle, int* width, int* height) {
  // Measured without decoding a picture that waits to be drawn.
  const bool valid = handle > 0 && handle <= static_cast<int>(g_images.size());
  const Image* image = valid && (g_images[handle - 1].texture || g_images[handle - 1].held >= 0)
                           ? &g_images[handle - 1]
                           : nullptr;
  if (image && image->held >= 0 && !image->texture && !g_textures[image->held].later)
    image = nullptr;  // it was tried and did not decode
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
      g_platform.frame ? g_platform.frame->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888};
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

bool DecodeImageFile(const std::string& path, int* width, int* height, std::string* problem) {
  // Decodes the whole picture as LoadImage would, but keeps nothing and needs no window; the
  // caller names the file and says why.
  PngDecodeResult result = DecodePngFile(path, [](PngSize size) {
    return FitsPictureBounds(size) && DecodedPictureBytes(size) <= g_pictureBudget;
  });
  if (result.fault != PngFault::kNone) {
    if (problem) *problem = DecodeProblemText(result, g_pictureBudget);
    return false;
  }
  *width = result.picture.width;
  *height = result.picture.height;
  return true;
}

std::string PictureBudgetRefusal() { return g_budgetRefusal; }

void SetPictureBudget(std::uint64_t bytes) { g_pictureBudget = bytes; }
