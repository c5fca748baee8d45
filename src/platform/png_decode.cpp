/*
 * Turns a PNG file into RGBA rows in memory, or into a fault with its cause. The first bytes give
 * the declared size, the caller's test may refuse it, and then the same open file is rewound and
 * given to libpng, so a refused picture takes no pixel memory. Because libpng reports errors by
 * longjmp, one function owns the libpng structures and vectors while another holds the setjmp and
 * the reading calls. The functions at the end word a fault for the player.
 */
#include "platform/png_decode.h"

#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/libpng_voice.h"

namespace {

// What ReadPixels fills; it lives in the caller, so that nothing in ReadPixels's own frame
// needs a destructor when libpng leaves it by longjmp.
struct PixelTarget {
  std::vector<std::uint8_t>* rgba = nullptr;
  std::vector<png_bytep>* rows = nullptr;
  png_uint_32 width = 0, height = 0;
  bool opaque = false;
  bool rowsRead = false;  // every row is in: trouble after the image data costs nothing
};

bool ReadPixels(png_structp png, png_infop info, PixelTarget* target) {
  // A libpng error returns here a second time. The result is read through `target`, which is not
  // changed after setjmp and so still holds its value after the jump.
  if (setjmp(png_jmpbuf(png))) return target->rowsRead;
  png_read_info(png, info);
  const int colourType = png_get_color_type(png, info);
  // Asked before png_read_update_info, which changes the info to describe the expanded output:
  // after it, an opaque picture would report an alpha channel too.
  target->opaque = (colourType & PNG_COLOR_MASK_ALPHA) == 0 &&
                   png_get_valid(png, info, PNG_INFO_tRNS) == 0;
  // Palettes to RGB, greys under 8 bits to 8, a tRNS colour to an alpha channel (compared at
  // the file's own depth, before 16 bits become 8).
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);  // only where there is no alpha yet
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  target->width = png_get_image_width(png, info);
  target->height = png_get_image_height(png, info);
  const std::size_t rowBytes = static_cast<std::size_t>(target->width) * 4;
  // The row pointers below are spaced by this size, so a longer row would overwrite the next one.
  // png_error does not return: it jumps to the setjmp above.
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row size after expansion");
  // The pointers in `rows` aim into this buffer, so it must not be resized again before the image
  // is read. With a width of 3, rowBytes is 12 and row 2 starts at byte 24.
  target->rgba->resize(rowBytes * target->height);
  target->rows->resize(target->height);
  for (png_uint_32 y = 0; y < target->height; ++y)
    (*target->rows)[y] = target->rgba->data() + y * rowBytes;
  png_read_image(png, target->rows->data());
  target->rowsRead = true;
  png_read_end(png, nullptr);
  return true;
}

void Decode(std::FILE* file, PngDecodeResult* result) {
  LibpngVoice voice;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &voice, OnLibpngError, OnLibpngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A null info covers both failures; the read struct may exist by then and is freed here.
  if (!info) {
    if (png) png_destroy_read_struct(&png, nullptr, nullptr);
    result->fault = PngFault::kBroken;
    result->libpngReason = "out of memory";
    return;
  }
  // This bound holds even when the caller gave no `accept`: a side over 16384 then ends as
  // kBroken.
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  // Every chunk's CRC is still checked, which already catches damaged image data; the deflate
  // stream's own checksum would only cost time.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_init_io(png, file);
  std::vector<png_bytep> rows;
  PixelTarget target;
  target.rgba = &result->picture.rgba;
  target.rows = &rows;
  const bool read = ReadPixels(png, info, &target);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) {
    result->fault = PngFault::kBroken;
    result->libpngReason = voice.reason;
    // Rows read before the error are dropped, so a failure leaves no partial pixels.
    result->picture.rgba.clear();
    return;
  }
  result->picture.width = static_cast<int>(target.width);
  result->picture.height = static_cast<int>(target.height);
  result->picture.opaque = target.opaque;
}

}  // namespace

PngDecodeResult DecodePngFile(const std::string& path,
                              const std::function<bool(PngSize)>& accept) {
  PngDecodeResult result;
  const int fd = OpenRegularFile(path, &result.fileFault);
  std::FILE* file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
  if (!file) {
    // After a successful fdopen the FILE owns the descriptor and fclose closes it; when fdopen
    // fails it must be closed here.
    if (fd >= 0) close(fd);
    if (result.fileFault == FileFault::kNone) result.fileFault = FileFault::kUnreadable;
    result.fault = PngFault::kFile;
    return result;
  }
  unsigned char header[kPngHeaderBytes];
  if (std::fread(header, 1, sizeof header, file) == sizeof header)
    result.size = ParsePngHeader(header, sizeof header);
  // A file shorter than the header leaves the size empty and so counts as not a PNG.
  if (!result.size) {
    result.fault = PngFault::kNotPng;
  } else if (accept && !accept(*result.size)) {
    result.fault = PngFault::kRefused;
  } else if (std::fseek(file, 0, SEEK_SET) != 0) {
    result.fault = PngFault::kFile;
    result.fileFault = FileFault::kUnreadable;
  } else {
    Decode(file, &result);
  }
  std::fclose(file);
  return result;
}

std::string BrokenPngText(const std::string& libpngReason) {
  return Format(_("PNG の画像として壊れています (libpng: %s)"), libpngReason.c_str());
}

std::string DecodeProblemText(const PngDecodeResult& result, std::uint64_t budget) {
  switch (result.fault) {
    case PngFault::kNone:
      return "";
    case PngFault::kFile:
      switch (result.fileFault) {
        case FileFault::kFolder:
          return _("ファイルではなくフォルダです");
        case FileFault::kMissing:
          return _("ファイルがありません");
        case FileFault::kNotRegular:
          return _("通常のファイルではありません");
        default:
          return _("読めません");
      }
    case PngFault::kNotPng:
      return _("PNG の画像ではありません");
    case PngFault::kRefused:
      // A 20000 x 10 picture breaks the side limit; a 16000 x 16000 one keeps to it, so its
      // refusal is put down to the budget.
      if (result.size && !FitsPictureBounds(*result.size)) return _("大きすぎます");
      return Format(_("展開すると %s を超えます"),
                    ByteCapText(static_cast<std::size_t>(budget)).c_str());
    case PngFault::kBroken:
      return BrokenPngText(result.libpngReason);
  }
  return "";
}
