/*
 * Decodes one sequence at a time; the validity check steps through a text by the returned lengths
 * and fails at a length of 0.
 */
#include "i18n/utf8.h"

Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length;
  char32_t code;
  if (lead < 0x80) return {lead, 1};
  // C0 and C1 are left out: they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return {};
  }
  // Keeps the loop below from reading past the end.
  if (length > text.size() - at) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char trail = static_cast<unsigned char>(text[at + k]);
    if ((trail & 0xC0) != 0x80) return {};
    // Each trail byte adds six bits: E3 81 82 gives 0x3, 0xC1, then 0x3042.
    code = (code << 6) | (trail & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
      (code >= 0xD800 && code <= 0xDFFF))
    return {};
  return {code, length};
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8(text, i);
    if (c.length == 0) return false;
    i += c.length;
  }
  return true;
}
