// artgen: draws every picture of the shipped content, and the application icon.
//   artgen [DIR]            write all PNGs into DIR (default content/img)
//   artgen --verify DIR     check that DIR holds exactly what artgen draws (pixel for pixel)
//   artgen --preview FILE   write a proof sheet of all buildings on a map, four turns
//   artgen --icons DIR      write the application icon (PNG and SVG) into DIR
//   artgen --verify-icons DIR   check that DIR's icons are what artgen draws
//   artgen --guide FILE     write the annotated picture layouts of the modder's guide
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app_icon.h"
#include "art.h"
#include "guide_picture.h"
#include "preview.h"

namespace {

std::vector<Picture> DrawAll() {
  std::vector<Picture> all;
  AddTerrain(all);
  AddInterface(all);
  AddResourceIcons(all);
  AddBuildings(all);
  return all;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct Reader {
  const std::string* bytes;
  size_t at = 0;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Reader*>(closure);
  if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes->data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

bool EveryPixelOpaque(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// A picture without a transparent pixel is written without an alpha channel: the game decides
// from the file alone whether it may copy a picture instead of blending it.
std::string Encode(cairo_surface_t* s) {
  std::string png;
  if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32 && EveryPixelOpaque(s)) {
    cairo_surface_t* opaque = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(opaque);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png_stream(opaque, AppendBytes, &png);
    cairo_surface_destroy(opaque);
    return png;
  }
  cairo_surface_write_to_png_stream(s, AppendBytes, &png);
  return png;
}

// Decodes both PNGs and compares their pixels; different encoders may pack the same picture
// into different bytes.
bool SamePixels(const std::string& a, const std::string& b) {
  Reader ra{&a}, rb{&b};
  cairo_surface_t* sa = cairo_image_surface_create_from_png_stream(ReadBytes, &ra);
  cairo_surface_t* sb = cairo_image_surface_create_from_png_stream(ReadBytes, &rb);
  bool same = cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS &&
              cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS &&
              cairo_image_surface_get_format(sa) == cairo_image_surface_get_format(sb) &&
              cairo_image_surface_get_width(sa) == cairo_image_surface_get_width(sb) &&
              cairo_image_surface_get_height(sa) == cairo_image_surface_get_height(sb);
  if (same) {
    int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
    for (int y = 0; y < h && same; ++y)
      same = std::memcmp(cairo_image_surface_get_data(sa) + y * cairo_image_surface_get_stride(sa),
                         cairo_image_surface_get_data(sb) + y * cairo_image_surface_get_stride(sb),
                         static_cast<size_t>(w) * 4) == 0;
  }
  cairo_surface_destroy(sa);
  cairo_surface_destroy(sb);
  return same;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

int Write(const std::string& dir) {
  std::filesystem::create_directories(dir);
  std::vector<Picture> all = DrawAll();
  int failures = 0;
  for (const Picture& p : all) {
    std::string path = dir + "/" + p.file;
    std::ofstream out(path, std::ios::binary);
    out << Encode(p.surface);
    if (!out) {
      std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  std::printf("artgen: wrote %zu pictures into %s\n", all.size(), dir.c_str());
  FreePictures(all);
  return failures ? 1 : 0;
}

int Verify(const std::string& dir) {
  std::vector<Picture> all = DrawAll();
  std::set<std::string> drawn;
  int problems = 0;
  for (const Picture& p : all) {
    drawn.insert(p.file);
    std::filesystem::path path = std::filesystem::path(dir) / p.file;
    if (!std::filesystem::exists(path)) {
      std::fprintf(stderr, "missing: %s\n", p.file.c_str());
      ++problems;
      continue;
    }
    std::string committed = ReadAll(path), fresh = Encode(p.surface);
    if (committed != fresh && !SamePixels(committed, fresh)) {
      std::fprintf(stderr, "differs: %s\n", p.file.c_str());
      ++problems;
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".png" && !drawn.count(name)) {
      std::fprintf(stderr, "not drawn by artgen: %s\n", name.c_str());
      ++problems;
    }
  }
  FreePictures(all);
  if (problems) std::fprintf(stderr, "artgen: %d picture(s) out of date in %s\n", problems, dir.c_str());
  return problems ? 1 : 0;
}

// The icon's PNG and SVG, by file name.
std::vector<std::pair<std::string, std::string>> IconFiles() {
  return {{std::string(kAppId) + ".png", AppIconPng()}, {std::string(kAppId) + ".svg", AppIconSvg()}};
}

int WriteIcons(const std::string& dir) {
  std::filesystem::create_directories(dir);
  int failures = 0;
  for (const auto& [name, bytes] : IconFiles()) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << bytes;
    if (!out) {
      std::fprintf(stderr, "artgen: cannot write %s/%s\n", dir.c_str(), name.c_str());
      ++failures;
    }
  }
  std::printf("artgen: wrote the icons into %s\n", dir.c_str());
  return failures ? 1 : 0;
}

// The PNG is compared by its pixels, like the content's; the SVG byte for byte.
int VerifyIcons(const std::string& dir) {
  int problems = 0;
  for (const auto& [name, fresh] : IconFiles()) {
    std::filesystem::path path = std::filesystem::path(dir) / name;
    std::string committed = ReadAll(path);
    bool png = path.extension() == ".png";
    if (!std::filesystem::exists(path)) {
      std::fprintf(stderr, "missing: %s\n", name.c_str());
      ++problems;
    } else if (committed != fresh && !(png && SamePixels(committed, fresh))) {
      std::fprintf(stderr, "differs: %s\n", name.c_str());
      ++problems;
    }
  }
  if (problems) std::fprintf(stderr, "artgen: %d icon(s) out of date in %s\n", problems, dir.c_str());
  return problems ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--verify") return Verify(args[1]);
  if (args.size() == 2 && args[0] == "--preview") {
    std::vector<Picture> all = DrawAll();
    bool ok = WritePreview(all, args[1]);
    FreePictures(all);
    return ok ? 0 : 1;
  }
  if (args.size() == 2 && args[0] == "--guide") {
    std::vector<Picture> all = DrawAll();
    bool ok = WriteGuidePicture(all, args[1]);
    FreePictures(all);
    return ok ? 0 : 1;
  }
  if (args.size() == 2 && args[0] == "--icons") return WriteIcons(args[1]);
  if (args.size() == 2 && args[0] == "--verify-icons") return VerifyIcons(args[1]);
  if (args.size() <= 1 && (args.empty() || args[0].rfind("--", 0) != 0))
    return Write(args.empty() ? "content/img" : args[0]);
  std::fprintf(stderr,
               "usage: artgen [DIR] | artgen --verify DIR | artgen --preview FILE\n"
               "       artgen --icons DIR | artgen --verify-icons DIR | artgen --guide FILE\n");
  return 2;
}
