// The window (or the headless surface), its renderer and the frame loop: InitPlatform,
// PumpMessages before every scene Update, FlipScreen at the end of every Draw, EndPlatform.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform_internal.h"
#include "platform/sound.h"

PlatformState g_platform;

namespace {

void CloseEverything() {
  CloseSound();
  StopText();
  ReleaseImages();
  ReleaseScreenshot();
  if (g_platform.picture) SDL_DestroyTexture(g_platform.picture);
  if (g_platform.renderer) SDL_DestroyRenderer(g_platform.renderer);
  if (g_platform.window) SDL_DestroyWindow(g_platform.window);
  if (g_platform.frame) SDL_FreeSurface(g_platform.frame);
  g_platform.picture = nullptr;
  g_platform.renderer = nullptr;
  g_platform.window = nullptr;
  g_platform.frame = nullptr;
  TTF_Quit();
  SDL_Quit();
}

bool OpenHeadlessFrame() {
  // RGB888 rather than ARGB: blended pixels must come out opaque, as in a window.
  g_platform.frame = MakeFrameSurface(SDL_PIXELFORMAT_RGB888);
  if (g_platform.frame)
    g_platform.renderer = SDL_CreateSoftwareRenderer(g_platform.frame);
  if (!g_platform.renderer) {
    ReportProblem(Format(_("ヘッドレスの画面を作れません: %s"), SDL_GetError()));
    return false;
  }
  return true;
}

bool StartUp() {
  // Headless runs need no display at all: only the event queue (scripted and pushed events).
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    ReportProblem(Format(_("SDL を開始できません: %s"), SDL_GetError()));
    return false;
  }
  if (TTF_Init() != 0) {
    ReportProblem(Format(_("フォントのライブラリを開始できません: %s"), SDL_GetError()));
    return false;
  }
  // The font comes first: without Japanese glyphs the game would show empty boxes.
  if (!StartText()) return false;
  return g_platform.options.headless ? OpenHeadlessFrame() : OpenWindow();
}

bool FrameLimitReached() {
  const PlatformOptions& o = g_platform.options;
  if (o.maxFrames > 0 && g_platform.presentedFrames >= o.maxFrames) return true;
  // A script that ends the run shows at least one frame, even when it holds no events.
  if (o.scriptEndsRun && g_platform.presentedFrames >= std::max(1, LastScriptFrame())) return true;
  return false;
}

}  // namespace

void SetPlatformOptions(const PlatformOptions& options) { g_platform.options = options; }

void SetWindowTitle(const std::string& title) {
  g_platform.title = title;
  if (!g_platform.window) return;
  SDL_SetWindowTitle(g_platform.window, title.c_str());
  SetLegacyWindowTitle();
}

void SetWindowedMode(int windowed) { g_platform.windowed = windowed != 0; }

int InitPlatform() {
  if (g_platform.initialised) return 0;
  if (!StartUp() || !OpenRecording()) {
    CloseRecording();
    CloseEverything();
    return -1;
  }
  g_platform.initialised = true;
  g_platform.quitRequested = false;
  g_platform.presentedFrames = 0;
  g_platform.drawnFrames = 0;
  g_platform.layerTarget = nullptr;
  g_platform.windowNeedsPresent = true;
  ++g_platform.layerGeneration;
  ResetDrawList();
  g_platform.drawAlpha = 255;
  g_platform.outlinedText = false;
  g_platform.screenshotFailed = false;
  ResetClock();
  ResetInput();
  SDL_SetRenderDrawColor(g_platform.renderer, 0, 0, 0, 255);
  SDL_RenderClear(g_platform.renderer);
  return 0;
}

int PumpMessages() {
  if (!g_platform.initialised) return 0;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT)
      g_platform.quitRequested = true;
    else if (!HandleDisplayEvent(event))
      HandleInputEvent(event);
  }
  ApplyScriptEvents(g_platform.presentedFrames + 1);
  RecordPointerOfFrame(g_platform.presentedFrames + 1);
  if (g_platform.quitRequested || FrameLimitReached()) return -1;
  return 0;
}

void EndPlatform() {
  if (!g_platform.initialised) return;
  WriteRequestedScreenshot();
  RecordEndOfRun(g_platform.presentedFrames);
  CloseRecording();
  CloseEverything();
  ResetDrawList();
  g_platform.layerTarget = nullptr;
  ++g_platform.layerGeneration;
  g_platform.initialised = false;
}

int PresentedFrameCount() { return g_platform.presentedFrames; }

void FlipScreen() {
  if (!g_platform.initialised) return;
  if (g_platform.layerTarget) SetBackBufferTarget();
  const bool drawn = FinishFrameDrawing();
  if (drawn) {
    ++g_platform.drawnFrames;
    if (!g_platform.options.screenshotPath.empty()) KeepPresentedFrame();
  }
  // An unchanged frame is already on screen, unless the window lost or resized its picture.
  if (drawn || g_platform.windowNeedsPresent) PresentPicture();
  g_platform.windowNeedsPresent = false;
  ++g_platform.presentedFrames;
  // Drawing a frame takes a moment on the virtual clock too, so frame pacing sees time pass.
  if (g_platform.options.headless) AdvanceVirtualClock(1);
  AgeTextCache(g_platform.presentedFrames);
}

bool ScreenshotFailed() { return g_platform.screenshotFailed; }

bool CloseRequested() { return g_platform.quitRequested; }
