/*
 * Answers image calls from a table of known paths instead of real pictures, with the callbacks
 * that take a path also logging it in one shared state. ResetFakeImages replaces that state whole,
 * so a test registers its files after it.
 */
#include "fake_images.h"

namespace {

FakeImages g_fake;

int FakeLoad(const std::string& path) {
  g_fake.loads.push_back(path);
  auto it = g_fake.files.find(path);
  if (it == g_fake.files.end()) return -1;
  int handle = g_fake.nextHandle++;
  g_fake.sizes[handle] = it->second;
  return handle;
}

void FakeSize(int handle, int* width, int* height) {
  auto it = g_fake.sizes.find(handle);
  *width = it == g_fake.sizes.end() ? 0 : it->second.first;
  *height = it == g_fake.sizes.end() ? 0 : it->second.second;
}

int FakeTiles(const std::string& path, int total, int across, int down, int width, int height,
              int* handles) {
  g_fake.tileCalls.push_back({path, total, across, down, width, height});
  bool ok = g_fake.files.count(path) > 0 && width > 0 && height > 0;
  // Tiles draw on the same counter as single loads but get no size entry, so FakeSize gives 0 by 0
  // for them.
  for (int i = 0; i < total; ++i) handles[i] = ok ? g_fake.nextHandle++ : -1;
  return ok ? 0 : -1;
}

bool FakeMeasure(const std::string& path, int* width, int* height) {
  g_fake.measures.push_back(path);
  auto it = g_fake.files.find(path);
  *width = it == g_fake.files.end() ? 0 : it->second.first;
  *height = it == g_fake.files.end() ? 0 : it->second.second;
  return it != g_fake.files.end();
}

}  // namespace

FakeImages& Fake() { return g_fake; }

ImageLoader ResetFakeImages() {
  g_fake = FakeImages();
  return ImageLoader{FakeLoad, FakeSize, FakeTiles, FakeMeasure};
}
