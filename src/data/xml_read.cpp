// LoadXMLFile over libxml2: the bytes are read without blocking up to the cap, looked over for
// crowded elements, and read into an XMLNodes tree of UTF-8 strings (data/xml_tree_reader.h).
// libxml2 decodes Shift-JIS files with the CP932 table; a text CP932 cannot hold is refused, as
// a save could never carry it back.
#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include <mutex>

#include "data/declared_encoding.h"
#include "data/xml_attributes.h"
#include "data/xml_error_text.h"
#include "data/xml_file.h"
#include "data/xml_tree_reader.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/file_read.h"

namespace {

std::string TooLargeText() {
  return Format(_("ファイルが大きすぎます (上限 %s)"), ByteCapText(kMaxXMLFileBytes).c_str());
}

// libxml2 decodes "SHIFT_JIS" with a JIS-only table; the game's files are Windows CP932.
void RegisterShiftJisAliases() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const char* alias : {"SHIFT_JIS", "SHIFT-JIS", "SHIFTJIS", "SJIS", "MS_KANJI",
                              "CSSHIFTJIS", "X-SJIS", "WINDOWS-31J", "MS932"})
      xmlAddEncodingAlias("CP932", alias);
  });
}

bool IsBlankText(const xmlChar* text) {
  if (!text) return true;
  for (; *text; ++text)
    if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
  return true;
}

bool Equals(const std::string& wanted, const xmlChar* found) {
  return found && wanted == reinterpret_cast<const char*>(found);
}

// Walks the document as it streams past beside the tree, element by element, without building
// it: elements and texts only, each text whole (not next to another) and not blank, as the
// reading would keep it.
class TreeMatcher {
 public:
  explicit TreeMatcher(const XMLNodes& root) : root_(root) {}

  bool Step(xmlTextReader* reader) {
    switch (xmlTextReaderNodeType(reader)) {
      case XML_READER_TYPE_ELEMENT: {
        const XMLNodes* expected = Next();
        if (!expected || xmlTextReaderConstNamespaceUri(reader) ||
            !Equals(expected->Name(), xmlTextReaderConstName(reader)) || !expected->Text().empty())
          return false;
        lastWasText_ = lastWasBlank_ = false;
        if (xmlTextReaderIsEmptyElement(reader)) return expected->Children().empty();
        open_.push_back({expected, 0});
        return true;
      }
      case XML_READER_TYPE_END_ELEMENT: {
        if (open_.empty() || open_.back().next != open_.back().node->Children().size())
          return false;
        open_.pop_back();
        lastWasText_ = lastWasBlank_ = false;
        return true;
      }
      case XML_READER_TYPE_TEXT: {
        const xmlChar* text = xmlTextReaderConstValue(reader);
        if (lastWasText_ || lastWasBlank_ || IsBlankText(text)) return false;
        const XMLNodes* expected = Next();
        lastWasText_ = true;
        return expected && expected->Name() == "#text" && expected->Children().empty() &&
               Equals(expected->Text(), text);
      }
      case XML_READER_TYPE_WHITESPACE:
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
        // Dropped by the reading, unless it joins a text beside it.
        if (lastWasText_) return false;
        lastWasBlank_ = true;
        return true;
      default:
        return false;  // comments, CDATA, entities, processing instructions: the full reading
    }
  }

  bool Finished() const { return rootSeen_ && open_.empty(); }

 private:
  struct Open {
    const XMLNodes* node;
    std::size_t next;
  };

  const XMLNodes* Next() {
    if (open_.empty()) {
      if (rootSeen_) return nullptr;
      rootSeen_ = true;
      return &root_;
    }
    Open& top = open_.back();
    const auto& children = top.node->Children();
    if (top.next >= children.size()) return nullptr;
    return children[top.next++].get();
  }

  const XMLNodes& root_;
  std::vector<Open> open_;
  bool rootSeen_ = false;
  bool lastWasText_ = false;
  bool lastWasBlank_ = false;
};

// libxml2 reports decoding trouble through its generic handler as well; the reason is taken
// from the parser context instead.
void Silent(void*, const char*, ...) {}

}  // namespace

Result<std::shared_ptr<XMLNodes>> LoadXMLFile(const std::string& path) {
  RegisterShiftJisAliases();

  // Opened without blocking and read no further than one byte past the limit: a FIFO or a
  // device named like a catalogue or a save is refused rather than waited on or read for ever.
  FileBytes read = ReadRegularFile(path, kMaxXMLFileBytes);
  switch (read.fault) {
    case FileFault::kNone:
      break;
    // A folder would otherwise read as empty, which would send its owner looking for a fault
    // in a file that is not there.
    case FileFault::kFolder:
      return Problem{_("ファイルではなくフォルダです")};
    case FileFault::kNotRegular:
      return Problem{_("通常のファイルではありません")};
    case FileFault::kTooLarge:
      return Problem{TooLargeText()};
    case FileFault::kMissing:
      return Problem{_("ファイルを開けません")};
    case FileFault::kUnreadable:
      return Problem{_("ファイルを読めません")};
  }
  const std::string& bytes = read.bytes;
  if (bytes.empty())
    return Problem{_("ファイルが空です")};

  return ParseXMLText(bytes);
}

bool XMLBytesHold(const std::string& bytes, const XMLNodes& root) {
  RegisterShiftJisAliases();
  if (bytes.size() > kMaxXMLFileBytes || HasCrowdedElement(bytes)) return false;
  xmlGenericErrorFunc savedHandler = xmlGenericError;
  void* savedContext = xmlGenericErrorContext;
  xmlSetGenericErrorFunc(nullptr, Silent);
  xmlTextReader* reader = xmlReaderForMemory(
      bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT);
  bool same = reader != nullptr;
  TreeMatcher matcher(root);
  int step = 0;
  while (same && (step = xmlTextReaderRead(reader)) == 1) same = matcher.Step(reader);
  same = same && step == 0 && matcher.Finished();
  if (reader) xmlFreeTextReader(reader);
  xmlSetGenericErrorFunc(savedContext, savedHandler);
  return same;
}

Result<std::shared_ptr<XMLNodes>> ParseXMLText(const std::string& bytes) {
  RegisterShiftJisAliases();
  SetLastXMLRawReason("");
  if (bytes.size() > kMaxXMLFileBytes) return Problem{TooLargeText()};
  // Read as the Shift-JIS it claims, UTF-8 fails far from the cause or becomes other characters.
  if (std::string why = Utf8UnderShiftJisText(bytes); !why.empty()) return Problem{why};
  if (HasCrowdedElement(bytes))
    return Problem{Format(_("%d 個を超える属性を持つ要素があります"), kMostAttributes)};
  return ReadXMLTree(bytes);
}
