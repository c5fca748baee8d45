/*
 * Writes 32-bit pixels to a PNG file one row at a time, through a single reused row buffer. The
 * outer function owns the file, the libpng structures and the buffer, and the inner one makes the
 * calls libpng may leave by longjmp, so cleanup runs on either outcome. Success needs both the
 * writing and the closing of the file to work.
 */
#include "platform/png_encode.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/libpng_voice.h"

namespace {

// What WriteRows needs, kept in the caller's frame: libpng leaves WriteRows by longjmp.
struct Source {
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0, channels = 4;
  std::vector<png_byte>* row = nullptr;
};

bool WriteRows(png_structp png, png_infop info, const Source* source) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, source->width, source->height, 8,
               source->channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  source->row->resize(static_cast<std::size_t>(source->width) * source->channels);
  for (int y = 0; y < source->height; ++y) {
    // `pitch` counts bytes, not pixels, so the step is made on a byte pointer; rows may have
    // padding after their last pixel.
    const auto* words = reinterpret_cast<const std::uint32_t*>(
        reinterpret_cast<const unsigned char*>(source->pixels) +
        static_cast<std::size_t>(y) * source->pitch);
    png_byte* out = source->row->data();
    for (int x = 0; x < source->width; ++x) {
      // Shifting the value gives the same order on any machine: 0x80FF2010 is written as FF, 20,
      // 10, then 80 when there is alpha.
      const std::uint32_t word = words[x];
      *out++ = static_cast<png_byte>(word >> 16);
      *out++ = static_cast<png_byte>(word >> 8);
      *out++ = static_cast<png_byte>(word);
      if (source->channels == 4) *out++ = static_cast<png_byte>(word >> 24);
    }
    png_write_row(png, source->row->data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool WritePngFile(const std::string& path, int width, int height, const std::uint32_t* pixels,
                  int pitch, bool withAlpha, std::string* reason) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    if (reason) *reason = std::strerror(errno);
    return false;
  }
  LibpngVoice voice;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &voice, OnLibpngError, OnLibpngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info) {
    png_init_io(png, file);
    std::vector<png_byte> row;
    const Source source{pixels, width, height, pitch, withAlpha ? 4 : 3, &row};
    written = WriteRows(png, info, &source);
  } else {
    std::snprintf(voice.reason, sizeof voice.reason, "out of memory");
  }
  if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  // Closing flushes what stdio still buffers, so a full disk may show up first here.
  const bool closed = std::fclose(file) == 0;
  // The close error is reported when the writing itself worked; otherwise libpng's earlier reason
  // is kept.
  if (written && !closed)
    std::snprintf(voice.reason, sizeof voice.reason, "%s", std::strerror(errno));
  if (!(written && closed) && reason) *reason = voice.reason;
  return written && closed;
}
