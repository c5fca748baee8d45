// Screenshots and pixel read-back: the copy of the last presented frame that --screenshot
// writes at the end, SaveScreenshot of the back buffer, and ReadPixel for tests.
#include <SDL.h>

#include <cstdio>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform_internal.h"
#include "platform/png_encode.h"

namespace {

// Null when SDL cannot create the surface, which both callers test before use. The caller owns the
// result and must free it with SDL_FreeSurface.
SDL_Surface* NewFrameSurface() {
  return SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                        SDL_PIXELFORMAT_RGB888);
}

bool ReadBackBuffer(SDL_Surface* into) {
  // Draw calls may still be waiting, so they are carried out first; otherwise the pixels read
  // would lack them.
  CarryOutPendingDraws();
  return SDL_RenderReadPixels(g_platform.renderer, nullptr, into->format->format, into->pixels,
                              into->pitch) == 0;
}

// The frame surfaces are RGB888: one 32-bit word 0x00RRGGBB a pixel.
bool WritePng(SDL_Surface* frame, const std::string& path) {
  std::string reason;
  if (WritePngFile(path, frame->w, frame->h, static_cast<const std::uint32_t*>(frame->pixels),
                   frame->pitch, false, &reason))
    return true;
  ReportProblem(Format(_("スクリーンショット %s を書き出せません: %s"), path.c_str(), reason.c_str()));
  return false;
}

}  // namespace

bool KeepPresentedFrame() {
  // Made on the first call and overwritten on each later one, so keeping a frame costs no new
  // surface until ReleaseScreenshot clears the pointer.
  if (!g_platform.lastPresented) g_platform.lastPresented = NewFrameSurface();
  return g_platform.lastPresented && ReadBackBuffer(g_platform.lastPresented);
}

void WriteRequestedScreenshot() {
  const std::string& path = g_platform.options.screenshotPath;
  if (path.empty()) return;
  bool written = false;
  if (g_platform.lastPresented && g_platform.presentedFrames > 0) {
    written = WritePng(g_platform.lastPresented, path);
  } else {
    // No frame was presented: the picture is whatever the back buffer holds (black at start).
    ReportProblem(_("画面が一度も表示されませんでした。スクリーンショットには描きかけの画面を書き出します"));
    written = SaveScreenshot(path);
  }
  // Reached only when a path was given; without one the flag keeps its earlier value.
  g_platform.screenshotFailed = !written;
}

void ReleaseScreenshot() {
  if (g_platform.lastPresented) SDL_FreeSurface(g_platform.lastPresented);
  g_platform.lastPresented = nullptr;
}

bool SaveScreenshot(const std::string& path) {
  if (!g_platform.initialised) return false;
  SDL_Surface* frame = NewFrameSurface();
  // The order matters: each step runs only if the one before succeeded, so a null surface is never
  // read into and a failed read writes no file.
  bool ok = frame && ReadBackBuffer(frame) && WritePng(frame, path);
  if (frame) SDL_FreeSurface(frame);
  return ok;
}

bool ReadPixel(int x, int y, int* rgb) {
  if (!g_platform.initialised || x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight)
    return false;
  CarryOutPendingDraws();
  Uint32 pixel = 0;
  SDL_Rect one{x, y, 1, 1};
  // The 4 is the pitch, one 4-byte pixel. The top byte carries no colour and is masked off below:
  // 0xFF102030 becomes 0x102030.
  if (SDL_RenderReadPixels(g_platform.renderer, &one, SDL_PIXELFORMAT_RGB888, &pixel, 4) != 0)
    return false;
  if (rgb) *rgb = static_cast<int>(pixel & 0xFFFFFF);
  return true;
}

std::vector<int> ReadFrame() {
  std::vector<int> pixels;
  if (!g_platform.initialised) return pixels;
  CarryOutPendingDraws();
  // SDL writes its 32-bit pixels straight into the ints, without padding between rows, so pixel
  // (x, y) is at y * kScreenWidth + x.
  pixels.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  if (SDL_RenderReadPixels(g_platform.renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                           kScreenWidth * 4) != 0)
    return {};
  for (int& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}
