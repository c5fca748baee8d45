// The error message box: shown over the window (or on its own before the window exists), and
// always echoed to stderr so runs without a display still tell what went wrong.
#include <SDL.h>

#include <cstdio>

#include "platform/platform_internal.h"
#include "platform/wrap_lines.h"

namespace {

constexpr int kMessageBoxColumns = 60;

}  // namespace

void ReportProblem(const std::string& message) {
  std::fprintf(stderr, "mirutana: %s\n", message.c_str());
  std::fflush(stderr);
}

void ShowMessageBox(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
  if (g_platform.options.headless) return;
  // SDL's box does not wrap: a long line would run off the screen. Fails quietly without a
  // display; stderr already has the text.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(),
                           WrapLines(text, kMessageBoxColumns).c_str(), g_platform.window);
}
