// State shared by the platform's own source files; nothing outside src/platform/ includes this.
// One instance, g_platform, holds the window (or the headless surface), the renderer and the
// per-run settings; each file keeps its own details (images, text cache, input) to itself.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_read.h"
#include "platform/letterbox.h"
#include "platform/platform.h"
#include "platform/scale_picture.h"
#include "platform/test_hooks.h"

struct PlatformState {
  PlatformOptions options;
  std::string title;
  bool windowed = true;

  bool initialised = false;
  bool quitRequested = false;        // SDL_QUIT seen: every later PumpMessages reports -1
  SDL_Window* window = nullptr;      // null when headless
  // The 640 x 480 picture as a surface the software renderer draws into: headless, and in a
  // window drawn in software (then `picture` is null).
  SDL_Surface* frame = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* picture = nullptr;    // windowed: the 640 x 480 frame the game draws into
  Letterbox placement;               // where the picture sits in the window
  int outputWidth = kScreenWidth;    // the window's size in pixels at the last present
  int outputHeight = kScreenHeight;
  bool fullscreen = false;

  int presentedFrames = 0;           // FlipScreen calls since InitPlatform
  int drawnFrames = 0;               // of those, frames drawn anew (not skipped as unchanged)
  bool literalDrawing = false;       // SetLiteralDrawing
  SDL_Texture* layerTarget = nullptr;  // the layer being drawn into; null for the back buffer
  SDL_Rect frameChange{0, 0, 0, 0};  // the part of the picture the frame being shown changed
  bool windowNeedsPresent = false;   // the window was exposed or resized: present even if unchanged
  unsigned layerGeneration = 0;      // changes whenever layers lose their content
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
void ReleaseLayers();                    // every layer's handle names nothing afterwards
void ReloadImages();                     // every image's texture made again from its file
void DropRenderedTexts();                // text.cpp: texts are rasterised again when drawn
void ResetInput();                       // input.cpp
// display.cpp: the window and how the picture is shown in it.
bool OpenWindow();                       // false with a message (no display, no window)
void PresentPicture();                   // shows the back buffer (letterboxed in a window)
bool HandleDisplayEvent(const SDL_Event& event);  // true when the event was the display's own
// renderer_choice.cpp: which renderer draws the window.
bool UsesSoftwareRenderer();             // the game's software drawing is chosen without a look
SDL_Renderer* OpenAcceleratedRenderer(); // SDL's, or null where the software drawing is better
bool RasterisesInSoftware(const std::string& rendererName);  // llvmpipe, softpipe, swrast
// software_window.cpp: the picture drawn in software and shown in the window's own surface.
SDL_Surface* MakeFrameSurface(Uint32 format);
Uint32 FrameFormatFor(SDL_Window* window);  // the window's pixel order when it can be copied
void PresentSoftwareFrame(const SDL_Rect& changed);  // the whole window after a resize or expose
void ForgetShownSurface();
// picture_texture.cpp: a decoded picture as a texture that copies fast.
SDL_Texture* TextureFromPicture(SDL_Surface* picture);
void ToggleFullscreenKey();              // F11 (or Alt+Return): recorded, then toggled
// The picture point under a window point (the same point headless); false in the bars.
bool PointerToPicture(int windowX, int windowY, int* x, int* y);
void SetLegacyWindowTitle();             // window_title.cpp: the title for older window managers
void HandleInputEvent(const SDL_Event& event);
void ApplyScriptEvents(int uptoFrame);   // scripted events with frame <= uptoFrame
void RecordPointerOfFrame(int frame);    // --record: the pointer as the frame will sample it
// input_record.cpp: the --record file.
bool OpenRecording();                    // false with a message when the file cannot be written
void CloseRecording();
// The last frame of the run, as a line that changes nothing, so that a replay runs as many
// frames as the recorded run did (and ticks as often) before it ends.
void RecordEndOfRun(int frame);
bool Recording();
void WriteRecordLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
int LastScriptFrame();                   // frame of the last scripted event, 0 without a script
void ResetClock();                       // clock.cpp
void AdvanceVirtualClock(int ms);
bool KeepPresentedFrame();               // screenshot.cpp: copies the back buffer before present
void WriteRequestedScreenshot();
void ReleaseScreenshot();
// draw_list.cpp: the drawing calls of the frame, carried out at the flip unless unchanged.
struct DrawCall {
  enum class Kind : std::uint8_t { Clear, Box, Copy };
  Kind kind = Kind::Clear;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_Color color{0, 0, 0, 255};     // Box
  bool fill = false;                 // Box
  SDL_Texture* texture = nullptr;    // Copy
  SDL_Rect source{0, 0, 0, 0};       // Copy: the part of the texture
  SDL_Rect target{0, 0, 0, 0};       // Box, Copy
  std::uint8_t alpha = 255;          // Copy
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool operator==(const DrawCall& other) const;
};
void SubmitDraw(const DrawCall& call);   // kept for the flip, or done at once (layers, literal)
void CarryOutPendingDraws();             // before reading pixels or switching to a layer
bool FinishFrameDrawing();               // at the flip: true when the frame was drawn anew
void ForceRedraw();                      // the next frame is drawn anew even when unchanged
void ResetDrawList();
void SetBackBufferTarget();              // the renderer draws into the back buffer again
void DrawTextBytes(int x, int y, std::string_view utf8, int color, int edgeColor);

// The file open for reading when it is a regular file (or a link to one); null for anything
// else (a FIFO, a device, a folder, a missing file), with the reason in `fault`.
SDL_RWops* OpenRegularFileForSdl(const std::string& path, FileFault* fault);
