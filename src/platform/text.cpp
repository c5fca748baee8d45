// Text: UTF-8 strings drawn at 16 px from a Japanese font, plain or with a 1-px outline.
// Each distinct text (with its colours and style) is rasterised once into a texture and kept
// while it is in use; texts unused for a while, or the oldest beyond a bound, are dropped.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/font_finder.h"
#include "platform/platform_internal.h"

namespace {

constexpr int kFontPixels = 16;
constexpr int kMaxIdleFrames = 120;     // a text not drawn for this many frames is dropped
constexpr std::size_t kMaxCachedTexts = 512;
constexpr std::size_t kMaxCachedWidths = 1024;

struct CachedText {
  SDL_Texture* texture = nullptr;  // null for a text that draws nothing (empty or unrenderable)
  int width = 0, height = 0;
  int lastUsedFrame = 0;
  std::uint64_t lastUse = 0;       // draw counter, orders entries drawn in the same frame
};

TTF_Font* g_fillFont = nullptr;
TTF_Font* g_outlineFont = nullptr;
std::unordered_map<std::string, CachedText> g_texts;
std::unordered_map<std::string, int> g_widths;
long long g_measuredBytes = 0;  // since start-up, for tests (test_hooks.h)
std::uint64_t g_drawCounter = 0;
std::string g_key;                    // reused lookup key, so a cached draw allocates nothing
std::vector<char> g_formatBuffer(256);
bool g_recording = false;
std::vector<DrawnText> g_drawn;

void AppendColor(std::string& key, int color) {
  for (int shift = 0; shift < 32; shift += 8) key.push_back(static_cast<char>(color >> shift));
}

void DropText(std::unordered_map<std::string, CachedText>::iterator it) {
  if (it->second.texture) {
    SDL_DestroyTexture(it->second.texture);
    // A new text's texture may come at the same address: the frame lists must not take the
    // old picture for the new one.
    ForceRedraw();
  }
  g_texts.erase(it);
}

void DropOldestText() {
  auto oldest = g_texts.begin();
  for (auto it = g_texts.begin(); it != g_texts.end(); ++it)
    if (it->second.lastUse < oldest->second.lastUse) oldest = it;
  if (oldest == g_texts.end()) return;
  // A text of the frame being drawn may be named by a kept call: carry those out first.
  if (oldest->second.lastUsedFrame == g_platform.presentedFrames) CarryOutPendingDraws();
  DropText(oldest);
}

// Renders the text as the game shows it: the fill alone, or the fill at (1, 1) over the outline.
CachedText Rasterise(std::string_view utf8View, int color, int edgeColor) {
  CachedText text;
  const std::string utf8(utf8View);  // SDL_ttf needs the terminating zero
  SDL_Surface* fill = TTF_RenderUTF8_Blended(g_fillFont, utf8.c_str(), ColorFromInt(color));
  if (!fill) return text;
  SDL_Surface* result = fill;
  if (g_platform.outlinedText) {
    SDL_Surface* outline =
        TTF_RenderUTF8_Blended(g_outlineFont, utf8.c_str(), ColorFromInt(edgeColor));
    if (outline) {
      SDL_Rect at{1, 1, fill->w, fill->h};
      SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(fill, nullptr, outline, &at);
      SDL_FreeSurface(fill);
      result = outline;
    }
  }
  text.texture = SDL_CreateTextureFromSurface(g_platform.renderer, result);
  text.width = result->w;
  text.height = result->h;
  SDL_FreeSurface(result);
  return text;
}

}  // namespace

bool StartText() {
  const char* chosen = std::getenv("MIRUTANA_FONT");  // a fontconfig pattern, for trying fonts
  std::string pattern = chosen && *chosen ? chosen : kJapaneseFontPattern;
  std::optional<FontFile> font = FindJapaneseFont(pattern);
  if (font) {
    g_fillFont = TTF_OpenFontIndex(font->path.c_str(), kFontPixels, font->index);
    g_outlineFont = TTF_OpenFontIndex(font->path.c_str(), kFontPixels, font->index);
  }
  if (!g_fillFont || !g_outlineFont) {
    StopText();
    // The message box draws with the system's fonts: when none of them has Japanese either, a
    // Japanese message would show as empty boxes, so it comes in English.
    const char* missing = N_("日本語のフォントが見つかりません (fontconfig のパターン \"%s\")。"
                             "パッケージ %s を入れて (sudo apt-get install %s) からもう一度起動してください。");
    const bool japaneseShows = FindJapaneseFont(kJapaneseFontPattern).has_value();
    ShowMessageBox(Format(japaneseShows ? _(missing) : TranslateInto("en", missing),
                          pattern.c_str(), kJapaneseFontPackage, kJapaneseFontPackage),
                   "mirutana");
    return false;
  }
  TTF_SetFontOutline(g_outlineFont, 1);
  return true;
}

void DropRenderedTexts() {
  for (auto& [key, text] : g_texts)
    if (text.texture) SDL_DestroyTexture(text.texture);
  g_texts.clear();
}

void StopText() {
  DropRenderedTexts();
  g_widths.clear();
  if (g_fillFont) TTF_CloseFont(g_fillFont);
  if (g_outlineFont) TTF_CloseFont(g_outlineFont);
  g_fillFont = nullptr;
  g_outlineFont = nullptr;
}

void AgeTextCache(int presentedFrame) {
  if (presentedFrame % 30 != 0) return;
  for (auto it = g_texts.begin(); it != g_texts.end();) {
    auto next = std::next(it);
    if (presentedFrame - it->second.lastUsedFrame > kMaxIdleFrames) DropText(it);
    it = next;
  }
}

int TextCacheSize() { return static_cast<int>(g_texts.size()); }

long long MeasuredTextBytes() { return g_measuredBytes; }

void SetFontType(int type) { g_platform.outlinedText = type == 1; }

void DrawTextBytes(int x, int y, std::string_view utf8, int color, int edgeColor) {
  if (!g_platform.initialised || utf8.empty()) return;
  bool outlined = g_platform.outlinedText;
  g_key.clear();
  g_key.push_back(outlined ? 'o' : 'p');
  AppendColor(g_key, color);
  AppendColor(g_key, outlined ? edgeColor : 0);
  g_key.append(utf8);
  auto it = g_texts.find(g_key);
  if (it == g_texts.end()) {
    if (g_texts.size() >= kMaxCachedTexts) DropOldestText();
    it = g_texts.emplace(g_key, Rasterise(utf8, color, edgeColor)).first;
  }
  CachedText& text = it->second;
  text.lastUsedFrame = g_platform.presentedFrames;
  text.lastUse = ++g_drawCounter;
  if (!text.texture) return;
  if (g_recording)
    g_drawn.push_back({g_platform.presentedFrames, x, y, x + text.width, y + text.height,
                       std::string(utf8)});
  DrawCall call;
  call.kind = DrawCall::Kind::Copy;
  call.texture = text.texture;
  call.blend = SDL_BLENDMODE_BLEND;
  call.alpha = g_platform.drawAlpha;
  call.source = SDL_Rect{0, 0, text.width, text.height};
  call.target = SDL_Rect{x, y, text.width, text.height};
  SubmitDraw(call);
}

void DrawText(int x, int y, std::string_view utf8, int color, int edgeColor) {
  DrawTextBytes(x, y, utf8, color, edgeColor);
}

void DrawFormattedText(int x, int y, int color, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(g_formatBuffer.data(), g_formatBuffer.size(), format, args);
  va_end(args);
  if (length >= 0 && static_cast<std::size_t>(length) >= g_formatBuffer.size()) {
    g_formatBuffer.resize(static_cast<std::size_t>(length) + 1);
    length = std::vsnprintf(g_formatBuffer.data(), g_formatBuffer.size(), format, again);
  }
  va_end(again);
  if (length > 0) DrawTextBytes(x, y, std::string_view(g_formatBuffer.data(), length), color, 0);
}

int TextWidth(std::string_view utf8) {
  if (!g_platform.initialised || utf8.empty()) return 0;
  g_measuredBytes += static_cast<long long>(utf8.size());
  bool outlined = g_platform.outlinedText;
  g_key.clear();
  g_key.push_back(outlined ? 'o' : 'p');
  g_key.append(utf8);
  auto it = g_widths.find(g_key);
  if (it != g_widths.end()) return it->second;
  // Outlined text is as wide as its outline, which is what is drawn.
  int width = 0;
  const std::string terminated(utf8);  // measured once per text; SDL_ttf needs the zero
  if (TTF_SizeUTF8(outlined ? g_outlineFont : g_fillFont, terminated.c_str(), &width, nullptr) != 0)
    width = 0;
  if (g_widths.size() >= kMaxCachedWidths) g_widths.clear();
  g_widths.emplace(g_key, width);
  return width;
}

void RecordDrawnTexts(bool on) {
  g_recording = on;
  if (!on) g_drawn.clear();
}

std::vector<DrawnText> TakeDrawnTexts() { return std::exchange(g_drawn, {}); }
