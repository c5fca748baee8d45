// The window on the desktop: opened at the largest whole multiple of 640 x 480 that fits the
// usable area, resizable, toggled to borderless full screen with F11 or Alt+Return. The game draws
// into a 640 x 480 picture; presenting copies it into the window at a whole scale with sharp
// pixels, centred between black bars, and the pointer is mapped back the same way.
#include <SDL.h>

#include <cstring>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/letterbox.h"
#include "platform/platform_internal.h"

namespace {

// Drivers that open no visible window: a player would wait for a game that never shows.
bool ShowsNothing(const char* driver) {
  return driver != nullptr &&
         (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The scale the window opens at: a fixed one, else the largest the usable desktop holds.
int OpeningScale() {
  if (g_platform.options.scale > 0) return g_platform.options.scale;
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return LargestScale(usable.w, usable.h);
}

// The scale in force: full screen always takes the largest that fits.
int FixedScale() { return g_platform.fullscreen ? 0 : g_platform.options.scale; }

// Called with the window as the render target: with the picture as the target, SDL reports the
// picture's size as the output size.
void UpdatePlacement() {
  int width = kScreenWidth, height = kScreenHeight;
  if (SDL_GetRendererOutputSize(g_platform.renderer, &width, &height) != 0) return;
  g_platform.outputWidth = width;
  g_platform.outputHeight = height;
  g_platform.placement = PlacePicture(width, height, FixedScale());
}

// The placement follows at the next present.
void ToggleFullscreen() {
  const bool full = !g_platform.fullscreen;
  if (SDL_SetWindowFullscreen(g_platform.window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    return;
  g_platform.fullscreen = full;
}

// The window's 640 x 480 picture, as a render target; false with a message when it cannot be made.
bool MakePicture() {
  g_platform.picture = SDL_CreateTexture(g_platform.renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, kScreenWidth, kScreenHeight);
  if (!g_platform.picture || SDL_SetRenderTarget(g_platform.renderer, g_platform.picture) != 0) {
    ReportProblem(Format(_("ウィンドウに描画できません: %s"), SDL_GetError()));
    return false;
  }
  SDL_SetTextureScaleMode(g_platform.picture, SDL_ScaleModeNearest);
  // Shown as it is: its pixels are opaque, and blending them would only cost.
  SDL_SetTextureBlendMode(g_platform.picture, SDL_BLENDMODE_NONE);
  return true;
}

// The renderer lost what its render targets held (the picture and every layer), or with the
// device every texture. The layers are released, so the map makes its pictures again, and with
// the device the images are read again from their files and the texts rasterised again; the
// frame is drawn anew from its calls.
void RecoverRenderer(bool deviceLost) {
  ResetDrawList();  // kept calls may name textures that go now
  ReleaseLayers();
  if (deviceLost) {
    ReloadImages();
    DropRenderedTexts();
    if (g_platform.picture) {
      SDL_DestroyTexture(g_platform.picture);
      g_platform.picture = nullptr;
      MakePicture();  // without it the game draws straight into the window
    }
  }
  ++g_platform.layerGeneration;
  g_platform.windowNeedsPresent = true;
}

// The 640 x 480 surface the software renderer draws into, in the window's pixel order.
bool OpenSoftwareFrame() {
  g_platform.frame = MakeFrameSurface(FrameFormatFor(g_platform.window));
  if (g_platform.frame) g_platform.renderer = SDL_CreateSoftwareRenderer(g_platform.frame);
  if (!g_platform.renderer) {
    ReportProblem(Format(_("ウィンドウに描画できません: %s"), SDL_GetError()));
    return false;
  }
  ForgetShownSurface();
  SetLegacyWindowTitle();
  return true;
}

}  // namespace

bool OpenWindow() {
  // Lets window managers and xdotool find the window by class; the title is Japanese.
  // This SDL reads the class from the environment only, not from a hint.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", "mirutana", 1);
  SDL_SetHint("SDL_VIDEO_X11_WMCLASS", "mirutana");
  SDL_SetHint(SDL_HINT_APP_NAME, "mirutana");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ReportProblem(Format(_("画面を使えません: %s。画面のない所では --headless を使ってください"),
                         SDL_GetError()));
    return false;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); ShowsNothing(driver)) {
    ReportProblem(Format(_("ウィンドウを表示する画面がありません (SDL のビデオドライバ %s)。"
                           "画面のない所では --headless を使ってください"),
                         driver));
    return false;
  }
  const int scale = OpeningScale();
  g_platform.fullscreen = !g_platform.windowed;
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | (g_platform.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  g_platform.window = SDL_CreateWindow(g_platform.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                       kScreenHeight * scale, flags);
  if (!g_platform.window) {
    ReportProblem(Format(_("ウィンドウを開けません: %s"), SDL_GetError()));
    return false;
  }
  const int smallest = g_platform.options.scale > 0 ? g_platform.options.scale : 1;
  SDL_SetWindowMinimumSize(g_platform.window, kScreenWidth * smallest, kScreenHeight * smallest);
  // The software renderer's frames go through the system's own window surface rather than
  // through an OpenGL texture, which costs more than the drawing on a software OpenGL. The
  // environment variable SDL_FRAMEBUFFER_ACCELERATION still overrides this.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!UsesSoftwareRenderer()) g_platform.renderer = OpenAcceleratedRenderer();
  if (!g_platform.renderer) return OpenSoftwareFrame();
  UpdatePlacement();
  if (!MakePicture()) return false;
  // After the renderer: making one may set the window's title again.
  SetLegacyWindowTitle();
  return true;
}

void PresentPicture() {
  if (g_platform.window && g_platform.frame) {
    PresentSoftwareFrame(g_platform.frameChange);
    return;
  }
  if (!g_platform.picture) {
    SDL_RenderPresent(g_platform.renderer);
    return;
  }
  SDL_Renderer* renderer = g_platform.renderer;
  SDL_SetRenderTarget(renderer, nullptr);
  // The window's size settles after it opens and with every resize the window manager makes.
  UpdatePlacement();
  const Letterbox& box = g_platform.placement;
  const SDL_Rect target{box.left, box.top, kScreenWidth * box.scale, kScreenHeight * box.scale};
  // Only the bars are cleared: the picture covers the rest.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  const int right = target.x + target.w, bottom = target.y + target.h;
  const int width = g_platform.outputWidth, height = g_platform.outputHeight;
  const SDL_Rect bars[] = {{0, 0, width, target.y},
                           {0, bottom, width, height - bottom},
                           {0, target.y, target.x, target.h},
                           {right, target.y, width - right, target.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
  SDL_RenderCopy(renderer, g_platform.picture, nullptr, &target);
  SDL_RenderPresent(renderer);
  SDL_SetRenderTarget(renderer, g_platform.picture);
}

void PresentWholePicture() {
  if (!g_platform.initialised) return;
  g_platform.frameChange = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
  PresentPicture();
}

bool HandleDisplayEvent(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    RecoverRenderer(event.type == SDL_RENDER_DEVICE_RESET);
    return true;
  }
  if (!g_platform.window) return false;
  if (event.type == SDL_WINDOWEVENT) {
    // Shown, exposed, resized, restored: the window wants its picture again.
    g_platform.windowNeedsPresent = true;
    return false;  // the input side follows the pointer's comings and goings
  }
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool altReturn = (key == SDLK_RETURN || key == SDLK_KP_ENTER) &&
                           (event.key.keysym.mod & KMOD_ALT) != 0;
    if (key == SDLK_F11 || altReturn) {
      ToggleFullscreenKey();
      return true;
    }
  }
  if (event.type == SDL_KEYDOWN && (event.key.keysym.mod & KMOD_ALT) != 0 &&
      (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER))
    return true;  // a held Alt+Return repeating is not a Return for the game
  return false;
}

bool IsFullScreen() { return g_platform.fullscreen; }

void SetFullScreen(bool full) {
  if (!g_platform.window) {
    g_platform.windowed = !full;
    return;
  }
  if (full != g_platform.fullscreen) ToggleFullscreen();
}

int WindowScale() { return g_platform.options.scale; }

void SetWindowScale(int scale) {
  g_platform.options.scale = scale < 0 ? 0 : scale;
  if (!g_platform.window || g_platform.fullscreen) return;
  const int opening = OpeningScale();
  SDL_SetWindowSize(g_platform.window, kScreenWidth * opening, kScreenHeight * opening);
  g_platform.windowNeedsPresent = true;
}

void ToggleFullscreenKey() {
  WriteRecordLine("%d key F11", g_platform.presentedFrames + 1);
  if (g_platform.window) ToggleFullscreen();
}

bool PointerToPicture(int windowX, int windowY, int* x, int* y) {
  // Headless, the picture is all there is.
  if (!g_platform.window) return WindowToPicture(Letterbox{}, windowX, windowY, x, y);
  // Events come in window coordinates; on a high-density screen the picture is placed in pixels.
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(g_platform.window, &windowWidth, &windowHeight);
  // A captured pointer reports places beyond the window's edges.
  if (windowX < 0 || windowY < 0 || windowX >= windowWidth || windowY >= windowHeight) return false;
  windowX = static_cast<int>(static_cast<long long>(windowX) * g_platform.outputWidth / windowWidth);
  windowY = static_cast<int>(static_cast<long long>(windowY) * g_platform.outputHeight / windowHeight);
  return WindowToPicture(g_platform.placement, windowX, windowY, x, y);
}

bool HasWindow() { return g_platform.initialised && g_platform.window != nullptr; }
