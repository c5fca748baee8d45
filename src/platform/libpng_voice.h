// Where libpng's own words go instead of stderr, for the reading and the writing of PNG files:
// an error keeps its reason and leaves by longjmp, a warning changes nothing the game does.
// Plain bytes only, as libpng leaves by longjmp.
#pragma once
#include <png.h>

#include <cstdio>

struct LibpngVoice {
  char reason[256] = {};
};

inline void OnLibpngError(png_structp png, png_const_charp message) {
  auto* voice = static_cast<LibpngVoice*>(png_get_error_ptr(png));
  std::snprintf(voice->reason, sizeof voice->reason, "%s", message ? message : "");
  png_longjmp(png, 1);
}

inline void OnLibpngWarning(png_structp, png_const_charp) {}
