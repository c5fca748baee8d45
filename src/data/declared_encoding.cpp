/*
 * Detects a document that declares Shift-JIS while its bytes are UTF-8, and names the first place
 * that shows it. The declaration is found by plain text search, without an XML parser, so this
 * works on the raw bytes.
 */
#include "data/declared_encoding.h"

#include <algorithm>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "i18n/utf8.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// The encoding the XML declaration names, upper-cased; "" when it names none.
std::string DeclaredEncoding(std::string_view bytes) {
  // A byte order mark would otherwise hide the "<?xml" expected at the very start.
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  if (bytes.substr(0, 5) != "<?xml") return "";
  // With no "?>" the find gives npos, and the rest of the document is searched.
  const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
  const std::size_t key = declaration.find("encoding");
  if (key == std::string_view::npos) return "";
  const std::size_t open = declaration.find_first_of("\"'", key);
  if (open == std::string_view::npos) return "";
  // The closing quote must be of the same kind as the opening one.
  const std::size_t close = declaration.find(declaration[open], open + 1);
  if (close == std::string_view::npos) return "";
  return Upper(declaration.substr(open + 1, close - open - 1));
}

// Expects the upper-case text DeclaredEncoding returns, so a name added here must be in upper case
// too.
bool NamesShiftJis(const std::string& encoding) {
  for (const char* name : {"SHIFT_JIS", "SHIFT-JIS", "SHIFTJIS", "SJIS", "MS_KANJI", "CSSHIFTJIS",
                           "X-SJIS", "WINDOWS-31J", "MS932", "CP932"})
    if (encoding == name) return true;
  return false;
}

}  // namespace

std::string Utf8UnderShiftJisText(std::string_view bytes) {
  if (!NamesShiftJis(DeclaredEncoding(bytes)) || !IsValidUtf8(bytes)) return "";
  // The mark's own bytes are beyond ASCII, so without this skip it would be reported as the
  // offending character.
  const std::size_t start = bytes.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
  const auto beyond = std::find_if(bytes.begin() + start, bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (beyond == bytes.end()) return "";
  const std::size_t at = static_cast<std::size_t>(beyond - bytes.begin());
  const int line = 1 + static_cast<int>(std::count(bytes.begin(), beyond, '\n'));
  const std::string character(bytes.substr(at, DecodeUtf8(bytes, at).length));
  return Format(_("Shift_JIS と宣言されていますが、UTF-8 で保存されているようです (%d 行目の「%s」)。"
                  "Shift_JIS で保存し直すか、宣言を encoding=\"UTF-8\" にしてください"),
                line, character.c_str());
}
