// Which renderer draws the window. SDL's accelerated renderer where it runs on a graphics card;
// where it is a software rasteriser (OpenGL on llvmpipe, softpipe or swrast, as on many virtual
// machines and remote desktops) the game draws in software instead, which costs a fraction of
// it. What SDL offered is looked at once and remembered (FoundRenderer, kept in the settings);
// SDL_RENDER_DRIVER in the environment, then the settings' renderer, override the choice.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform_internal.h"

namespace {

struct Choice {
  std::string inUse;   // "software" or SDL's driver name
  std::string reason;
  std::string found;   // what SDL's accelerated renderer turned out to be, when looked at
};
Choice g_choice;

// The renderer asked for, and by whom; empty when nobody asked.
std::string Requested(std::string* by) {
  const char* environment = std::getenv("SDL_RENDER_DRIVER");
  if (environment && environment[0] != '\0') {
    *by = "SDL_RENDER_DRIVER";
    return environment;
  }
  const std::string& setting = g_platform.options.renderer;
  if (!setting.empty() && setting != "auto") {
    *by = _("設定");
    return setting;
  }
  return "";
}

// The name of the OpenGL rasteriser behind `renderer`, "" when it is not OpenGL.
std::string OpenGlRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::strncmp(info.name, "opengl", 6) != 0)
    return "";
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

std::string DriverName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace

bool RasterisesInSoftware(const std::string& rendererName) {
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (rendererName.find(rasteriser) != std::string::npos) return true;
  return false;
}

bool UsesSoftwareRenderer() {
  g_choice = Choice{};
  std::string by;
  const std::string requested = Requested(&by);
  if (requested == "software") {
    g_choice.inUse = "software";
    g_choice.reason = Format(_("%s の指定"), by.c_str());
    return true;
  }
  if (requested.empty() && g_platform.options.foundRenderer == "software") {
    g_choice.inUse = "software";
    g_choice.reason = _("SDL の高速描画はここではソフトウェアで描くと分かっています");
    return true;
  }
  return false;
}

SDL_Renderer* OpenAcceleratedRenderer() {
  std::string by;
  const std::string requested = Requested(&by);
  if (!requested.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, requested.c_str());
  SDL_Renderer* renderer = SDL_CreateRenderer(g_platform.window, -1, 0);
  if (!renderer) {
    g_choice.inUse = "software";
    g_choice.reason = Format(_("SDL の描画を始められません: %s"), SDL_GetError());
    return nullptr;
  }
  const std::string driver = DriverName(renderer);
  if (!requested.empty()) {
    g_choice.inUse = driver;
    g_choice.reason = Format(_("%s の指定で %s"), by.c_str(), requested.c_str());
    return renderer;
  }
  // SDL falls back to its own software renderer where nothing else runs; the game's is cheaper.
  const std::string rasteriser = OpenGlRasteriser(renderer);
  if (driver == "software" || RasterisesInSoftware(rasteriser)) {
    SDL_DestroyRenderer(renderer);
    g_choice.inUse = "software";
    g_choice.found = "software";
    g_choice.reason = Format(_("SDL の高速描画はここではソフトウェアで描きます (%s)"),
                             (rasteriser.empty() ? driver : rasteriser).c_str());
    return nullptr;
  }
  g_choice.inUse = driver;
  g_choice.found = driver;
  g_choice.reason = rasteriser.empty() ? std::string(_("SDL の高速描画"))
                                       : Format(_("%s で"), rasteriser.c_str());
  return renderer;
}

std::string RendererInUse() { return g_choice.inUse; }
std::string RendererReason() { return g_choice.reason; }
std::string FoundRenderer() { return g_choice.found; }
