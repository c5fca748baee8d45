#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "i18n/format.h"
#include "i18n/translate.h"

namespace {

// Without glibc's CP932 table nothing the game reads could be understood, nor anything it
// writes: it says what is missing and ends at once (the first file read or written asks).
iconv_t OpenConverter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd != reinterpret_cast<iconv_t>(-1)) return cd;
  const std::string why = std::strerror(errno);
  std::fprintf(stderr, "mirutana: %s\n",
               Format(_("文字コードを %s から %s へ変換できません (%s)。"
                        "glibc の変換モジュール (パッケージ libc6 の gconv) が必要です"),
                      from, to, why.c_str())
                   .c_str());
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

// One converter per direction for the whole run: opening one costs more than most conversions.
iconv_t Converter(const char* to, const char* from) { return OpenConverter(to, from); }

iconv_t Decoder() {
  thread_local iconv_t cd = Converter("UTF-8", "CP932");
  return cd;
}

iconv_t Encoder() {
  thread_local iconv_t cd = Converter("CP932", "UTF-8");
  return cd;
}

// Converts the whole input or nothing; `lossy` replaces undecodable bytes with U+FFFD.
std::optional<std::string> Convert(iconv_t cd, std::string_view input, bool lossy) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a failed call may have left a shift state
  std::string out;
  out.resize(input.size() * 2 + 16);
  char* inPtr = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  size_t used = 0;
  auto grow = [&](size_t atLeast) {
    out.resize(std::max(out.size() * 2, out.size() + atLeast));
  };
  while (true) {
    char* outPtr = out.data() + used;
    size_t outLeft = out.size() - used;
    size_t r = inLeft > 0 ? iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft)
                          : iconv(cd, nullptr, nullptr, &outPtr, &outLeft);  // flush
    used = out.size() - outLeft;
    if (r != static_cast<size_t>(-1)) {
      if (inLeft == 0) break;
      continue;
    }
    if (errno == E2BIG) {
      grow(16);
      continue;
    }
    if (!lossy) return std::nullopt;
    if (inLeft == 0) break;  // an unfinished shift state at the end: nothing left to replace
    // Skip one bad byte and write the replacement character.
    ++inPtr;
    --inLeft;
    if (out.size() - used < 3) grow(3);
    out.replace(used, 3, "\xEF\xBF\xBD");
    used += 3;
  }
  out.resize(used);
  return out;
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  return Convert(Encoder(), utf8, false);
}

std::string Cp932ToUtf8Lossy(std::string_view cp932) {
  return Convert(Decoder(), cp932, true).value_or(std::string());
}

void RequireConverter(const char* to, const char* from) { iconv_close(OpenConverter(to, from)); }
