// The drawing calls of the frame being drawn. Calls aimed at the back buffer are kept and carried
// out at the flip; when a frame's calls are exactly the last frame's and it starts by clearing
// the whole screen, the back buffer already holds that picture and nothing is drawn again.
// Textures are never changed once made, except layers: drawing into a layer, or dropping a
// texture that a kept call could name, makes the next frame draw anew.
#include <SDL.h>

#include <vector>

#include "platform/platform_internal.h"

namespace {

// Drawing that never flips (a tool, a benchmark) must not pile up calls without end.
constexpr std::size_t kMostPendingCalls = 1 << 16;

std::vector<DrawCall> g_pending;       // this frame's calls
std::vector<DrawCall> g_shown;         // the calls of the picture the back buffer holds
std::size_t g_carriedOut = 0;          // pending calls already carried out (read-back, layers)
bool g_forceRedraw = true;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

void CarryOut(const DrawCall& call) {
  SDL_Renderer* renderer = g_platform.renderer;
  switch (call.kind) {
    case DrawCall::Kind::Clear:
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      break;
    case DrawCall::Kind::Box:
      SDL_SetRenderDrawBlendMode(renderer, call.blend);
      SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, call.color.a);
      if (call.fill)
        SDL_RenderFillRect(renderer, &call.target);
      else
        SDL_RenderDrawRect(renderer, &call.target);
      break;
    case DrawCall::Kind::Copy:
      SDL_SetTextureBlendMode(call.texture, call.blend);
      SDL_SetTextureAlphaMod(call.texture, call.alpha);
      if (call.flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer, call.texture, &call.source, &call.target);
      else
        SDL_RenderCopyEx(renderer, call.texture, &call.source, &call.target, 0.0, nullptr,
                         call.flip);
      break;
  }
}

bool Deferring() { return !g_platform.literalDrawing && g_platform.layerTarget == nullptr; }

}  // namespace

bool DrawCall::operator==(const DrawCall& other) const {
  return kind == other.kind && blend == other.blend && color.r == other.color.r &&
         color.g == other.color.g && color.b == other.color.b && color.a == other.color.a &&
         fill == other.fill && texture == other.texture && SameRect(source, other.source) &&
         SameRect(target, other.target) && alpha == other.alpha && flip == other.flip;
}

void SubmitDraw(const DrawCall& call) {
  if (Deferring()) {
    if (g_pending.size() >= kMostPendingCalls) {
      CarryOutPendingDraws();
      g_pending.clear();
      g_carriedOut = 0;
      g_forceRedraw = true;  // what the back buffer holds is no longer one list's picture
    }
    g_pending.push_back(call);
    return;
  }
  CarryOut(call);
  // A layer changed, or this frame is drawn literally: either way the next frame differs.
  g_forceRedraw = true;
}

void CarryOutPendingDraws() {
  if (g_carriedOut == g_pending.size()) return;
  // Drawing into a layer goes on afterwards with its clip.
  SDL_Texture* layer = g_platform.layerTarget;
  SDL_Rect clip{0, 0, 0, 0};
  const bool clipped = layer && SDL_RenderIsClipEnabled(g_platform.renderer);
  if (clipped) SDL_RenderGetClipRect(g_platform.renderer, &clip);
  if (layer) SetBackBufferTarget();
  for (std::size_t i = g_carriedOut; i < g_pending.size(); ++i) CarryOut(g_pending[i]);
  g_carriedOut = g_pending.size();
  if (layer) {
    SDL_SetRenderTarget(g_platform.renderer, layer);
    if (clipped) SDL_RenderSetClipRect(g_platform.renderer, &clip);
    g_platform.layerTarget = layer;
  }
}

void CarryOutDrawing() {
  if (g_platform.initialised) CarryOutPendingDraws();
}

bool FinishFrameDrawing() {
  const bool unchanged = !g_forceRedraw && g_carriedOut == 0 && !g_pending.empty() &&
                         g_pending.front().kind == DrawCall::Kind::Clear && g_pending == g_shown;
  if (!unchanged) CarryOutPendingDraws();
  g_platform.frameChange =
      unchanged ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
  // The kept lists keep their capacity: a steady frame allocates nothing.
  g_shown.swap(g_pending);
  g_pending.clear();
  g_carriedOut = 0;
  g_forceRedraw = false;
  return !unchanged;
}

void ForceRedraw() { g_forceRedraw = true; }

void RedrawNextFrame() {
  g_forceRedraw = true;
  g_platform.windowNeedsPresent = true;
}

void ResetDrawList() {
  g_pending.clear();
  g_shown.clear();
  g_carriedOut = 0;
  g_forceRedraw = true;
}

// A layer's clip never outlives its drawing: every switch of target clears it.
void SetBackBufferTarget() {
  g_platform.layerTarget = nullptr;
  SDL_SetRenderTarget(g_platform.renderer, g_platform.picture);
  SDL_RenderSetClipRect(g_platform.renderer, nullptr);
}

void SetLiteralDrawing(bool on) {
  CarryOutPendingDraws();
  g_platform.literalDrawing = on;
  g_forceRedraw = true;
}

bool LiteralDrawing() { return g_platform.literalDrawing; }

int DrawnFrameCount() { return g_platform.drawnFrames; }
