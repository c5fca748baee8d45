// State shared by the platform's own source files; nothing outside src/platform/ includes this.
// One instance, g_platform, holds the window (or the headless surface), the renderer and the
// per-run settings; each file keeps its own details (images, text cache, input) to itself.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

struct PlatformState {
  PlatformOptions options;
  std::string title;
  bool windowed = true;

  bool initialised = false;
  bool quitRequested = false;        // SDL_QUIT seen: every later PumpMessages reports -1
  SDL_Window* window = nullptr;      // null when headless
  SDL_Surface* headlessFrame = nullptr;
  SDL_Renderer* renderer = nullptr;

  int presentedFrames = 0;           // FlipScreen calls since InitPlatform
  std::uint8_t drawAlpha = 255;      // SetBlendMode: 255 opaque, less for half-transparent drawing
  bool outlinedText = false;         // SetFontType(1)

  SDL_Surface* lastPresented = nullptr;  // copy of the last presented frame, only for --screenshot
  bool screenshotFailed = false;
};

extern PlatformState g_platform;

SDL_Color ColorFromInt(int color, std::uint8_t alpha = 255);

// A problem of the platform, on stderr as "mirutana: <message>" (message_box.cpp).
void ReportProblem(const std::string& message);

// Per-file start and stop hooks, called by InitPlatform / EndPlatform / FlipScreen.
bool StartText();                        // text.cpp: opens the Japanese font; false with a message
void StopText();
void AgeTextCache(int presentedFrame);   // drops cached text unused for a while
void ReleaseImages();                    // images.cpp
void ResetInput(int startX, int startY); // input.cpp
void HandleInputEvent(const SDL_Event& event);
void ApplyScriptEvents(int uptoFrame);   // scripted events with frame <= uptoFrame
int LastScriptFrame();                   // frame of the last scripted event, 0 without a script
void ResetClock();                       // clock.cpp
void AdvanceVirtualClock(int ms);
bool KeepPresentedFrame();               // screenshot.cpp: copies the back buffer before present
void WriteRequestedScreenshot();
void ReleaseScreenshot();
void DrawTextBytes(int x, int y, std::string_view utf8, int color, int edgeColor);
