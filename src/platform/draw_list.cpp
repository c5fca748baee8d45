// The drawing calls of the frame being drawn. Calls aimed at the back buffer are kept and carried
// out at the flip; when a frame's calls are exactly the last frame's and it starts by clearing
// the whole screen, the back buffer already holds that picture and nothing is drawn again; when
// only a few calls differ (the tick gauge grew), only the part they cover is drawn again.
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

void AddTarget(const DrawCall& call, SDL_Rect* area) {
  // A clear covers everything, a box lies within its rectangle, edges included.
  const SDL_Rect part = call.kind == DrawCall::Kind::Clear
                            ? SDL_Rect{0, 0, kScreenWidth, kScreenHeight}
                            : call.target;
  if (area->w == 0)
    *area = part;
  else
    SDL_UnionRect(area, &part, area);
}

// Where this frame's calls differ from the last frame's: the union of the targets of the calls
// that differ, old and new (with as many calls, call by call; else all calls between their common
// beginning and common end). Empty when the frame cannot be drawn in part: a call that meets
// that area scales or mirrors (clipping it could move its pixels), or the area is most of the
// screen anyway.
SDL_Rect ChangedPart() {
  SDL_Rect area{0, 0, 0, 0};
  if (g_pending.size() == g_shown.size()) {
    for (std::size_t i = 0; i < g_pending.size(); ++i) {
      if (g_pending[i] == g_shown[i]) continue;
      AddTarget(g_pending[i], &area);
      AddTarget(g_shown[i], &area);
    }
  } else {
    std::size_t head = 0;
    while (head < g_pending.size() && head < g_shown.size() && g_pending[head] == g_shown[head])
      ++head;
    std::size_t pendingEnd = g_pending.size(), shownEnd = g_shown.size();
    while (pendingEnd > head && shownEnd > head && g_pending[pendingEnd - 1] == g_shown[shownEnd - 1]) {
      --pendingEnd;
      --shownEnd;
    }
    for (std::size_t i = head; i < pendingEnd; ++i) AddTarget(g_pending[i], &area);
    for (std::size_t i = head; i < shownEnd; ++i) AddTarget(g_shown[i], &area);
  }
  const SDL_Rect screen{0, 0, kScreenWidth, kScreenHeight};
  if (!SDL_IntersectRect(&area, &screen, &area)) return SDL_Rect{0, 0, 0, 0};
  if (area.w * area.h > kScreenWidth * kScreenHeight / 2) return SDL_Rect{0, 0, 0, 0};
  for (const DrawCall& call : g_pending) {
    if (call.kind != DrawCall::Kind::Copy || !SDL_HasIntersection(&call.target, &area)) continue;
    if (call.flip != SDL_FLIP_NONE || call.source.w != call.target.w ||
        call.source.h != call.target.h)
      return SDL_Rect{0, 0, 0, 0};
  }
  return area;
}

// Draws the frame's calls within `area` only: what lies outside is the same as the last frame's.
void CarryOutWithin(const SDL_Rect& area) {
  SDL_Renderer* renderer = g_platform.renderer;
  SDL_RenderSetClipRect(renderer, &area);
  for (const DrawCall& call : g_pending) {
    if (call.kind == DrawCall::Kind::Clear) {
      // A clear ignores the clip.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderFillRect(renderer, &area);
    } else {
      CarryOut(call);
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  g_carriedOut = g_pending.size();
}

bool FinishFrameDrawing() {
  const SDL_Rect whole{0, 0, kScreenWidth, kScreenHeight};
  const bool comparable = !g_forceRedraw && g_carriedOut == 0 && !g_pending.empty() &&
                          g_pending.front().kind == DrawCall::Kind::Clear;
  const bool unchanged = comparable && g_pending == g_shown;
  const SDL_Rect part = comparable && !unchanged ? ChangedPart() : SDL_Rect{0, 0, 0, 0};
  if (unchanged) {
    g_platform.frameChange = SDL_Rect{0, 0, 0, 0};
  } else if (part.w > 0) {
    CarryOutWithin(part);
    g_platform.frameChange = part;
  } else {
    CarryOutPendingDraws();
    g_platform.frameChange = whole;
  }
  // The kept lists keep their capacity: a steady frame allocates nothing.
  g_shown.swap(g_pending);
  g_pending.clear();
  g_carriedOut = 0;
  g_forceRedraw = false;
  return !unchanged;
}

void ForceRedraw() { g_forceRedraw = true; }

DrawnArea LastDrawnArea() {
  const SDL_Rect& area = g_platform.frameChange;
  return DrawnArea{area.x, area.y, area.w, area.h};
}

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
