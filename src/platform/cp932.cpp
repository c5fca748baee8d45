#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>

namespace {

// Converts the whole input or nothing; `lossy` replaces undecodable bytes with U+FFFD.
std::optional<std::string> Convert(const char* to, const char* from, const std::string& input,
                                   bool lossy) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  out.resize(input.size() * 4 + 16);
  char* in_ptr = const_cast<char*>(input.data());
  size_t in_left = input.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  bool ok = true;
  while (in_left > 0) {
    size_t r = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      size_t used = out.size() - out_left;
      out.resize(out.size() * 2);
      out_ptr = out.data() + used;
      out_left = out.size() - used;
      continue;
    }
    if (!lossy) {
      ok = false;
      break;
    }
    // Skip one bad byte and write the replacement character.
    ++in_ptr;
    --in_left;
    static const char kReplacement[] = "\xEF\xBF\xBD";
    if (out_left < 3) {
      size_t used = out.size() - out_left;
      out.resize(out.size() * 2 + 3);
      out_ptr = out.data() + used;
      out_left = out.size() - used;
    }
    for (char c : std::string(kReplacement)) {
      *out_ptr++ = c;
      --out_left;
    }
  }
  if (ok) {
    // Flush any shift state.
    size_t r = iconv(cd, nullptr, nullptr, &out_ptr, &out_left);
    if (r == static_cast<size_t>(-1)) ok = lossy;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

std::optional<std::string> Cp932ToUtf8(const std::string& cp932) {
  return Convert("UTF-8", "CP932", cp932, false);
}

std::optional<std::string> Utf8ToCp932(const std::string& utf8) {
  return Convert("CP932", "UTF-8", utf8, false);
}

std::string Cp932ToUtf8Lossy(const std::string& cp932) {
  return Convert("UTF-8", "CP932", cp932, true).value_or(std::string());
}
