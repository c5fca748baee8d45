#include "platform/wrap_lines.h"

#include <vector>

#include "i18n/utf8.h"

namespace {

// The bytes of the character at `at`; a byte that starts no valid sequence stands alone.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  const std::size_t length = DecodeUtf8(text, at).length;
  return length > 0 ? length : 1;
}

// Kana, kanji and full-width forms (U+3000 on) take two columns.
int Columns(const std::string& text, std::size_t at) {
  return DecodeUtf8(text, at).code >= 0x3000 ? 2 : 1;
}

// One unit that is never split unless it alone is too long: a run of narrow non-space
// characters, or a single wide character.
struct Piece {
  std::string text;
  int columns = 0;
};

std::vector<Piece> SplitWords(const std::string& text) {
  std::vector<Piece> pieces;
  bool inWord = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    const int columns = Columns(text, at);
    const std::string character = text.substr(at, length);
    if (character == " " || character == "\n") {
      pieces.push_back({character, character == " " ? 1 : 0});
      inWord = false;
    } else if (columns == 2) {
      pieces.push_back({character, 2});
      inWord = false;
    } else if (inWord) {
      pieces.back().text += character;
      pieces.back().columns += columns;
    } else {
      pieces.push_back({character, columns});
      inWord = true;
    }
    at += length;
  }
  return pieces;
}

}  // namespace

std::string WrapLines(const std::string& utf8, int columns) {
  std::string out;
  int used = 0;
  bool spacePending = false;
  auto breakLine = [&] {
    out += '\n';
    used = 0;
    spacePending = false;
  };
  for (const Piece& piece : SplitWords(utf8)) {
    if (piece.text == "\n") {
      breakLine();
    } else if (piece.text == " ") {
      spacePending = used > 0;
    } else {
      const int needed = piece.columns + (spacePending ? 1 : 0);
      if (used > 0 && used + needed > columns) breakLine();
      if (spacePending) {
        out += ' ';
        ++used;
        spacePending = false;
      }
      if (piece.columns <= columns - used) {
        out += piece.text;
        used += piece.columns;
        continue;
      }
      // A word longer than a whole line: cut where the line is full.
      for (std::size_t at = 0; at < piece.text.size();) {
        const std::size_t length = CharacterLength(piece.text, at);
        if (used + Columns(piece.text, at) > columns && used > 0) breakLine();
        out.append(piece.text, at, length);
        used += Columns(piece.text, at);
        at += length;
      }
    }
  }
  return out;
}
