// SaveXMLFile: the tree is checked and turned into Shift-JIS XML in memory, then written to a
// temporary file in the target's folder, flushed to disk and renamed over the target.
#include <libxml/tree.h>

#include <string_view>
#include <unordered_map>

#include "data/file_write.h"
#include "data/xml_file.h"
#include "i18n/utf8.h"
#include "platform/cp932.h"

namespace {

bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Valid UTF-8 whose every character may stand in an XML document.
bool AllXmlChars(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8, i);
    if (c.length == 0 || !IsXmlChar(c.code)) return false;
    i += c.length;
  }
  return true;
}

// Whether CP932 can hold the text is settled when the whole document is encoded.
bool WritableText(const std::string& utf8) { return AllXmlChars(utf8); }

// Names without a colon: a prefix would need a namespace declaration to read back.
bool WritableName(const std::string& utf8) {
  return !utf8.empty() && AllXmlChars(utf8) &&
         xmlValidateNCName(reinterpret_cast<const xmlChar*>(utf8.c_str()), 0) == 0;
}

void AppendEscaped(const std::string& utf8, std::string& out) {
  std::size_t plain = 0;  // start of the run not yet appended
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char* escape = nullptr;
    switch (utf8[i]) {
      case '&': escape = "&amp;"; break;
      case '<': escape = "&lt;"; break;
      case '>': escape = "&gt;"; break;
      case '\r': escape = "&#13;"; break;  // a raw CR would read back as a line feed
      default: continue;
    }
    out.append(utf8, plain, i - plain);
    out += escape;
    plain = i + 1;
  }
  out.append(utf8, plain, std::string::npos);
}

// A node whose first child has text is written with that text as its whole content; otherwise
// its children are written as elements. A node without children is written as an empty element.
bool AppendElement(const XMLNodes& node, std::string& out) {
  if (!WritableName(node.Name())) return false;
  out += '<';
  out += node.Name();
  const auto& children = node.Children();
  if (children.empty()) {
    out += "/>";
    return true;
  }
  out += '>';
  if (!children[0]) return false;
  if (!children[0]->Text().empty()) {
    if (!WritableText(children[0]->Text())) return false;
    AppendEscaped(children[0]->Text(), out);
  } else {
    for (const auto& child : children)
      if (!child || !AppendElement(*child, out)) return false;
  }
  out += "</";
  out += node.Name();
  out += '>';
  return true;
}

// CP932 holds ASCII as it is, so only the runs of other characters go through the converter,
// which is slow over a whole document, and each different run only once (a save repeats a few
// type names). CP932 has no shift states: a run encodes alone as it would in place.
std::optional<std::string> DocumentToCp932(const std::string& utf8) {
  const std::string_view text(utf8);
  std::unordered_map<std::string_view, std::string> encoded;
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (start < text.size()) {
    const bool ascii = static_cast<unsigned char>(text[start]) < 0x80;
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) < 0x80) == ascii) ++end;
    const std::string_view run = text.substr(start, end - start);
    if (ascii) {
      out += run;
    } else {
      auto known = encoded.find(run);
      if (known == encoded.end()) {
        std::optional<std::string> bytes = Utf8ToCp932(run);
        if (!bytes) return std::nullopt;
        known = encoded.emplace(run, std::move(*bytes)).first;
      }
      out += known->second;
    }
    start = end;
  }
  return out;
}

}  // namespace

std::optional<std::string> XMLFileBytes(const XMLNodes& root) {
  std::string document = "<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?>\n";
  if (!AppendElement(root, document)) return std::nullopt;
  document += '\n';
  return DocumentToCp932(document);
}

bool SaveXMLFile(std::shared_ptr<XMLNodes> root, const std::string& path) {
  if (!root || path.empty()) return false;
  const std::optional<std::string> shiftJis = XMLFileBytes(*root);
  return shiftJis && ReplaceFileBytes(path, *shiftJis);
}

bool SurvivesSaveAndLoad(const std::string& utf8) {
  if (!WritableText(utf8) || !Utf8ToCp932(utf8)) return false;
  for (char c : utf8)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return true;
  return false;  // whitespace-only text is not read back
}
