// An ImageLoader for the loader tests: pictures are known paths with sizes, every call is recorded.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/image_loader.h"

struct TileCall {
  std::string path;
  int total, across, down, width, height;
};

struct FakeImages {
  std::map<std::string, std::pair<int, int>> files;  // path -> width, height
  std::vector<std::string> loads;                    // every LoadImage path, in order
  std::vector<TileCall> tileCalls;
  std::vector<std::string> measures;                 // every file measured from its header
  std::map<int, std::pair<int, int>> sizes;          // handle -> size
  int nextHandle = 100;
};

// The fake in use; Reset() clears it and returns the loader that reads it.
FakeImages& Fake();
ImageLoader ResetFakeImages();
