// The image operations the catalogue loaders need, passed in so the data library stays free of
// the display: the game passes the platform's functions, tests and the checker their own.
#pragma once
#include <string>

struct ImageLoader {
  int (*loadImage)(const std::string& path);
  void (*getImageSize)(int handle, int* width, int* height);
  int (*loadImageTiles)(const std::string& path, int total, int across, int down, int tileWidth,
                        int tileHeight, int* handles);
  // The size a picture file declares, read without decoding it; false when it declares none.
  bool (*measureFile)(const std::string& path, int* width, int* height);
};
