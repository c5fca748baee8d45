/*
 * Splits text into whole UTF-8 characters and fits them to a pixel width. The splitting rests on
 * Utf8SequenceLength, whose 0 for bad bytes makes its callers put '?' and step one byte, so their
 * loops keep advancing. WrapText cuts at newlines, hands each paragraph to WrapParagraph and then
 * shortens the last kept line if there are too many; widths come from TextWidth at the time of the
 * call.
 */
#include "view/utf8_text.h"

#include "i18n/utf8.h"
#include "platform/platform.h"

std::size_t Utf8SequenceLength(const std::string& text, std::size_t at) {
  return DecodeUtf8(text, at).length;
}

std::vector<std::string> Utf8Characters(const std::string& utf8) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8, i);
    characters.push_back(length == 0 ? std::string("?") : utf8.substr(i, length));
    i += length == 0 ? 1 : length;
  }
  return characters;
}

std::string ValidUtf8(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, i);
    if (length == 0) {
      out += '?';
      ++i;
    } else {
      out.append(bytes, i, length);
      i += length;
    }
  }
  return out;
}

namespace {

// Breaks one paragraph into `lines`.
void WrapParagraph(const std::string& paragraph, int width, std::vector<std::string>& lines) {
  const std::vector<std::string> characters = Utf8Characters(paragraph);
  std::size_t start = 0;
  while (start < characters.size()) {
    std::string line;
    std::size_t end = start;
    std::size_t lastSpace = 0;  // characters after the line's last space, 0 for none
    while (end < characters.size() && TextWidth(line + characters[end]) <= width) {
      line += characters[end];
      if (characters[end] == " ") lastSpace = end + 1;
      ++end;
    }
    if (end == start) {
      line = characters[end++];  // a character wider than the line still takes one
    } else if (end < characters.size() && lastSpace > start && characters[end] != " ") {
      // Do not cut a word in two where the line holds a space to break at.
      line.clear();
      // With room for nine characters, "go home now" stops after the n; lastSpace is 8, so "go
      // home" is kept and the next line starts at "now".
      for (std::size_t i = start; i < lastSpace; ++i) line += characters[i];
      end = lastSpace;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    start = end;
    while (start < characters.size() && characters[start] == " ") ++start;
  }
  // A blank paragraph still takes a line, which keeps empty lines in the text.
  if (characters.empty()) lines.push_back("");
}

}  // namespace

std::vector<std::string> WrapText(const std::string& utf8, int width, int maxLines) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // The bound includes the size itself, so empty text or a final newline still yields a last empty
  // line.
  while (from <= utf8.size()) {
    const std::size_t newline = utf8.find('\n', from);
    WrapParagraph(utf8.substr(from, newline == std::string::npos ? std::string::npos : newline - from),
                  width, lines);
    if (newline == std::string::npos) break;
    from = newline + 1;
  }
  // A maxLines of 0 or less sets no limit.
  if (maxLines > 0 && static_cast<int>(lines.size()) > maxLines) {
    lines.resize(static_cast<std::size_t>(maxLines));
    std::vector<std::string> last = Utf8Characters(lines.back());
    // Drops whole characters until the ellipsis fits too; if none are left it is added regardless.
    while (!last.empty() && TextWidth(lines.back() + "…") > width) {
      last.pop_back();
      lines.back().clear();
      for (const std::string& c : last) lines.back() += c;
    }
    lines.back() += "…";
  }
  return lines;
}

std::string FitText(const std::string& utf8, int width) {
  if (TextWidth(utf8) <= width) return utf8;
  std::string fitted;
  for (const std::string& character : Utf8Characters(utf8)) {
    // Measured with the ellipsis, so the room for it is already kept when the loop stops.
    if (TextWidth(fitted + character + "…") > width) break;
    fitted += character;
  }
  return fitted + "…";
}
