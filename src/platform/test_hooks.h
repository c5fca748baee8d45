// What tests, benchmarks and tools look into or switch in the platform, and the game never does:
// pixels and texts as drawn, the caches, and drawing without the frame-skipping shortcuts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

// Literal drawing, the yardstick of benchmarks and pixel tests: every call is carried out at
// once, every image with transparency is blended (even one with no transparent pixel), and every
// frame is drawn and presented anew. Off by default.
void SetLiteralDrawing(bool on);
// Frames whose drawing was carried out (not skipped as unchanged) since InitPlatform.
int DrawnFrameCount();
// The next frame is drawn and presented anew even if nothing changed (benchmarks of a drawn frame).
void RedrawNextFrame();
// The part of the picture the last drawn frame drew anew (the whole of it, or only where its
// calls differed from the frame before); empty when it was not drawn.
struct DrawnArea {
  int left = 0, top = 0, width = 0, height = 0;
};
DrawnArea LastDrawnArea();
// Shows the whole picture in the window again as presenting a frame does (benchmarks of it).
void PresentWholePicture();

// Writes the current back buffer as a PNG; false on failure.
bool SaveScreenshot(const std::string& path);
// The back buffer's colour at (x, y) as MakeColor would pack it; false off screen or before
// InitPlatform.
bool ReadPixel(int x, int y, int* rgb);
// The whole back buffer, row by row, each pixel as MakeColor packs it; empty before InitPlatform.
std::vector<int> ReadFrame();

// The budget for decoded pictures, in bytes (kPictureBudgetBytes unless changed), so a test
// can go over it with small pictures.
void SetPictureBudget(std::uint64_t bytes);

// The number of texts held rendered in the text cache.
int TextCacheSize();
// The bytes of text TextWidth has been asked to measure since InitPlatform, cached or not: the
// work a screen's layout does, counted instead of timed.
long long MeasuredTextBytes();
// The textures the platform holds for images, sheets and layers (not texts), so a test sees one
// that is kept twice or left behind.
int HeldImageTextureCount();

// Where texts land. While recording, every drawn text is kept with its frame (the presented
// frames before it) and the box it covers; TakeDrawnTexts hands them over.
struct DrawnText {
  int frame = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // exclusive right and bottom
  std::string text;
};
void RecordDrawnTexts(bool on);
std::vector<DrawnText> TakeDrawnTexts();
