#include "data/xml_attributes.h"

#include <string>

namespace {

// Declarations and entity values inside one another: deeper than this is no catalogue or save.
constexpr int kDeepestLiteral = 8;

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// UTF-16 (with a byte order mark, or starting "<?" as two-byte units) as bytes: each unit below
// 0x80 as that byte, any other as 'x'; every markup character is ASCII. Empty for any other
// encoding.
std::string AsciiOfUtf16(std::string_view bytes) {
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() < 4) return "";
  bool little = false;
  std::size_t start = 0;
  if (at(0) == 0xFF && at(1) == 0xFE) {
    little = true;
    start = 2;
  } else if (at(0) == 0xFE && at(1) == 0xFF) {
    start = 2;
  } else if (at(0) == '<' && at(1) == 0 && at(2) == '?' && at(3) == 0) {
    little = true;
  } else if (!(at(0) == 0 && at(1) == '<' && at(2) == 0 && at(3) == '?')) {
    return "";
  }
  std::string ascii;
  ascii.reserve(bytes.size() / 2);
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
    const unsigned unit = little ? at(i) | at(i + 1) << 8 : at(i) << 8 | at(i + 1);
    ascii.push_back(unit < 0x80 ? static_cast<char>(unit) : 'x');
  }
  return ascii;
}

// A literal's replacement text: character references decoded (ASCII ones as their character,
// others as 'x'; any number of leading zeros), everything else as written.
std::string Decoded(std::string_view literal) {
  std::string out;
  out.reserve(literal.size());
  for (std::size_t i = 0; i < literal.size(); ++i) {
    if (!StartsWith(literal, i, "&#")) {
      out.push_back(literal[i]);
      continue;
    }
    const bool hex = StartsWith(literal, i, "&#x");
    const std::size_t digits = i + (hex ? 3 : 2);
    std::size_t j = digits;
    unsigned long code = 0;
    for (; j < literal.size(); ++j) {
      const char c = literal[j];
      const int digit = c >= '0' && c <= '9'          ? c - '0'
                        : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                      : -1;
      if (digit < 0) break;
      if (code < 0x110000) code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    if (j == digits || j >= literal.size() || literal[j] != ';') {
      out.push_back(literal[i]);  // no reference: the '&' as written
      continue;
    }
    out.push_back(code > 0 && code < 0x80 ? static_cast<char>(code) : 'x');
    i = j;
  }
  return out;
}

bool Crowded(std::string_view text, int most, int depth);

// A declaration (<!DOCTYPE ...>, <!ENTITY ...>, ...) from just after "<!": the end of it, and
// every quoted literal in it looked at as markup of its own. *crowded when one is crowded.
std::size_t SkipDeclaration(std::string_view text, std::size_t at, int most, int depth,
                            bool* crowded) {
  if (depth > kDeepestLiteral) {
    *crowded = true;
    return text.size();
  }
  int brackets = 0;  // the DOCTYPE's internal subset
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"' || c == '\'') {
      const std::size_t close = text.find(c, at + 1);
      if (close == std::string_view::npos) return text.size();
      if (Crowded(Decoded(text.substr(at + 1, close - at - 1)), most, depth + 1)) {
        *crowded = true;
        return text.size();
      }
      at = close + 1;
    } else if (StartsWith(text, at, "<!--")) {
      const std::size_t close = text.find("-->", at + 4);
      at = close == std::string_view::npos ? text.size() : close + 3;
    } else if (StartsWith(text, at, "<?")) {
      const std::size_t close = text.find("?>", at + 2);
      at = close == std::string_view::npos ? text.size() : close + 2;
    } else if (c == '<' && StartsWith(text, at, "<!")) {
      at = SkipDeclaration(text, at + 2, most, depth + 1, crowded);
      if (*crowded) return text.size();
    } else {
      if (c == '[') ++brackets;
      if (c == ']') --brackets;
      ++at;
      if (c == '>' && brackets <= 0) return at;
    }
  }
  return at;
}

bool Crowded(std::string_view text, int most, int depth) {
  if (depth > kDeepestLiteral) return true;
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    std::size_t close = std::string_view::npos;
    if (StartsWith(text, at, "<!--")) {
      close = text.find("-->", at + 4);
      at = close == std::string_view::npos ? close : close + 3;
    } else if (StartsWith(text, at, "<![CDATA[")) {
      close = text.find("]]>", at + 9);
      at = close == std::string_view::npos ? close : close + 3;
    } else if (StartsWith(text, at, "<?")) {
      close = text.find("?>", at + 2);
      at = close == std::string_view::npos ? close : close + 2;
    } else if (StartsWith(text, at, "<!")) {
      bool crowded = false;
      at = SkipDeclaration(text, at + 2, most, depth, &crowded);
      if (crowded) return true;
    } else {
      // A start or end tag: each attribute has one '=' outside the quoted values.
      int attributes = 0;
      char quote = 0;
      for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '=') {
          if (++attributes > most) return true;
        } else if (c == '>' || c == '<') {
          break;
        }
      }
    }
    if (at == std::string_view::npos || at >= text.size()) return false;
  }
  return false;
}

}  // namespace

bool HasCrowdedElement(std::string_view bytes, int most) {
  const std::string utf16 = AsciiOfUtf16(bytes);
  return Crowded(utf16.empty() ? bytes : std::string_view(utf16), most, 0);
}
