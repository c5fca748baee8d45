// Colours, clearing, the blend mode and boxes: the drawing calls that need no image or font.
#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/platform_internal.h"

namespace {

int Channel(int value) { return std::clamp(value, 0, 255); }

}  // namespace

SDL_Color ColorFromInt(int color, std::uint8_t alpha) {
  return SDL_Color{static_cast<Uint8>((color >> 16) & 0xFF), static_cast<Uint8>((color >> 8) & 0xFF),
                   static_cast<Uint8>(color & 0xFF), alpha};
}

int MakeColor(int red, int green, int blue) {
  return (Channel(red) << 16) | (Channel(green) << 8) | Channel(blue);
}

void ClearScreen() {
  if (!g_platform.initialised) return;
  SubmitDraw(DrawCall{});
}

void SetBlendMode(int mode, int param) {
  // Mode 0 draws opaque; any other mode blends with `param` as the opacity (128 = half).
  g_platform.drawAlpha = mode == 0 ? 255 : static_cast<std::uint8_t>(Channel(param));
}

void DrawBox(int x1, int y1, int x2, int y2, int color, bool fill) {
  if (!g_platform.initialised) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // Both corners belong to the box.
  DrawCall call;
  call.kind = DrawCall::Kind::Box;
  call.target = SDL_Rect{x1, y1, x2 - x1 + 1, y2 - y1 + 1};
  call.color = ColorFromInt(color, g_platform.drawAlpha);
  call.blend = call.color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  call.fill = fill;
  SubmitDraw(call);
}
