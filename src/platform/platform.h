// The game kit: window, frame presentation, images, text, mouse, clock and message box.
// Game code reaches SDL only through these free functions. With headless options the same
// operations draw into a 640 x 480 software surface with a virtual clock (tests, screenshots).
// Texts are UTF-8; file paths are native (UTF-8) paths.
#pragma once
#include <string>
#include <string_view>
#include <vector>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kBackBuffer = -2;     // SetDrawTarget argument
constexpr int kFailedImage = -1;    // LoadImage's failure handle; 0 never names an image either

// One scripted input event (the --script file); frame counts presented frames from 1.
struct ScriptEvent {
  enum class Kind { Mouse, Text, Key };
  int frame = 0;
  Kind kind = Kind::Mouse;
  int x = 0, y = 0, buttons = 0;  // Mouse
  std::string text;               // Text: UTF-8 text; Key: key name (Return, Escape, ...)
  int line = 0;                   // line in the script file, for messages
};

// How the platform runs; set before InitPlatform.
struct PlatformOptions {
  bool headless = false;              // software surface, virtual clock, no display needed
  int maxFrames = 0;                  // > 0: PumpMessages reports -1 after that many presented frames
  std::string screenshotPath;         // non-empty: EndPlatform writes the last presented frame as PNG
  std::vector<ScriptEvent> script;    // scripted input, sorted by frame (stable: file order kept)
  bool scriptEndsRun = false;         // headless without --frames: end after the last event's frame
  int scale = 0;                      // windowed: a fixed whole scale; 0 = the largest that fits
  std::string recordPath;             // non-empty: the input is written there as a script
  std::string recordHeader;           // comment lines at the top of that script
  // Windowed: the renderer asked for, "software" or one of SDL's render drivers; "" lets the
  // game choose (SDL's accelerated renderer unless it rasterises in software). The environment
  // variable SDL_RENDER_DRIVER overrides it.
  std::string renderer;
  // What an earlier start found SDL's accelerated renderer to be ("software" when it rasterised
  // in software, else its name); "" when not known yet: the game looks at start.
  std::string foundRenderer;
};
void SetPlatformOptions(const PlatformOptions& options);

// Window and loop (called by the scene loop and the start-up scene).
void SetWindowTitle(const std::string& title);       // before InitPlatform
void SetWindowedMode(int windowed);                  // before InitPlatform; 1 = windowed
int InitPlatform();                                  // opens the window; -1 on failure
int PumpMessages();                                  // -1 when the program must end, else 0 (also before InitPlatform)
bool CloseRequested();                               // the player closed the window
void EndPlatform();                                  // releases window, images, fonts; writes the screenshot
int PresentedFrameCount();                           // frames presented with FlipScreen so far
bool HasWindow();                                    // a window is open (not headless)
// The renderer drawing the window ("software" or SDL's driver name), with the reason it was
// chosen; "" before a window opens.
std::string RendererInUse();
std::string RendererReason();
// What this start found SDL's accelerated renderer to be (see PlatformOptions::foundRenderer);
// "" when it did not look.
std::string FoundRenderer();
// The window's settings, also changed while it is open (before InitPlatform they say how it
// opens). A scale of 0 is the largest whole scale the desktop holds; full screen always is.
bool IsFullScreen();
void SetFullScreen(bool full);
int WindowScale();
void SetWindowScale(int scale);

// Drawing. Calls aimed at the back buffer are kept and carried out when the frame is flipped; a
// frame whose calls are the same as the last one's is not drawn again (nor presented again in a
// window, unless the window needs it), so an idle game costs next to nothing. Reading pixels
// carries out what is pending first.
void SetDrawTarget(int target);                      // kBackBuffer or a layer's handle
void CarryOutDrawing();                              // now, for callers that draw without flipping
void SetFontType(int type);                          // 1 = outlined text, -1 = plain
int MakeColor(int red, int green, int blue);         // usable before InitPlatform
void ClearScreen();
void FlipScreen();
void SetBlendMode(int mode, int param);              // (1, 128): half-transparent; (0, 255): opaque
void DrawBox(int x1, int y1, int x2, int y2, int color, bool fill);

// Text: UTF-8 at 16 px from a Japanese font; unchanged text is not rasterised again.
void DrawText(int x, int y, std::string_view utf8, int color, int edgeColor = 0);
void DrawFormattedText(int x, int y, int color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int TextWidth(std::string_view utf8);                // pixels, 0 before InitPlatform

// Images: positive handles; 0 and -1 never name an image and draw or measure as nothing (0 x 0).
int LoadImage(const std::string& path);
// Cuts `total` tiles, `across` per row, left to right from the top-left; writes `total` handles.
// On failure every handle is -1 and the result is -1, else 0.
int LoadImageTiles(const std::string& path, int total, int across, int down, int tileWidth,
                   int tileHeight, int* handles);
// The same, but the picture is only measured now (its header) and decoded when one of its
// tiles is first drawn or prepared: for the many building strips a first frame does not show.
// A picture that then cannot be decoded draws as nothing and is said on stderr.
int LoadImageTilesWhenDrawn(const std::string& path, int total, int across, int down,
                            int tileWidth, int tileHeight, int* handles);
// Decodes the picture of `handle` now if it waits to be drawn (a town about to be shown).
void PrepareImage(int handle);
void GetImageSize(int handle, int* width, int* height);
void DrawImage(int x, int y, int handle, bool transparent);
void DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent);
// Layers: pictures the game draws into and copies from, drawn with the image calls. A layer
// starts opaque black. Drawing into one is done at once. Handles are images' handles; kFailedImage
// when the renderer cannot hold one that large. All layers lose their content (and handles) when
// the platform ends or the renderer loses its targets: LayerGeneration() changes then.
int CreateLayer(int width, int height);
void ClearLayer(int handle);                         // opaque black again
void ReleaseLayer(int handle);                       // its handle names nothing afterwards
// While drawing into a layer: only pixels inside the rectangle change, until the target changes
// or ResetLayerClip. Clearing the clipped part: DrawBox filled with black.
void SetLayerClip(int x, int y, int width, int height);
void ResetLayerClip();
unsigned LayerGeneration();
// Literal drawing (SetLiteralDrawing, test_hooks.h) is on: every call is carried out at once and
// every frame is drawn anew.
bool LiteralDrawing();
// Decodes a picture file completely, as LoadImage does, without a window; false when it cannot,
// with why in `problem` when given, as a clause that does not name the file.
bool DecodeImageFile(const std::string& path, int* width, int* height,
                     std::string* problem = nullptr);
// The first picture refused since InitPlatform because the decoded pictures would have gone
// over their budget (png_header.h), as a sentence naming it; "" when none was.
std::string PictureBudgetRefusal();
// The size a PNG file declares in its header, without decoding it (png_header.h); false (and
// 0 x 0) when the file cannot be read or is no PNG.
bool ReadImageFileSize(const std::string& path, int* width, int* height);
// The same for a picture the game is about to load: a file in its place that is no regular
// file (a FIFO, a device) is said on stderr, as a picture that does not decode is.
bool MeasurePictureFile(const std::string& path, int* width, int* height);

// Clock
int GetTimeMs();                                     // non-negative; virtual when headless
void WaitMilliseconds(int ms);                       // headless: advances the virtual clock at once

// Mouse: buttons are tracked from events, so a click shorter than a frame still shows as held
// in the next sample. Bits: 1 left, 2 right, 4 middle.
// In a window the pointer's place is unknown until it is first inside the picture, and again once
// it leaves the window or moves into a bar; meanwhile no button counts as held, and a button still
// held when the pointer comes back counts only after it is released and pressed again. Headless
// and scripted pointers are always known (the pointer starts at the centre).
bool PointerInPicture();
void GetMousePosition(int* x, int* y);               // the last known place, in picture pixels
int GetMouseButtons();

// Keyboard and text typed since the last call (for text fields); empty when none.
std::string TakeTypedText();                         // UTF-8
std::vector<std::string> TakeKeyPresses();           // key names as in the script format
// Ctrl+A comes among the key presses under this name, which a script cannot hold: a recording
// notes it in a comment and its replay goes without it.
constexpr char kSelectAllKey[] = "Ctrl+A";
// M (without Ctrl, Alt or the system key) comes under this name, for muting the sound. A script
// cannot hold it, and a recording leaves it out: the sound does not change the game's course.
constexpr char kMuteKey[] = "M";
// Wheel notches turned since the last call: positive away from the player (up), negative toward.
// Real input only: a script cannot turn it, and a recording only notes it in a comment.
int TakeWheelSteps();
// What the input method is composing and has not committed yet (Japanese before conversion),
// "" when nothing; only committed text reaches TakeTypedText. Keys pressed while composing are
// the input method's and are not reported. Real input only.
const std::string& ComposingText();
// Where a text field stands in the picture, so the input method shows its candidates beside it.
void SetTextInputPlace(int left, int top, int right, int bottom);

// A modal message box owned by the window, OK button only; the text also goes to stderr.
// Headless: stderr only.
void ShowMessageBox(const std::string& text, const std::string& caption);

// True when EndPlatform could not write the --screenshot file (it says why on stderr).
bool ScreenshotFailed();

